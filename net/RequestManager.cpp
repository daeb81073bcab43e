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

constexpr const char* kClass = "RequestManager class";
constexpr int kLoginKeyLength = 4;

std::string DeviceId() { return engine::Application::DeviceId(); }

bool IsClosedOrClosing(platform::WebSocketState state) {
    return state == platform::WebSocketState::Closed || state == platform::WebSocketState::Closing;
}

ProtoArray<ProtoText> Texts(const std::vector<std::string>& texts) {
    auto list = MakeProtoArray<ProtoText>();
    for (const std::string& text : texts) list->emplace_back(text);
    return list;
}

}  // namespace

// ---- class-level state ---------------------------------------------------------------

void RequestManager::AddEmitRequest(EmitItem item) { emitItems_.Get().push_back(std::move(item)); }

bool RequestManager::CanDoRequest() { return IsInstanceExist() && NetworkConnection::IsConnected(); }

bool RequestManager::IsLoggedIn() {
    return NetworkConnection::IsInstanceExist() && !IsClosedOrClosing(NetworkConnection::ReadyState()) &&
           HasLoginToken();
}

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

std::string RequestManager::NewLoginKey() {
    std::string key = Dice::GetRandomKey(kLoginKeyLength);
    lastLoginRequestKey_ = key;
    return key;
}

void RequestManager::ForgetSession() {
    lastRequestToken_.Get().clear();
    lastLoginRequestKey_ = std::nullopt;
    activationsOutstanding_ = 0;
}

float RequestManager::TimeMarker() const { return engine::Time::RealTimeSinceStart(); }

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
    items.emplace_back("applicationBackgroundActivity", MakeProto<OutProtoApplicationBackgroundActivity>(false), 1);
    connectionGreeted_ = true;
}

void RequestManager::RequestsProcessing() {
    NetworkConnection* connection = NetworkConnection::ExistingInstance();
    if (connection == nullptr) return;
    if (IsClosedOrClosing(NetworkConnection::ReadyState())) {
        connectionGreeted_ = false;
        if (!connection->InitConnect()) return;
    }
    // Nothing goes out on a connection before its "open" was handled.
    if (NetworkConnection::ReadyState() == platform::WebSocketState::Open && connectionGreeted_.Get()) {
        NetworkConnection::EmitAll(emitItems_.Get());
    }
}

void RequestManager::OnCreate() {
    Listen(NetworkConnection::OnWorkClientChanged, &RequestManager::InitServerRequests);
    // A client made while no request layer existed has nothing bound yet, and
    // its "open" may have gone by unheard; one still queued reaches the
    // handler bound here, so it must not be answered twice.
    IClient* client = NetworkConnection::WorkClient();
    if (client == nullptr || boundClient_.Get() == client) return;
    InitServerRequests(*client);
    if (client->ReadyState() == platform::WebSocketState::Open && client->OpenDispatched()) {
        ConnectionOpened(EventMessage("open"));
    }
}

void RequestManager::OnDestroy() { ClearStaticEvents(); }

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
    Console::DebugLog(kClass, "ApplicationBackgroundRequest()", state ? "Down" : "Up");
    AddEmitRequest("applicationBackgroundActivity", MakeProto<OutProtoApplicationBackgroundActivity>(state), 1);
}

void RequestManager::ActivateUserRequest(const std::string& token) {
    Console::DebugLog(kClass, "ActivateUserRequest()", "Try activate user");
    AddEmitRequest("activateUser", MakeProto<OutProtoActivateUser>(token, DeviceId()), 1);
    activationsOutstanding_ = activationsOutstanding_.Get() + 1;
}

void RequestManager::LoginViaFacebook(const std::string& fbUserId, const std::string& accessToken) {
    Console::DebugLog(kClass, "LoginViaFacebook()", "Try login by", fbUserId);
    AddEmitRequest("loginViaFacebook",
                   MakeProto<OutProtoLoginViaFacebook>(fbUserId, accessToken, DeviceId(), NewLoginKey()), 0);
}

void RequestManager::HideLoginViaFacebook(const std::string& fbUserId, const std::string& accessToken) {
    Console::DebugLog(kClass, "HideLoginViaFacebook()", "Try hide login by", fbUserId);
    AddEmitRequest("hideLoginViaFacebook",
                   MakeProto<OutProtoLoginViaFacebook>(fbUserId, accessToken, DeviceId(), NewLoginKey()), 0);
}

