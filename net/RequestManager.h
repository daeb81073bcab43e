#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "combat/AttackTypeEnum.h"
#include "combat/HeroType.h"
#include "combat/PersonType.h"
#include "foundation/tools/FrameOrder.h"
#include "foundation/tools/SingletonComponent.h"
#include "net/EmitItem.h"
#include "net/IMessage.h"
#include "online/CooperativeSettingsContainer.h"
#include "online/MultiplayerSettingsContainer.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Static.h"
#include "records/protocol/AccountRecords.h"
#include "records/protocol/BattleRecords.h"
#include "records/protocol/ProfileRecords.h"
#include "records/protocol/SharedRecords.h"

namespace tarnvale {

class IClient;

// The game's one way to the game server. Senders queue records as pending
// requests; each frame the layer asks the connection to connect while the
// socket is closed and hands every pending request to the client once it is
// open. Each server event is bound to a handler that decodes its record,
// updates the login token, the game id or the online settings, and then
// raises one static event. All state is class-level, so it outlives the
// component across scene switches.
class RequestManager final : public SingletonComponent<RequestManager> {
public:
    static constexpr const char* REQUEST_MANAGER_VERSION = "1.0.4";

    using LoginResult = InProtoLoginResult::LoginResult;
    using ActivateUserResult = InProtoActivateUserResult::ActivateUserResult;
    using PositionList = ProtoArray<ProtoRef<ProtoPersonPosition>>;
    using LogDump = ProtoArray<ProtoRef<ProtoLogInfo>>;
    using ReasonList = ProtoArray<ProtoRef<ProtoReason>>;

    // ---- one static event per server event ----------------------------------------
    static inline engine::StaticEvent<void(ActivateUserResult)> OnActivateUserResult;
    static inline engine::StaticEvent<void(LoginResult)> OnLoginResult;
    static inline engine::StaticEvent<void(const std::string&)> OnAuthenticatonError;
    static inline engine::StaticEvent<void(const InProtoUpdatePlayerProfile&)> OnUpdatePlayerProfile;
    // The list as received: absent when the server sent none.
    static inline engine::StaticEvent<void(const ProtoArray<ProtoRef<FriendProgress>>&)>
        OnFriendsAdventureProgressLoaded;
    // Never raised: the leaderboard requests send nothing.
    static inline engine::StaticEvent<void(const std::string&)> OnLeaderboardLeagueInfoLoaded;
    static inline engine::StaticEvent<void(const ProtoArray<ProtoRef<ProtoLeaderboardUserInfo>>&)> OnLeaderboardLoaded;
    static inline engine::StaticEvent<void(const InProtoNewOrder&)> OnNewOrderGetted;
    static inline engine::StaticEvent<void()> OnRunMultiplayerGame;
    static inline engine::StaticEvent<void()> OnDoesntFindMultiplayerGame;
    static inline engine::StaticEvent<void()> OnRunCooperativeGame;
    static inline engine::StaticEvent<void()> OnDoesntFindCooperativeGame;
    static inline engine::StaticEvent<void(const InProtoChatActivity&)> OnUpdateChatActivity;
    static inline engine::StaticEvent<void(bool)> OnGameServerChanged;
    static inline engine::StaticEvent<void(std::int32_t)> OnNeedSpawnMainBase;
    static inline engine::StaticEvent<void(std::int32_t)> OnNeedSpawnMainHero;
    static inline engine::StaticEvent<void(const InProtoSpawnAllyHero&)> OnNeedSpawnAllyHero;
    static inline engine::StaticEvent<void(std::int32_t)> OnNeedDestroyAllyHero;
    static inline engine::StaticEvent<void(const InProtoSpawnEnemy&)> OnNeedSpawnEnemy;
    static inline engine::StaticEvent<void(std::int32_t)> OnNeedDestroyEnemy;
    static inline engine::StaticEvent<void(const InProtoSetAttackTarget&)> OnNeedSetAttackTarget;
    static inline engine::StaticEvent<void(const InProtoSetAimOfPersecution&)> OnNeedSetAimOfPersecution;
    static inline engine::StaticEvent<void(const ProtoRef<ProtoPersonPosition>&)> OnNeedSetMoveTo;
    static inline engine::StaticEvent<void(const InProtoAttackResult&)> OnAttackResult;
    static inline engine::StaticEvent<void(const InProtoSetDamage&)> OnNeedSetDamage;
    static inline engine::StaticEvent<void(const InProtoPlayAttackAnimation&)> OnNeedPlayAttackAnimation;
    static inline engine::StaticEvent<void(const InProtoApplyHeroAbility&)> OnNeedApplyHeroAbility;
    static inline engine::StaticEvent<void(const InProtoAddEffect&)> OnNeedAddEffect;
    static inline engine::StaticEvent<void(const InProtoRemoveEffect&)> OnNeedRemoveEffect;
    static inline engine::StaticEvent<void()> OnCancelGame;
    static inline engine::StaticEvent<void()> OnStartGame;
    static inline engine::StaticEvent<void(const InProtoNeedCreatePersonOnMap&)> OnNeedCreatePersonOnMap;
    static inline engine::StaticEvent<void(const InProtoNeedDestroyPersonOnMap&)> OnNeedDestroyPersonOnMap;
    static inline engine::StaticEvent<void(const PositionList&)> OnNeedUpdatePositions;
    static inline engine::StaticEvent<void(const InProtoUpdateHealthValue&)> OnUpdateHealthValue;
    static inline engine::StaticEvent<void(const InProtoUpdateManaValue&)> OnUpdateManaValue;
    static inline engine::StaticEvent<void(const InProtoUpdateExperienceValue&)> OnUpdateExperienceValue;
    static inline engine::StaticEvent<void(const InProtoUpdateLevelValue&)> OnUpdateLevelValue;
    static inline engine::StaticEvent<void(const InProtoYouAreWin&)> OnYouAreWin;
    static inline engine::StaticEvent<void()> OnYouAreLose;
    static inline engine::StaticEvent<void(const std::string&)> OnActivateTrouble;

