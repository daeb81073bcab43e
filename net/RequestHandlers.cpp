/*
 * Applies the server's account events to the class-level state of RequestManager and then raises
 * its static events, and binds the handlers of all groups to a client. InitServerRequests is the
 * way in: it runs BindAll once for the client it is given, and from then on the client's dispatch
 * drives the handlers. Session state is changed before the matching event is raised, so a listener
 * that asks for the token or login state sees the outcome it is being told about.
 */
#include "net/RequestHandlers.h"

#include <string>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "net/IClient.h"
#include "net/RequestManager.h"

namespace tarnvale {

// Drops the token but leaves the login key and the activation count as they are, so an answer
// still on its way can set a new token.
void RequestHandlers::AuthenticationError(const InProtoAuthenticationError& record) {
    Console::DebugWarning(kClass, "AuthenticationError()", "Error", Text(record.message));
    RequestManager::lastRequestToken_.Get().clear();
    ActionExtension::SafeInvoke(RequestManager::OnAuthenticatonError, Text(record.message));
}

void RequestHandlers::ActivateUserResultGot(const InProtoActivateUserResult& record) {
    Console::DebugLog(kClass, "ActivateUserResult()", "Activate user result", static_cast<int>(record.result));
    // An answer nobody on this connection asked for (replayed, late, or
    // after a logout) would bring back a session that was ended.
    if (RequestManager::activationsOutstanding_.Get() <= 0) {
        Console::Warning(kClass, "ActivateUserResult()", "an activation result no activation asked for; ignored");
        return;
    }
    // Counted down for a refusal as well as for a success. With two activations awaited, an OK and
    // then a refusal take the count from 2 to 0 and leave no token; a third result would be
    // ignored.
    RequestManager::activationsOutstanding_ = RequestManager::activationsOutstanding_.Get() - 1;
    if (record.result == ActivateUserResult::OK) {
        RequestManager::lastRequestToken_ = Text(record.token);
    } else {
        RequestManager::lastRequestToken_.Get().clear();
    }
    ActionExtension::SafeInvoke(RequestManager::OnActivateUserResult, record.result);
}

void RequestHandlers::LoginResultGot(const InProtoLoginResult& record) {
    Console::DebugLog(kClass, "LoginResult()", "Login result", static_cast<int>(record.result));
    // A reference to the stored key, not a copy: the reset further down empties it, so the
    // comparison has to come first.
    const auto& lastKey = RequestManager::lastLoginRequestKey_.Get();
    // Only the answer to the latest login counts. A stale or keyless one
    // says nothing about the current login, so it leaves the token alone.
    if (!record.loginRequestKey || !lastKey || *record.loginRequestKey != *lastKey) {
        Console::Warning(kClass, "LoginResult()", "a login result for another login request; ignored");
        return;
    }
    // Answered: the same answer again is a replay.
    RequestManager::lastLoginRequestKey_ = std::nullopt;
    if (record.result == LoginResult::OK) {
        RequestManager::lastRequestToken_ = Text(record.token);
    } else {
        // A refused login also ends the session held before it, because the token is cleared and
        // not kept as a fallback.
        RequestManager::lastRequestToken_.Get().clear();
    }
    ActionExtension::SafeInvoke(RequestManager::OnLoginResult, record.result);
}

void RequestHandlers::UpdatePlayerProfile(const InProtoUpdatePlayerProfile& record) {
    Console::DebugWarning(kClass, "UpdatePlayerProfile()", "Update PlayerProfile for user",
                          record.profile ? Text(record.profile->fbId) : std::string("null"));
    // The profile may be absent; that only changes the log text, and listeners get the record
    // either way.
    ActionExtension::SafeInvoke(RequestManager::OnUpdatePlayerProfile, record);
}

void RequestHandlers::FriendsProgress(const InProtoFriendsProgress& record) {
    Console::DebugLog(kClass, "UpdateFriendsProgress()", "Friends count",
                      record.friendsList ? std::to_string(record.friendsList->size()) : std::string("null"));
    // An absent list is passed on as it is, so a listener must tell "no list" from an empty one.
    ActionExtension::SafeInvoke(RequestManager::OnFriendsAdventureProgressLoaded, record.friendsList);
}

void RequestHandlers::BindAll(IClient& client) {
    using RM = RequestManager;
    // Takes the raw message, as there is no record to decode. The client's "open" goes through the
    // same dispatch as the server's events, which keeps the two in order.
    Bind(client, "open", &RM::ConnectionOpened);
    Bind(client, "authenticationError",
         With<InProtoAuthenticationError>("AuthenticationError()", &AuthenticationError));
    Bind(client, "activateUserResult", With<InProtoActivateUserResult>("ActivateUserResult()", &ActivateUserResultGot));
    Bind(client, "loginResult", With<InProtoLoginResult>("LoginResult()", &LoginResultGot));
    // Written out and not built by With, so that the arrival is logged even when the record then
    // fails to decode.
    Bind(client, "updatePlayerProfile", [](const IMessage& message) {
        Console::Log("UpdatePlayerProfile");
        if (auto record = Decode<InProtoUpdatePlayerProfile>(message, "UpdatePlayerProfile()")) {
            UpdatePlayerProfile(*record);
        }
    });
    Bind(client, "updateFriendsProgress", With<InProtoFriendsProgress>("UpdateFriendsProgress()", &FriendsProgress));
    Bind(client, "processingNewOrder", With<InProtoNewOrder>("ProcessingNewOrder()", [](const InProtoNewOrder& r) {
             Console::DebugLog(kClass, "ProcessingNewOrder()", "New order getted. Id -", Text(r.productId),
                               ". Quantity -", r.quantity);
             ActionExtension::SafeInvoke(RM::OnNewOrderGetted, r);
         }));
    BindLobby(client);
    BindUnits(client);
    BindBattle(client);
}

void RequestManager::InitServerRequests(IClient& client) {
    if (boundClient_.Get() == &client) return;  // a client keeps its handlers for life
    // OnCreate compares against this same pointer to tell whether the current client still needs
    // its handlers.
    boundClient_ = &client;
    RequestHandlers::BindAll(client);
}

}  // namespace tarnvale
