/*
 * Keeps the session and the outgoing requests in class-level state, which outlives any one
 * instance and any one connection. Request methods append to the emit queue and send nothing
 * themselves; RequestsProcessing passes the queue to NetworkConnection once the socket is open and
 * ConnectionOpened has run. ConnectionOpened puts a renewed activation at the head of the queue
 * when a token is held. The login key and the activation count set here are what the result
 * handlers check before they accept an answer.
 */
#include "net/RequestManager.h"

#include <algorithm>
#include <utility>

#include "foundation/tools/Console.h"
#include "foundation/tools/Dice.h"
#include "net/EventMessage.h"
#include "net/NetworkConnection.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(RequestManager);

namespace {

constexpr int kLoginKeyLength = 4;

// A socket that is still connecting is neither, so callers treat it as alive and don't start
// another connection.
bool IsClosedOrClosing(platform::WebSocketState state) {
    return state == platform::WebSocketState::Closed || state == platform::WebSocketState::Closing;
}

}  // namespace

// ---- class-level state ---------------------------------------------------------------

std::string RequestManager::DeviceId() { return engine::Application::DeviceId(); }

ProtoArray<ProtoText> RequestManager::Texts(const std::vector<std::string>& texts) {
    auto list = MakeProtoArray<ProtoText>();
    for (const std::string& text : texts) list->emplace_back(text);
    return list;
}

void RequestManager::AddEmitRequest(EmitItem item) { emitItems_.Get().push_back(std::move(item)); }

// Needs both the component and a live connection. The check is left to callers: AddEmitRequest
// doesn't make it and queues at any time.
bool RequestManager::CanDoRequest() { return IsInstanceExist() && NetworkConnection::IsConnected(); }

// A connection still being made counts as logged in when a token is held, because the token is
// sent again as soon as that connection opens.
bool RequestManager::IsLoggedIn() {
    return NetworkConnection::IsInstanceExist() && !IsClosedOrClosing(NetworkConnection::ReadyState()) &&
           HasLoginToken();
}

// Created on first use and then kept, so callers never meet a null container and share one set of
// settings.
MultiplayerSettingsContainer& RequestManager::MultiplayerSettings() {
    auto& settings = multiplayerSettings_.Get();
    if (!settings) settings = std::make_unique<MultiplayerSettingsContainer>();
    return *settings;
}

CooperativeSettingsContainer& RequestManager::CooperativeSettings() {
    auto& settings = cooperativeSettings_.Get();
    if (!settings) settings = std::make_unique<CooperativeSettingsContainer>();
    return *settings;
}

// Overwrites the key of the login before it, so only the newest login can be answered. If a first
// login took key A and a second took B, a result carrying A is ignored even if it arrives last.
std::string RequestManager::NewLoginKey() {
    std::string key = Dice::GetRandomKey(kLoginKeyLength);
    lastLoginRequestKey_ = key;
    return key;
}

// Clearing all three together is what makes late answers harmless: with no key and a count of 0,
// neither a login result nor an activation result can set a token again.
void RequestManager::ForgetSession() {
    lastRequestToken_.Get().clear();
    lastLoginRequestKey_ = std::nullopt;
    activationsOutstanding_ = 0;
}

float RequestManager::TimeMarker() const { return engine::Time::RealTimeSinceStart(); }

// Prepares the queue for a fresh connection. Say a token is held and a login and an old activation
// are waiting: the old activation is removed, a new one goes in front of the login, the awaited
// count becomes 1, and the background report is added at the end.
void RequestManager::ConnectionOpened(const IMessage& /*message*/) {
    auto& items = emitItems_.Get();
    if (HasLoginToken()) {
        // The server takes nothing from this client before it knows the login
        // again, so the activation goes out first; an older one still waiting
        // would only repeat it.
        std::erase_if(items, [](const EmitItem& item) { return item.EmiteName() == "activateUser"; });
        items.insert(items.begin(),
                     EmitItem("activateUser", MakeProto<OutProtoActivateUser>(lastRequestToken_.Get(), DeviceId()), 1));
    }
    // What an earlier connection sent is not answered on this one: only the
    // activations that leave on it are awaited.
    activationsOutstanding_ = static_cast<int>(std::count_if(
        items.begin(), items.end(), [](const EmitItem& item) { return item.EmiteName() == "activateUser"; }));
    // False is the state logged as "Up", so each new connection starts by being told that the
    // application isn't in the background.
    items.emplace_back("applicationBackgroundActivity", MakeProto<OutProtoApplicationBackgroundActivity>(false), 1);
    // Set last, once the queue is in its final order, since this flag is what allows
    // RequestsProcessing to send.
    connectionGreeted_ = true;
}