    // ---- class-level state -----------------------------------------------------------
    static void AddEmitRequest(EmitItem item);
    template <class T>
    static void AddEmitRequest(std::string emiteName, ProtoRef<T> protoObject, int priority) {
        AddEmitRequest(EmitItem(std::move(emiteName), std::move(protoObject), priority));
    }
    static const std::vector<EmitItem>& PendingRequests() { return emitItems_.Get(); }

    static bool CanDoRequest();
    static bool IsLoggedIn();
    static std::optional<std::int32_t> GameId() { return gameId_.Get(); }
    static void ResetGameId() { gameId_ = std::nullopt; }
    static MultiplayerSettingsContainer& MultiplayerSettings();
    static CooperativeSettingsContainer& CooperativeSettings();
    // Whether a login token is held; the token itself never leaves this class
    // except into the "activateUser" record.
    static bool HasLoginToken() { return !lastRequestToken_.Get().empty(); }
    // The key of the login whose answer is awaited; none once it was answered
    // or a logout followed, so a replayed or late answer finds nothing.
    static const std::optional<std::string>& LastLoginRequestKey() { return lastLoginRequestKey_.Get(); }
    // "activateUser" requests of this connection (queued or sent) whose
    // answer has not come; an "activateUserResult" is taken only while one is.
    static int ActivationsOutstanding() { return activationsOutstanding_.Get(); }

    // The 41 received names bound to their handlers on a new client.
    static void InitServerRequests(IClient& client);
    // The handler of the client's own "open" event.
    static void ConnectionOpened(const IMessage& message);

    // Real seconds since start, unscaled: the clock of every time marker sent.
    float TimeMarker() const;
    void RequestsProcessing();

    // ---- senders ---------------------------------------------------------------------
    void ApplicationBackgroundRequest(bool state);
    void ActivateUserRequest(const std::string& token);
    void LoginViaFacebook(const std::string& fbUserId, const std::string& accessToken);
    void HideLoginViaFacebook(const std::string& fbUserId, const std::string& accessToken);
    void LogoutViaFacebook(const std::string& fbUserId);
    void LoginViaOrvane(const std::string& signInCode, const std::string& signature);
    void HideLoginViaOrvane(const std::string& signInCode, const std::string& signature);
    void LogoutViaOrvane(const std::string& signInCode);

    // Both write into the caller's dictionary before the record is built from it.
    // `onAcknowledged` runs (main thread) once the server acknowledged the
    // request; never for a request that was not sent or not acknowledged.
    void ChangePlayerProfile(ProtoDictionary& profileData, ReasonList goldReasons, ReasonList runeReasons,
                             AckCallBack onAcknowledged = {});
    void RewritePlayerProfile(ProtoDictionary& profileData);
    void ConfirmOrder(const std::string& productId, AckCallBack onAcknowledged = {});
    void GetFriendsAdventureProgress(const std::vector<std::string>& friendIds);