void RequestManager::LogoutViaFacebook(const std::string& fbUserId) {
    Console::DebugLog(kClass, "LogoutViaFacebook()", "Logout by", fbUserId);
    ForgetSession();
    AddEmitRequest("logoutViaFacebook", MakeProto<OutProtoLogoutViaFacebook>(fbUserId, DeviceId()), 0);
}

void RequestManager::LoginViaOrvane(const std::string& signInCode, const std::string& signature) {
    Console::DebugLog(kClass, "LoginViaOrvane()", "Try login by");
    AddEmitRequest("loginViaOrvane",
                   MakeProto<OutProtoLoginViaOrvane>(signInCode, signature, DeviceId(), NewLoginKey()), 0);
}

void RequestManager::HideLoginViaOrvane(const std::string& signInCode, const std::string& signature) {
    Console::DebugLog(kClass, "HideLoginViaOrvane()", "Try hide login by");
    AddEmitRequest("hideLoginViaOrvane",
                   MakeProto<OutProtoLoginViaOrvane>(signInCode, signature, DeviceId(), NewLoginKey()), 0);
}

void RequestManager::LogoutViaOrvane(const std::string& signInCode) {
    Console::DebugLog(kClass, "LogoutViaOrvane()", "Logout by");
    ForgetSession();
    AddEmitRequest("logoutViaOrvane", MakeProto<OutProtoLogoutViaOrvane>(signInCode, DeviceId()), 0);
}

// ---- profile, orders and friends -----------------------------------------------------

void RequestManager::ChangePlayerProfile(ProtoDictionary& profileData, ReasonList goldReasons, ReasonList runeReasons,
                                         AckCallBack onAcknowledged) {
    Console::DebugLog(kClass, "ChangePlayerProfile()", "Send changed profile");
    profileData["deviceId"] = DeviceId();
    profileData["goldReasons"] = std::move(goldReasons);
    profileData["runeReasons"] = std::move(runeReasons);
    auto record = OutProtoPlayerProfileChanged::FromDictionary(profileData);
    if (!record) {
        Console::Error(kClass, "ChangePlayerProfile()", "profile not sent:", record.Error().message);
        return;
    }
    AddEmitRequest(EmitItem("profileChanged", MakeProto<OutProtoPlayerProfileChanged>(std::move(*record)), 0,
                            std::move(onAcknowledged)));
}

void RequestManager::RewritePlayerProfile(ProtoDictionary& profileData) {
    Console::DebugLog(kClass, "RewritePlayerProfile()", "Rewrite profile");
    profileData["deviceId"] = DeviceId();
    auto record = OutProtoPlayerProfileRewrite::FromDictionary(profileData);
    if (!record) {
        Console::Error(kClass, "RewritePlayerProfile()", "profile not sent:", record.Error().message);
        return;
    }
    AddEmitRequest("rewriteProfile", MakeProto<OutProtoPlayerProfileRewrite>(std::move(*record)), 0);
}

void RequestManager::ConfirmOrder(const std::string& productId, AckCallBack onAcknowledged) {
    Console::DebugLog(kClass, "ConfirmOrder()", "Confirm order", productId);
    AddEmitRequest(
        EmitItem("confirmOrder", MakeProto<OutProtoConfirmOrderDelivery>(productId), 0, std::move(onAcknowledged)));
}

void RequestManager::GetFriendsAdventureProgress(const std::vector<std::string>& friendIds) {
    AddEmitRequest("getFriendsProgress", MakeProto<OutProtoGetFriendsProgress>(Texts(friendIds)), 0);
}

// ---- matchmaking and game start ------------------------------------------------------

void RequestManager::FindMultiplayerGame(const std::string& userName, int heroLevel, int heroExperience,
                                         int heroExperienceToNextLevel, HeroType heroType, int winnedGameCount) {
    Console::DebugLog(kClass, "FindMultiplayerGame()", "Find game", userName, heroLevel, heroExperience,
                      heroExperienceToNextLevel, static_cast<int>(heroType), winnedGameCount);
    AddEmitRequest(
        "fastStartMultiplayerGame",
        MakeProto<OutProtoFindMultiplayerGame>(userName, heroLevel, heroExperience, heroExperienceToNextLevel,
                                               static_cast<int>(heroType), winnedGameCount),
        0);
}

