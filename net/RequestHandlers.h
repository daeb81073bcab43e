#pragma once

// What the request layer does with each event the game server sends. The
// handlers are written in four files (account, lobby, units, battle), so that
// no one file instantiates the reader of every record.
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "net/IClient.h"
#include "net/RequestManager.h"
#include "records/codec/ProtoLoader.h"

namespace tarnvale {

class RequestHandlers final {
public:
    using LoginResult = RequestManager::LoginResult;
    using ActivateUserResult = RequestManager::ActivateUserResult;

    static constexpr const char* kClass = RequestManager::kLogClass;

    // The record of the message, or nothing (logged) when its bytes are no
    // record of that type: the handler then changes nothing and raises nothing.
    template <class R>
    static std::optional<R> Decode(const IMessage& message, const char* label) {
        const std::optional<MessageBytes> data = message.GetData();
        const std::span<const std::uint8_t> bytes =
            data ? std::span<const std::uint8_t>(*data) : std::span<const std::uint8_t>();
        auto record = ProtoLoader::Deserialize<R>(bytes);
        if (!record) {
            Console::Error(kClass, label, "the", TextFormat::SimpleTypeName<R>(),
                           "record does not decode; ignored:", record.Error().message);
            return std::nullopt;
        }
        return std::move(*record);
    }

    // A handler that decodes R and hands it to `apply`.
    template <class R, class Apply>
    static MessageHandler With(const char* label, Apply apply) {
        return [label, apply](const IMessage& message) {
            if (auto record = Decode<R>(message, label)) apply(*record);
        };
    }

    // A relay handler: decodes R and raises `event` with the record itself.
    template <class R>
    static MessageHandler Relay(const char* label, engine::StaticEvent<void(const R&)>& event) {
        return With<R>(label, [&event](const R& record) { ActionExtension::SafeInvoke(event, record); });
    }

    static std::string Text(const ProtoText& text) { return text.value_or(std::string()); }

    static void Bind(IClient& client, const char* name, MessageHandler handler) {
        if (!client.AddOn(name, std::move(handler))) {
            Console::Error(kClass, "InitServerRequests()", "a handler for", name, "is bound already");
        }
    }

    // The game is over for this client: its id and its chat go before anyone hears of it.
    static void EndGame() {
        RequestManager::ResetGameId();
        RequestManager::CooperativeSettings().ClearChat();
    }

    static void AuthenticationError(const InProtoAuthenticationError& record);
    static void ActivateUserResultGot(const InProtoActivateUserResult& record);
    static void LoginResultGot(const InProtoLoginResult& record);
    static void UpdatePlayerProfile(const InProtoUpdatePlayerProfile& record);
    static void FriendsProgress(const InProtoFriendsProgress& record);
    static void CancelCurrentGame(const IMessage& message);
    static void RunMultiplayerGame(const InProtoRunMultiplayerGame& record);
    static void RunCooperativeGame(const InProtoRunCooperativeGame& record);
    static void ChatActivity(const InProtoChatActivity& record);
    static void SetGameServer(const InProtoGameServerStatus& record);
    static void YouAreWin(const InProtoYouAreWin& record);
    static void YouAreLose(const IMessage& message);

    // Every event; the account's are bound here, the others by the three below.
    static void BindAll(IClient& client);
    static void BindLobby(IClient& client);
    static void BindUnits(IClient& client);
    static void BindBattle(IClient& client);
};

}  // namespace tarnvale