    void FindMultiplayerGame(const std::string& userName, int heroLevel, int heroExperience,
                             int heroExperienceToNextLevel, HeroType heroType, int winnedGameCount);
    void CancelFindMultiplayerGame();
    void FindCooperativeGame(const std::string& userName, int heroLevel, int heroExperience,
                             int heroExperienceToNextLevel, HeroType heroType, int winnedGameCount);
    void CancelFindCooperativeGame();
    // The answer to the server's "giveCurrentGameId".
    static void SendCurrentGameId(const IMessage& message);
    void ReadyToStart(int gameId);
    void SendChatMessage(const std::string& userName, const std::string& message);

    void HeroSpawned(int personId, HeroType heroType, int heroHealth, int heroMana, int heroExperience, int heroLevel,
                     const engine::Vector3& position, float moveSpeed, float visualRange,
                     const std::vector<std::string>& abilityData);
    void HeroDead(int personId);
    void EnemyDead(int personId);
    void ChangeAttackTarget(int personId, int targetId);
    void ChangeAimOfPersecution(int personId, int targetId);
    // Sends the caller's record itself: a change made before the send goes with it.
    void UpdateMoveTo(ProtoRef<ProtoPersonPosition> destination);
    void AttackHitDone(int personId, const std::string& message, const engine::Color& color);
    void SendDamage(int aggressorId, int targetId, int damageType, float amount);
    // Attack and person kinds travel as their numbers.
    void RunAttackAnimation(int personId, AttackTypeEnum attackType);
    void HeroUseAbility(int personId, AttackTypeEnum attackType);
    void ActivateEffect(int personId, int effectId);
    void DeactivateEffect(int personId, int effectId);
    void CreatePersonOnMap(int personId, PersonType personType, const engine::Vector3& spawnPosition);
    void DestroyPersonOnMap(int personId);
    void UpdatePositions(PositionList positions);
    void ChangeHealth(int personId, int currentValue, int maxValue);
    void ChangeMana(int personId, int currentValue, int maxValue);
    void ChangeExperience(int personId, int currentValue, int needValue);
    void ChangeLevel(int personId, int currentValue);

    void BaseDestroyed(LogDump logDump);
    void GameSessionLeave();
    void GameSessionComplete(LogDump logDump);
    void ActivateTrouble(const std::string& troubleId);
    // The log senders give back the marker they wrote.
    float LogStartGameSession();
    float LogStartEnemyWave(int waveId, int enemyCount);
    float LogEndEnemyWave(int waveId);
    float LogSpawnEnemy(int waveId);
    float LogKillEnemy(int waveId);
    float LogKillHero();

    // Leaderboards have no server side: these send nothing.
    void GetLeagueLeaderboardInfo();
    void GetLeagueLeaderboard();
    void GetFriendsLeaderboard(const std::vector<std::string>& friendIds);
    void GetLocalLeaderboard(const std::string& country);

    int ExecutionOrder() const override { return FrameOrder::kNetworkRequests; }

protected:
    void OnCreate() override;
    void OnUpdate() override { RequestsProcessing(); }
    void OnApplicationPause(bool paused) override { ApplicationBackgroundRequest(paused); }
    void OnApplicationQuit() override { emitItems_.Get().clear(); }
    void OnDestroy() override;

private:
    // The requests are written in four files (account, profile, lobby,
    // battle), so that no one file instantiates the writer of every record:
    // one log name and the helpers they share.
    static constexpr const char* kLogClass = "RequestManager class";
    static std::string DeviceId();
    static ProtoArray<ProtoText> Texts(const std::vector<std::string>& texts);

    static void ClearStaticEvents();
    static std::string NewLoginKey();
    // A logout ends the session here at once: no answer to an earlier login
    // or activation may bring it back.
    static void ForgetSession();

    static inline engine::Static<std::vector<EmitItem>> emitItems_{};
    static inline engine::Static<std::string> lastRequestToken_{};
    static inline engine::Static<std::optional<std::string>> lastLoginRequestKey_{};
    static inline engine::Static<int> activationsOutstanding_{0};
    static inline engine::Static<std::optional<std::int32_t>> gameId_{};
    static inline engine::Static<std::unique_ptr<MultiplayerSettingsContainer>> multiplayerSettings_{};
    static inline engine::Static<std::unique_ptr<CooperativeSettingsContainer>> cooperativeSettings_{};
    // Set once the current connection's "open" was handled; cleared while the
    // socket is closed.
    static inline engine::Static<bool> connectionGreeted_{false};
    // The client whose events are bound to the handlers.
    static inline engine::Static<const IClient*> boundClient_{nullptr};

    friend class RequestHandlers;
};

}  // namespace tarnvale