void RequestManager::CancelFindMultiplayerGame() {
    Console::DebugLog(kClass, "CancelFindMultiplayerGame()", "Cancel find game");
    AddEmitRequest("cancelFastStartMultiplayerGame", MakeProto<OutProtoCancelFindMultiplayerGame>(), 0);
}

void RequestManager::FindCooperativeGame(const std::string& userName, int heroLevel, int heroExperience,
                                         int heroExperienceToNextLevel, HeroType heroType, int winnedGameCount) {
    Console::DebugLog(kClass, "FindCooperativeGame()", "Find game", userName, heroLevel, heroExperience,
                      heroExperienceToNextLevel, static_cast<int>(heroType), winnedGameCount);
    AddEmitRequest(
        "fastStartCooperativeGame",
        MakeProto<OutProtoFindCooperativeGame>(userName, heroLevel, heroExperience, heroExperienceToNextLevel,
                                               static_cast<int>(heroType), winnedGameCount),
        0);
}

void RequestManager::CancelFindCooperativeGame() {
    Console::DebugLog(kClass, "CancelFindCooperativeGame()", "Cancel find game");
    AddEmitRequest("cancelFastStartCooperativeGame", MakeProto<OutProtoCancelFindCooperativeGame>(), 0);
}

void RequestManager::SendCurrentGameId(const IMessage& /*message*/) {
    const std::int32_t id = gameId_.Get().value_or(-1);
    Console::DebugLog(kClass, "SendCurrentGameId()", "Send game id", id);
    AddEmitRequest("sendCurrentGameId", MakeProto<OutProtoCurrentGameId>(id), 0);
}

void RequestManager::ReadyToStart(int gameId) {
    Console::DebugLog(kClass, "ReadyToStart()", "I am ready to start game");
    AddEmitRequest("readyToStartGame", MakeProto<OutProtoReadyToStart>(gameId), 0);
}

void RequestManager::SendChatMessage(const std::string& userName, const std::string& message) {
    Console::DebugLog(kClass, "SendChatMessage()", "Send message to chat", message);
    AddEmitRequest("sendChatMessage", MakeProto<OutProtoChatMessage>(userName, message), 0);
}

// ---- units of an online game ---------------------------------------------------------

void RequestManager::HeroSpawned(int personId, HeroType heroType, int heroHealth, int heroMana, int heroExperience,
                                 int heroLevel, const engine::Vector3& position, float moveSpeed, float visualRange,
                                 const std::vector<std::string>& abilityData) {
    Console::DebugLog(kClass, "HeroSpawned()", "Hero spawned", personId, "heroType", static_cast<int>(heroType),
                      "level", heroLevel, "position", position, "moveSpeed", moveSpeed, "abilityData",
                      abilityData.size(), "visualRange", visualRange);
    // A hero just spawned stands still.
    AddEmitRequest(
        "mainHeroSpawned",
        MakeProto<OutProtoMainHeroSpawned>(personId, static_cast<int>(heroType), heroHealth, heroMana, heroExperience,
                                           heroLevel, position, moveSpeed, 0.0f, Texts(abilityData), visualRange),
        0);
}

void RequestManager::HeroDead(int personId) {
    Console::Error("hero dead", personId);
    AddEmitRequest("mainHeroIsDead", MakeProto<OutProtoMainHeroIsDead>(personId), 0);
}

void RequestManager::EnemyDead(int personId) {
    Console::DebugLog(kClass, "EnemyDead()", "Enemy dead", personId);
    AddEmitRequest("enemyIsDead", MakeProto<OutProtoEnemyIsDead>(personId), 0);
}

void RequestManager::ChangeAttackTarget(int personId, int targetId) {
    Console::DebugLog(kClass, "ChangeAttackTarget()", "Set new attack target", targetId, "for", personId);
    AddEmitRequest("attackTargetChanged", MakeProto<OutProtoAttackTargetChanged>(personId, targetId), 0);
}

void RequestManager::ChangeAimOfPersecution(int personId, int targetId) {
    Console::DebugLog(kClass, "ChangeAimOfPersecution()", "Set new aim of persecution", targetId, "for", personId);
    AddEmitRequest("aimOfPersecutionChanged", MakeProto<OutProtoAimOfPersecutionChanged>(personId, targetId), 0);
}