// One pass of the sending side: reconnect if the socket is down, then send if it is ready. Until
// both conditions for sending hold, requests stay in the queue, so those made while offline go out
// after the next "open".
void RequestManager::RequestsProcessing() {
    NetworkConnection* connection = NetworkConnection::ExistingInstance();
    if (connection == nullptr) return;
    if (IsClosedOrClosing(NetworkConnection::ReadyState())) {
        // Reset before connecting again, or the flag of the old connection would let the queue out
        // on the new one ahead of the activation.
        connectionGreeted_ = false;
        if (!connection->InitConnect()) return;
    }
    // Nothing goes out on a connection before its "open" was handled.
    if (NetworkConnection::ReadyState() == platform::WebSocketState::Open && connectionGreeted_.Get()) {
        NetworkConnection::EmitAll(emitItems_.Get());
    }
}

void RequestManager::OnCreate() {
    // Subscribed before the present client is looked at, so clients made later are bound through
    // the event and the present one by the code below.
    Listen(NetworkConnection::OnWorkClientChanged, &RequestManager::InitServerRequests);
    // A client made while no request layer existed has nothing bound yet, and
    // its "open" may have gone by unheard; one still queued reaches the
    // handler bound here, so it must not be answered twice.
    IClient* client = NetworkConnection::WorkClient();
    // The bound client is remembered at class level, so a new instance that finds the same client
    // doesn't bind or greet it a second time.
    if (client == nullptr || boundClient_.Get() == client) return;
    InitServerRequests(*client);
    // Three cases: a socket not yet open will bring its own "open"; one that is open with the
    // event still queued will reach the new handler; only when the event was already dispatched is
    // it made up here.
    if (client->ReadyState() == platform::WebSocketState::Open && client->OpenDispatched()) {
        ConnectionOpened(EventMessage("open"));
    }
}

void RequestManager::OnDestroy() { ClearStaticEvents(); }

// Static events outlive the component, so their listeners would stay attached after it is
// destroyed. Each event is named by hand: a new one needs its own line here. The token, the queue
// and the settings aren't touched.
void RequestManager::ClearStaticEvents() {
    OnActivateUserResult.Clear();
    OnLoginResult.Clear();
    OnAuthenticatonError.Clear();
    OnUpdatePlayerProfile.Clear();
    OnFriendsAdventureProgressLoaded.Clear();
    OnLeaderboardLeagueInfoLoaded.Clear();
    OnLeaderboardLoaded.Clear();
    OnNewOrderGetted.Clear();
    OnRunMultiplayerGame.Clear();
    OnDoesntFindMultiplayerGame.Clear();
    OnRunCooperativeGame.Clear();
    OnDoesntFindCooperativeGame.Clear();
    OnUpdateChatActivity.Clear();
    OnGameServerChanged.Clear();
    OnNeedSpawnMainBase.Clear();
    OnNeedSpawnMainHero.Clear();
    OnNeedSpawnAllyHero.Clear();
    OnNeedDestroyAllyHero.Clear();
    OnNeedSpawnEnemy.Clear();
    OnNeedDestroyEnemy.Clear();
    OnNeedSetAttackTarget.Clear();
    OnNeedSetAimOfPersecution.Clear();
    OnNeedSetMoveTo.Clear();
    OnAttackResult.Clear();
    OnNeedSetDamage.Clear();
    OnNeedPlayAttackAnimation.Clear();
    OnNeedApplyHeroAbility.Clear();
    OnNeedAddEffect.Clear();
    OnNeedRemoveEffect.Clear();
    OnCancelGame.Clear();
    OnStartGame.Clear();
    OnNeedCreatePersonOnMap.Clear();
    OnNeedDestroyPersonOnMap.Clear();
    OnNeedUpdatePositions.Clear();
    OnUpdateHealthValue.Clear();
    OnUpdateManaValue.Clear();
    OnUpdateExperienceValue.Clear();
    OnUpdateLevelValue.Clear();
    OnYouAreWin.Clear();
    OnYouAreLose.Clear();
    OnActivateTrouble.Clear();
}

// ---- login, account and application state -------------------------------------------
// No line here carries a token, an access token, a sign-in code or a signature.

