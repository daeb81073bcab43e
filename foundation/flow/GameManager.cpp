#include "foundation/flow/GameManager.h"

#include "adventure/AdventureModeManager.h"
#include "foundation/flow/GameModeManager.h"
#include "foundation/flow/LoadingLevelManager.h"
#include "foundation/tools/ActionExtension.h"
#include "levels/RespawnHeroManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "profile/PlayersManager.h"
#include "social/AnalyticsManager.h"
#include "units/HeroManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(GameManager);

namespace {

constexpr const char* kStartLocation = "Start location";
constexpr const char* kGameOver = "Game over";

HeroType SelectedHero() {
    const PlayersManager* players = PlayersManager::Instance();
    return players == nullptr ? HeroType::None : players->LastSelectHero();
}

nlohmann::ordered_json Flags(const std::vector<bool>& flags) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const bool flag : flags) list.push_back(flag);
    return list;
}

}  // namespace

GameStateEnum GameManager::CurrentState() {
    const GameManager* manager = ExistingInstance();
    return manager == nullptr ? GameStateEnum::Launch : manager->currentState_;
}

GameStateEnum GameManager::PreviousState() {
    const GameManager* manager = ExistingInstance();
    return manager == nullptr ? GameStateEnum::Launch : manager->previousState_;
}

std::optional<GameResultEnum> GameManager::ResultGame() {
    const GameManager* manager = ExistingInstance();
    return manager == nullptr ? std::nullopt : manager->resultGame_;
}

bool GameManager::IsGameOver() { return ResultGame().has_value(); }

void GameManager::SetCurrentState(GameStateEnum state) {
    if (state == currentState_) return;
    previousState_ = currentState_;
    currentState_ = state;
    ActionExtension::SafeInvoke(OnStateChange);
}

void GameManager::SpawnHero() { ActionExtension::SafeInvoke(OnSpawnHero); }

void GameManager::StartGame() {
    SetCurrentState(GameStateEnum::Game);
    resultGame_ = std::nullopt;
    ActionExtension::SafeInvoke(OnStartGame);
    nlohmann::ordered_json properties = CommonProperties(std::nullopt);
    if (const AdventureModeManager* adventure = AdventureModeManager::ExistingInstance()) {
        if (const std::optional<StageSettings> stage = adventure->CurrentEpisodeSettings()) {
            properties["location"] = stage->Id;
        }
        properties["currentStarsCount"] = Flags(adventure->CurrentEpisodeInfo().Stars);
    }
    AnalyticsManager::LogEvent(kStartLocation, properties, AnalyticsPlugins::Both);
}

void GameManager::WinGame() {
    EndGame(GameResultEnum::Win);
    SendGameOver(ToString(GameResultEnum::Win), true);
}

void GameManager::LoseGame() {
    EndGame(GameResultEnum::Lose);
    SendGameOver(ToString(GameResultEnum::Lose), false);
}

void GameManager::GiveUp() {
    // A finished game was reported when it ended: giving up afterwards only
    // leaves, so each game sends one "Game over".
    if (!IsGameOver()) {
        LeaveGame();
        SendGameOver("GiveUp", false);
    }
    OpenMenu();
}

void GameManager::Restart() {
    if (!IsGameOver()) {
        LeaveGame();
        SendGameOver("Restart", false);
    }
    SetCurrentState(GameStateEnum::Game);
    ActionExtension::SafeInvoke(OnRestartGame);
    // A switch already running keeps its target; the restart then has no scene of its own to load.
    if (LoadingLevelManager* loading = LoadingLevelManager::Instance()) {
        (void)loading->LoadLevel(LoadingLevelManager::CurrentScene(), LoadingScreenType::Default);
    }
}

void GameManager::OpenMenu() {
    SetCurrentState(GameStateEnum::Menu);
    ActionExtension::SafeInvoke(OnOpenMenu);
    // Refused while a switch runs: that switch already leaves the level.
    if (LoadingLevelManager* loading = LoadingLevelManager::Instance()) {
        (void)loading->LoadLevel(Scenes::Menu, LoadingScreenType::Default);
    }
}

