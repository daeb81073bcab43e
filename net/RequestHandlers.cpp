// What the request layer does with each event the game server sends.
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

namespace {

constexpr const char* kClass = "RequestManager class";

}  // namespace

class RequestHandlers final {
public:
    using LoginResult = RequestManager::LoginResult;
    using ActivateUserResult = RequestManager::ActivateUserResult;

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

    static void AuthenticationError(const InProtoAuthenticationError& record) {
        Console::DebugWarning(kClass, "AuthenticationError()", "Error", Text(record.message));
        RequestManager::lastRequestToken_.Get().clear();
        ActionExtension::SafeInvoke(RequestManager::OnAuthenticatonError, Text(record.message));
    }

    static void ActivateUserResultGot(const InProtoActivateUserResult& record) {
        Console::DebugLog(kClass, "ActivateUserResult()", "Activate user result", static_cast<int>(record.result));
        // An answer nobody on this connection asked for (replayed, late, or
        // after a logout) would bring back a session that was ended.
        if (RequestManager::activationsOutstanding_.Get() <= 0) {
            Console::Warning(kClass, "ActivateUserResult()", "an activation result no activation asked for; ignored");
            return;
        }
        RequestManager::activationsOutstanding_ = RequestManager::activationsOutstanding_.Get() - 1;
        if (record.result == ActivateUserResult::OK) {
            RequestManager::lastRequestToken_ = Text(record.token);
        } else {
            RequestManager::lastRequestToken_.Get().clear();
        }
        ActionExtension::SafeInvoke(RequestManager::OnActivateUserResult, record.result);
    }

    static void LoginResultGot(const InProtoLoginResult& record) {
        Console::DebugLog(kClass, "LoginResult()", "Login result", static_cast<int>(record.result));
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
            RequestManager::lastRequestToken_.Get().clear();
        }
        ActionExtension::SafeInvoke(RequestManager::OnLoginResult, record.result);
    }

    static void UpdatePlayerProfile(const InProtoUpdatePlayerProfile& record) {
        Console::DebugWarning(kClass, "UpdatePlayerProfile()", "Update PlayerProfile for user",
                              record.profile ? Text(record.profile->fbId) : std::string("null"));
        ActionExtension::SafeInvoke(RequestManager::OnUpdatePlayerProfile, record);
    }

    static void FriendsProgress(const InProtoFriendsProgress& record) {
        Console::DebugLog(kClass, "UpdateFriendsProgress()", "Friends count",
                          record.friendsList ? std::to_string(record.friendsList->size()) : std::string("null"));
        ActionExtension::SafeInvoke(RequestManager::OnFriendsAdventureProgressLoaded, record.friendsList);
    }

    static void CancelCurrentGame(const IMessage&) {
        Console::DebugLog(kClass, "CancelCurrentGame()", "Server cancel current game with id",
                          RequestManager::gameId_.Get().value_or(-1));
        EndGame();
        ActionExtension::SafeInvoke(RequestManager::OnCancelGame);
    }

    static void RunMultiplayerGame(const InProtoRunMultiplayerGame& record) {
        if (record.opponentInfo) {
            const ProtoUserInfo& opponent = *record.opponentInfo;
            Console::DebugLog(kClass, "RunMultiplayerGame()", "Run game with", Text(opponent.userName),
                              opponent.heroLevel, opponent.heroType, opponent.rank, opponent.winnedGameCount);
        }
        RequestManager::gameId_ = record.gameId;
        RequestManager::MultiplayerSettings().Init(record);
        ActionExtension::SafeInvoke(RequestManager::OnRunMultiplayerGame);
    }

    static void RunCooperativeGame(const InProtoRunCooperativeGame& record) {
        Console::DebugLog(kClass, "RunCooperativeGame()", "Run game with",
                          record.alliesInfo ? record.alliesInfo->size() : 0, "allies",
                          record.opponentsInfo ? record.opponentsInfo->size() : 0, "opponents, I is game server -",
                          record.isGameServer);
        RequestManager::gameId_ = record.gameId;
        RequestManager::CooperativeSettings().Init(record);
        ActionExtension::SafeInvoke(RequestManager::OnRunCooperativeGame);
    }

    static void ChatActivity(const InProtoChatActivity& record) {
        Console::DebugLog(kClass, "ChatActivity()", "Get message", Text(record.message), "from", Text(record.userName));
        RequestManager::CooperativeSettings().AddChatActivity(record);
        ActionExtension::SafeInvoke(RequestManager::OnUpdateChatActivity, record);
    }

    static void SetGameServer(const InProtoGameServerStatus& record) {
        Console::DebugLog(kClass, "SetGameServer()", "I'm game server?", record.status);
        RequestManager::CooperativeSettings().UpdateGameServer(record);
        ActionExtension::SafeInvoke(RequestManager::OnGameServerChanged, record.status);
    }

    static void YouAreWin(const InProtoYouAreWin& record) {
        Console::DebugWarning(kClass, "YouAreWin()", "You are WIN!", record.currentMultiplayerRank,
                              record.rankRatePercent, record.percentToNextRank);
        EndGame();
        ActionExtension::SafeInvoke(RequestManager::OnYouAreWin, record);
    }

    static void YouAreLose(const IMessage&) {
        Console::DebugWarning(kClass, "YouAreLose()", "You are LOSE!");
        EndGame();
        ActionExtension::SafeInvoke(RequestManager::OnYouAreLose);
    }

    // A relay handler: decodes R and raises `event` with the record itself.
    template <class R>
    static MessageHandler Relay(const char* label, engine::StaticEvent<void(const R&)>& event) {
        return With<R>(label, [&event](const R& record) { ActionExtension::SafeInvoke(event, record); });
    }

    static void BindAll(IClient& client);
};