void RequestManager::ApplicationBackgroundRequest(bool state) {
    Console::DebugLog(kLogClass, "ApplicationBackgroundRequest()", state ? "Down" : "Up");
    // Queued like any other request, so a change made while offline is sent after the reconnect,
    // behind the "false" or ahead of it depending on when it was queued.
    AddEmitRequest("applicationBackgroundActivity", MakeProto<OutProtoApplicationBackgroundActivity>(state), 1);
}

void RequestManager::ActivateUserRequest(const std::string& token) {
    Console::DebugLog(kLogClass, "ActivateUserRequest()", "Try activate user");
    AddEmitRequest("activateUser", MakeProto<OutProtoActivateUser>(token, DeviceId()), 1);
    // Raised when the request is queued, not when it is sent. If the connection opens in between,
    // ConnectionOpened replaces the count with the number of activations in the queue, so the same
    // request isn't counted twice.
    activationsOutstanding_ = activationsOutstanding_.Get() + 1;
}

void RequestManager::LoginViaFacebook(const std::string& fbUserId, const std::string& accessToken) {
    Console::DebugLog(kLogClass, "LoginViaFacebook()", "Try login by", fbUserId);
    // NewLoginKey runs while the record is being built, so the key is already stored as the latest
    // one before the request can leave and be answered.
    AddEmitRequest("loginViaFacebook",
                   MakeProto<OutProtoLoginViaFacebook>(fbUserId, accessToken, DeviceId(), NewLoginKey()), 0);
}

// Sends the same record as the visible login under another event name and draws from the same
// single key, so whichever of the two is called later is the one whose result counts.
void RequestManager::HideLoginViaFacebook(const std::string& fbUserId, const std::string& accessToken) {
    Console::DebugLog(kLogClass, "HideLoginViaFacebook()", "Try hide login by", fbUserId);
    AddEmitRequest("hideLoginViaFacebook",
                   MakeProto<OutProtoLoginViaFacebook>(fbUserId, accessToken, DeviceId(), NewLoginKey()), 0);
}

void RequestManager::LogoutViaFacebook(const std::string& fbUserId) {
    Console::DebugLog(kLogClass, "LogoutViaFacebook()", "Logout by", fbUserId);
    // The session is forgotten at once, without waiting for the server: even if the logout request
    // is still queued, the client no longer holds the token.
    ForgetSession();
    AddEmitRequest("logoutViaFacebook", MakeProto<OutProtoLogoutViaFacebook>(fbUserId, DeviceId()), 0);
}

void RequestManager::LoginViaOrvane(const std::string& signInCode, const std::string& signature) {
    Console::DebugLog(kLogClass, "LoginViaOrvane()", "Try login by");
    // Both sign-in services share the one login key, so a login begun here also makes the result
    // of an earlier Facebook login stale.
    AddEmitRequest("loginViaOrvane",
                   MakeProto<OutProtoLoginViaOrvane>(signInCode, signature, DeviceId(), NewLoginKey()), 0);
}

void RequestManager::HideLoginViaOrvane(const std::string& signInCode, const std::string& signature) {
    Console::DebugLog(kLogClass, "HideLoginViaOrvane()", "Try hide login by");
    AddEmitRequest("hideLoginViaOrvane",
                   MakeProto<OutProtoLoginViaOrvane>(signInCode, signature, DeviceId(), NewLoginKey()), 0);
}

void RequestManager::LogoutViaOrvane(const std::string& signInCode) {
    Console::DebugLog(kLogClass, "LogoutViaOrvane()", "Logout by");
    // As with the other logout, the session ends locally first; the request needs only the sign-in
    // code and the device id, not the token just cleared.
    ForgetSession();
    AddEmitRequest("logoutViaOrvane", MakeProto<OutProtoLogoutViaOrvane>(signInCode, DeviceId()), 0);
}

// ---- leaderboards --------------------------------------------------------------------

void RequestManager::GetLeagueLeaderboardInfo() { Console::DebugLog(kLogClass, "GetLeagueLeaderboardInfo()"); }

void RequestManager::GetLeagueLeaderboard() { Console::DebugLog(kLogClass, "GetLeagueLeaderboard()"); }

void RequestManager::GetFriendsLeaderboard(const std::vector<std::string>& friendIds) {
    Console::DebugLog(kLogClass, "GetFriendsLeaderboard()", friendIds.size());
}

void RequestManager::GetLocalLeaderboard(const std::string& country) {
    Console::DebugLog(kLogClass, "GetLocalLeaderboard()", "for", country);
}

}  // namespace tarnvale