void RequestManager::UpdateMoveTo(ProtoRef<ProtoPersonPosition> destination) {
    if (destination) {
        Console::DebugLog(kClass, "UpdateMoveTo()", "New destination for", destination->personId,
                          destination->moveSpeed);
    }
    AddEmitRequest("moveDestinationChanged", MakeProto<OutProtoMoveDestination>(std::move(destination)), 0);
}

void RequestManager::AttackHitDone(int personId, const std::string& message, const engine::Color& color) {
    Console::DebugLog(kClass, "AttackHitDone()", "Attack hit done for", personId, "message", message);
    AddEmitRequest("attackHitResult", MakeProto<OutProtoAttackHitResult>(personId, message, color), 0);
}

void RequestManager::SendDamage(int aggressorId, int targetId, int damageType, float amount) {
    Console::DebugLog(kClass, "SendDamage()", "Send damage for", targetId, "from", aggressorId);
    AddEmitRequest("applyDamage", MakeProto<OutProtoSendDamage>(aggressorId, targetId, damageType, amount), 0);
}

void RequestManager::RunAttackAnimation(int personId, int attackType) {
    Console::DebugLog(kClass, "RunAttackAnimation()", "Run attack animation for", personId, "attackType", attackType);
    AddEmitRequest("runAttackAnimation", MakeProto<OutProtoPlayAttackAnimation>(personId, attackType), 0);
}

void RequestManager::HeroUseAbility(int personId, int attackType) {
    Console::DebugLog(kClass, "HeroUseAbility()", "Hero", personId, "use ability", attackType);
    AddEmitRequest("heroUseAbility", MakeProto<OutProtoHeroUseAbility>(personId, attackType), 0);
}

void RequestManager::ActivateEffect(int personId, int effectId) {
    Console::DebugLog(kClass, "ActivateEffect()", "Activate effect", effectId, "to", personId);
    AddEmitRequest("effectActivated", MakeProto<OutProtoAddEffect>(personId, effectId), 0);
}

void RequestManager::DeactivateEffect(int personId, int effectId) {
    Console::DebugLog(kClass, "DeactivateEffect()", "Deactivate effect", effectId, "from", personId);
    // The server knows the event by this spelling.
    AddEmitRequest("effecDeactivated", MakeProto<OutProtoRemoveEffect>(personId, effectId), 0);
}

void RequestManager::CreatePersonOnMap(int personId, int personType, const engine::Vector3& spawnPosition) {
    Console::DebugLog(kClass, "CreatePersonOnMap()", "I create person", personId, "type", personType, "position",
                      spawnPosition);
    AddEmitRequest("personCreated", MakeProto<OutProtoPersonCreatedOnMap>(personId, personType, spawnPosition), 0);
}

void RequestManager::DestroyPersonOnMap(int personId) {
    Console::DebugLog(kClass, "DestroyPersonOnMap()", "I destroy person", personId);
    AddEmitRequest("personDestroyed", MakeProto<OutProtoPersonDestroyedOnMap>(personId), 0);
}

void RequestManager::UpdatePositions(PositionList positions) {
    // An empty list still goes: the server reads it as "nobody moved".
    if (!positions) positions = MakeProtoArray<ProtoRef<ProtoPersonPosition>>();
    AddEmitRequest("positionsChanged", MakeProto<OutProtoPositionsChanged>(std::move(positions)), 0);
}

void RequestManager::ChangeHealth(int personId, int currentValue, int maxValue) {
    Console::DebugLog(kClass, "ChangeHealth()", "I change health", personId, "to", currentValue);
    AddEmitRequest("healthValueChanged", MakeProto<OutProtoHealthValueChanged>(personId, currentValue, maxValue), 0);
}

void RequestManager::ChangeMana(int personId, int currentValue, int maxValue) {
    Console::DebugLog(kClass, "ChangeMana()", "I change mana", personId, "to", currentValue);
    AddEmitRequest("manaValueChanged", MakeProto<OutProtoManaValueChanged>(personId, currentValue, maxValue), 0);
}

void RequestManager::ChangeExperience(int personId, int currentValue, int needValue) {
    Console::DebugLog(kClass, "ChangeExperience()", "I change experience", personId, "to", currentValue, "need",
                      needValue);
    AddEmitRequest("experienceValueChanged",
                   MakeProto<OutProtoExperienceValueChanged>(personId, currentValue, needValue), 0);
}