void GameManager::Pause() {
    if (currentState_ == GameStateEnum::Pause) return;
    SetCurrentState(GameStateEnum::Pause);
    ActionExtension::SafeInvoke(OnPauseGame);
}

void GameManager::Resume() {
    const bool wasPaused = currentState_ == GameStateEnum::Pause;
    SetCurrentState(GameStateEnum::Game);
    if (wasPaused) ActionExtension::SafeInvoke(OnResumeGame);
}

void GameManager::OnDestroy() {
    // The next scene's subscribers must never hear this scene's game.
    OnStateChange.Clear();
    OnStartGame.Clear();
    OnSpawnHero.Clear();
    OnWinGameSession.Clear();
    OnLeaveGameSession.Clear();
    OnLoseGameSession.Clear();
    OnRestartGame.Clear();
    OnGameOver.Clear();
    OnPauseGame.Clear();
    OnResumeGame.Clear();
    OnOpenMenu.Clear();
}

void GameManager::EndGame(GameResultEnum result) {
    resultGame_ = result;
    const GameModeEnum mode = GameModeManager::CurrentMode();
    if (PlayersManager* players = PlayersManager::Instance()) {
        if (result == GameResultEnum::Win) {
            players->WinGame(mode);
        } else {
            players->LoseGame(mode);
        }
    }
    switch (result) {
        case GameResultEnum::Win: ActionExtension::SafeInvoke(OnWinGameSession); break;
        case GameResultEnum::Lose: ActionExtension::SafeInvoke(OnLoseGameSession); break;
        case GameResultEnum::Leave: ActionExtension::SafeInvoke(OnLeaveGameSession); break;
        case GameResultEnum::Any:
        case GameResultEnum::WinOrLose: break;
    }
    GameOver();
}

void GameManager::LeaveGame() { EndGame(GameResultEnum::Leave); }

void GameManager::GameOver() {
    // Whole seconds of this level, cut towards zero.
    const int played = static_cast<int>(engine::Time::TimeSinceSceneLoad());
    AnalyticsManager::AddHeroGameTime(SelectedHero(), played);
    AnalyticsManager::UpdateProfile();
    ActionExtension::SafeInvoke(OnGameOver);
}

nlohmann::ordered_json GameManager::CommonProperties(const std::optional<std::string>& result) {
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    properties["mode"] = ToString(GameModeManager::CurrentMode());
    if (result) properties["result"] = *result;
    const HeroType hero = SelectedHero();
    properties["hero"] = ToString(hero);
    const PlayersManager* players = PlayersManager::ExistingInstance();
    properties["heroLevel"] = players == nullptr ? 0 : players->GetHeroLevel(hero);
    return properties;
}

void GameManager::SendGameOver(const std::string& result, bool withGettedStars) {
    nlohmann::ordered_json properties = CommonProperties(result);
    const PlayersManager* players = PlayersManager::ExistingInstance();
    properties["spendGold"] = players == nullptr ? 0 : players->SpendGoldInGame();
    properties["spendRune"] = players == nullptr ? 0 : players->SpendRuneInGame();
    const RespawnHeroManager* respawn = RespawnHeroManager::ExistingInstance();
    properties["useRespawnTimes"] = respawn == nullptr ? 0 : respawn->UseRespawnTimes();
    const Hero* hero = HeroManager::CurrentHero();
    properties["deadHeroTimes"] = hero == nullptr ? 0 : hero->DeadTimes();
    properties["useBottleTimes"] = hero == nullptr ? 0 : hero->UseBottleTimes();
    properties["useScrollTimes"] = hero == nullptr ? 0 : hero->UseScrollTimes();
    if (const AdventureModeManager* adventure = AdventureModeManager::ExistingInstance()) {
        if (const std::optional<StageSettings> stage = adventure->CurrentEpisodeSettings()) {
            properties["location"] = stage->Id;
        }
        if (withGettedStars) properties["gettedStarsCount"] = Flags(adventure->CurrentReward().stars);
    }
    AnalyticsManager::LogEvent(kGameOver, properties, AnalyticsPlugins::Both);
}

}  // namespace tarnvale