void RequestHandlers::BindAll(IClient& client) {
    using RM = RequestManager;
    Bind(client, "open", &RM::ConnectionOpened);
    Bind(client, "authenticationError",
         With<InProtoAuthenticationError>("AuthenticationError()", &AuthenticationError));
    Bind(client, "activateUserResult", With<InProtoActivateUserResult>("ActivateUserResult()", &ActivateUserResultGot));
    Bind(client, "loginResult", With<InProtoLoginResult>("LoginResult()", &LoginResultGot));
    Bind(client, "updatePlayerProfile", [](const IMessage& message) {
        Console::Log("UpdatePlayerProfile");
        if (auto record = Decode<InProtoUpdatePlayerProfile>(message, "UpdatePlayerProfile()")) {
            UpdatePlayerProfile(*record);
        }
    });
    Bind(client, "updateFriendsProgress", With<InProtoFriendsProgress>("UpdateFriendsProgress()", &FriendsProgress));
    Bind(client, "giveCurrentGameId", &RM::SendCurrentGameId);
    Bind(client, "cancelCurrentGame", &CancelCurrentGame);
    Bind(client, "processingNewOrder", With<InProtoNewOrder>("ProcessingNewOrder()", [](const InProtoNewOrder& r) {
             Console::DebugLog(kClass, "ProcessingNewOrder()", "New order getted. Id -", Text(r.productId),
                               ". Quantity -", r.quantity);
             ActionExtension::SafeInvoke(RM::OnNewOrderGetted, r);
         }));
    Bind(client, "runMultiplayerGame", With<InProtoRunMultiplayerGame>("RunMultiplayerGame()", &RunMultiplayerGame));
    Bind(client, "fastStartMultiplayerGameFailed", [](const IMessage&) {
        Console::DebugLog(kClass, "FastStartMultiplayerGameFailed()", "Doesn't find multiplayer game");
        ActionExtension::SafeInvoke(RM::OnDoesntFindMultiplayerGame);
    });
    Bind(client, "runCooperativeGame", With<InProtoRunCooperativeGame>("RunCooperativeGame()", &RunCooperativeGame));
    Bind(client, "fastStartCooperativeGameFailed", [](const IMessage&) {
        Console::DebugLog(kClass, "FastStartCooperativeGameFailed()", "Doesn't find cooperative game");
        ActionExtension::SafeInvoke(RM::OnDoesntFindCooperativeGame);
    });
    Bind(client, "chatActivity", With<InProtoChatActivity>("ChatActivity()", &ChatActivity));
    Bind(client, "setGameServer", With<InProtoGameServerStatus>("SetGameServer()", &SetGameServer));
    Bind(client, "needSpawnMainBase", With<InProtoSpawnMainBase>("NeedSpawnMainBase()", [](const auto& r) {
             Console::DebugLog(kClass, "NeedSpawnMainBase()", "Altar created", r.uniquePersonId);
             ActionExtension::SafeInvoke(RM::OnNeedSpawnMainBase, r.uniquePersonId);
         }));
    Bind(client, "needSpawnMainHero", With<InProtoSpawnMainHero>("NeedSpawnMainHero()", [](const auto& r) {
             Console::DebugLog(kClass, "NeedSpawnMainHero()", "Need spawn main hero", r.uniquePersonId);
             ActionExtension::SafeInvoke(RM::OnNeedSpawnMainHero, r.uniquePersonId);
         }));
    Bind(client, "needSpawnAllyHero", Relay<InProtoSpawnAllyHero>("NeedSpawnAllyHero()", RM::OnNeedSpawnAllyHero));
    Bind(client, "needDestroyAllyHero", With<InProtoDestroyAllyHero>("NeedDestroyAllyHero()", [](const auto& r) {
             Console::Error("need destroy ally", r.personId);
             ActionExtension::SafeInvoke(RM::OnNeedDestroyAllyHero, r.personId);
         }));
    Bind(client, "needSpawnEnemy", Relay<InProtoSpawnEnemy>("NeedSpawnEnemy()", RM::OnNeedSpawnEnemy));
    Bind(client, "needDestroyEnemy", With<InProtoDestroyEnemy>("NeedDestroyEnemy()", [](const auto& r) {
             Console::DebugLog(kClass, "NeedDestroyEnemy()", "Need destroy enemy", r.personId);
             ActionExtension::SafeInvoke(RM::OnNeedDestroyEnemy, r.personId);
         }));
    Bind(client, "setAttackTarget", Relay<InProtoSetAttackTarget>("SetAttackTarget()", RM::OnNeedSetAttackTarget));
    Bind(client, "setAimOfPersecution",
         Relay<InProtoSetAimOfPersecution>("SetAimOfPersecution()", RM::OnNeedSetAimOfPersecution));
    Bind(client, "moveToDestination", With<InProtoSetMoveTo>("MoveToDestination()", [](const InProtoSetMoveTo& r) {
             ActionExtension::SafeInvoke(RM::OnNeedSetMoveTo, r.destination);
         }));
    Bind(client, "attackResult", Relay<InProtoAttackResult>("AttackResult()", RM::OnAttackResult));
    Bind(client, "setDamage", Relay<InProtoSetDamage>("SetDamage()", RM::OnNeedSetDamage));
    Bind(client, "playAttackAnimation",
         Relay<InProtoPlayAttackAnimation>("PlayAttackAnimation()", RM::OnNeedPlayAttackAnimation));
    Bind(client, "applyHeroAbility", Relay<InProtoApplyHeroAbility>("ApplyHeroAbility()", RM::OnNeedApplyHeroAbility));
    Bind(client, "addEffect", Relay<InProtoAddEffect>("AddEffect()", RM::OnNeedAddEffect));
    Bind(client, "removeEffect", Relay<InProtoRemoveEffect>("RemoveEffect()", RM::OnNeedRemoveEffect));
    Bind(client, "startGame", With<InProtoStartGame>("StartGame()", [](const InProtoStartGame& r) {
             Console::DebugLog(kClass, "StartGame()", "Game started", Text(r.serverTime));
             ActionExtension::SafeInvoke(RM::OnStartGame);
         }));
    Bind(client, "needCreatePerson",
         Relay<InProtoNeedCreatePersonOnMap>("NeedCreatePerson()", RM::OnNeedCreatePersonOnMap));
    Bind(client, "needDestroyPerson",
         Relay<InProtoNeedDestroyPersonOnMap>("NeedDestroyPerson()", RM::OnNeedDestroyPersonOnMap));
    Bind(client, "needUpdatePositions",
         With<InProtoNeedUpdatePositions>("NeedUpdatePositions()", [](const InProtoNeedUpdatePositions& r) {
             ActionExtension::SafeInvoke(RM::OnNeedUpdatePositions, r.personPositionList);
         }));
    Bind(client, "updateHealthValue", Relay<InProtoUpdateHealthValue>("UpdateHealthValue()", RM::OnUpdateHealthValue));
    Bind(client, "updateManaValue", Relay<InProtoUpdateManaValue>("UpdateManaValue()", RM::OnUpdateManaValue));
    Bind(client, "updateExperienceValue",
         Relay<InProtoUpdateExperienceValue>("UpdateExperienceValue()", RM::OnUpdateExperienceValue));
    Bind(client, "updateLevelValue", Relay<InProtoUpdateLevelValue>("UpdateLevelValue()", RM::OnUpdateLevelValue));
    Bind(client, "youAreWin", With<InProtoYouAreWin>("YouAreWin()", &YouAreWin));
    Bind(client, "youAreLose", &YouAreLose);
    Bind(client, "activateTrouble", With<InProtoActivateTrouble>("ActivateTrouble()", [](const auto& r) {
             Console::DebugLog(kClass, "ActivateTrouble()", "Ups! You have a problem", Text(r.troubleId));
             ActionExtension::SafeInvoke(RM::OnActivateTrouble, Text(r.troubleId));
         }));
}

void RequestManager::InitServerRequests(IClient& client) {
    if (boundClient_.Get() == &client) return;  // a client keeps its handlers for life
    boundClient_ = &client;
    RequestHandlers::BindAll(client);
}

}  // namespace tarnvale