void RequestManager::ChangeLevel(int personId, int currentValue) {
    Console::DebugLog(kClass, "ChangeLevel()", "I change level", personId, "to", currentValue);
    AddEmitRequest("levelValueChanged", MakeProto<OutProtoLevelValueChanged>(personId, currentValue), 0);
}

// ---- game outcome, troubles and the game log ------------------------------------------

void RequestManager::BaseDestroyed(LogDump logDump) {
    Console::DebugLog(kClass, "BaseDestroyed()", "Base destroyed");
    AddEmitRequest("baseHasBeenDestroyed", MakeProto<OutProtoBaseHasBeenDestroyed>(TimeMarker(), std::move(logDump)),
                   1);
}

void RequestManager::GameSessionLeave() {
    Console::DebugLog(kClass, "GameSessionLeave()", "I'm leave");
    AddEmitRequest("gameSessionLeave", MakeProto<OutProtoGameSessionLeave>(TimeMarker()), 1);
}

void RequestManager::GameSessionComplete(LogDump logDump) {
    Console::DebugLog(kClass, "GameSessionComplete()", "I'm done");
    AddEmitRequest("gameSessionComplete", MakeProto<OutProtoGameSessionComplete>(TimeMarker(), std::move(logDump)), 1);
}

void RequestManager::ActivateTrouble(const std::string& troubleId) {
    Console::DebugLog(kClass, "ActivateTrouble()", "I have activate trouble", troubleId, "for my opponent");
    AddEmitRequest("tryActivateTrouble", MakeProto<OutProtoActivateTrouble>(TimeMarker(), troubleId), 0);
}

float RequestManager::LogStartGameSession() {
    Console::DebugLog(kClass, "LogStartGameSession()", "Game session started");
    const float marker = TimeMarker();
    AddEmitRequest("logStartGameSession", MakeProto<OutProtoLogStartGameSession>(marker), 1);
    return marker;
}

float RequestManager::LogStartEnemyWave(int waveId, int enemyCount) {
    Console::DebugLog(kClass, "LogStartEnemyWave()", "Wave", waveId, "started");
    const float marker = TimeMarker();
    AddEmitRequest("logStartEnemyWave", MakeProto<OutProtoLogStartEnemyWave>(marker, waveId, enemyCount), 1);
    return marker;
}

float RequestManager::LogEndEnemyWave(int waveId) {
    Console::DebugLog(kClass, "LogEndEnemyWave()", "Wave", waveId, "ended");
    const float marker = TimeMarker();
    AddEmitRequest("logEndEnemyWave", MakeProto<OutProtoLogEndEnemyWave>(marker, waveId), 1);
    return marker;
}

float RequestManager::LogSpawnEnemy(int waveId) {
    Console::DebugLog(kClass, "LogSpawnEnemy()", "Enemy from wave", waveId, "spawned");
    const float marker = TimeMarker();
    AddEmitRequest("logSpawnEnemy", MakeProto<OutProtoLogSpawnEnemy>(marker, waveId), 1);
    return marker;
}

float RequestManager::LogKillEnemy(int waveId) {
    Console::DebugLog(kClass, "LogKillEnemy()", "Enemy from wave", waveId, "killed");
    const float marker = TimeMarker();
    AddEmitRequest("logKillEnemy", MakeProto<OutProtoLogKillEnemy>(marker, waveId), 1);
    return marker;
}

float RequestManager::LogKillHero() {
    Console::DebugLog(kClass, "LogKillHero()", "Hero dead");
    const float marker = TimeMarker();
    AddEmitRequest("logKillHero", MakeProto<OutProtoLogKillHero>(marker), 1);
    return marker;
}

// ---- leaderboards --------------------------------------------------------------------

void RequestManager::GetLeagueLeaderboardInfo() { Console::DebugLog(kClass, "GetLeagueLeaderboardInfo()"); }

void RequestManager::GetLeagueLeaderboard() { Console::DebugLog(kClass, "GetLeagueLeaderboard()"); }

void RequestManager::GetFriendsLeaderboard(const std::vector<std::string>& friendIds) {
    Console::DebugLog(kClass, "GetFriendsLeaderboard()", friendIds.size());
}

void RequestManager::GetLocalLeaderboard(const std::string& country) {
    Console::DebugLog(kClass, "GetLocalLeaderboard()", "for", country);
}

}  // namespace tarnvale
