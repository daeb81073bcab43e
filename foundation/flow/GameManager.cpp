/*
 * Keeps the state and result of a level's game and announces its steps through static events.
 * State changes go through SetCurrentState and endings through EndGame, which stores the result,
 * raises the events for it and finishes with GameOver. The closing report is sent after that by
 * the public methods, because giving up and restarting both end as Leave but are reported under
 * their own names. Restart and OpenMenu then ask the loading manager for a scene.
 */
#include "foundation/flow/GameManager.h"

#include "foundation/flow/GameModeManager.h"
#include "foundation/flow/GameReport.h"
#include "foundation/flow/LoadingLevelManager.h"
#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(GameManager);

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
    // Without this check a repeated state would overwrite the previous one: Menu, Game, Game still
    // leaves Menu as the previous state.
    if (state == currentState_) return;
    previousState_ = currentState_;
    currentState_ = state;
    // Raised after both fields are set, so listeners that ask for CurrentState get the new one.
    ActionExtension::SafeInvoke(OnStateChange);
}

void GameManager::SpawnHero() { ActionExtension::SafeInvoke(OnSpawnHero); }

void GameManager::StartGame() {
    // If the state is Game already, no state change is raised, but the steps below still run.
    SetCurrentState(GameStateEnum::Game);
    // Cleared before OnStartGame, so its listeners find no result and IsGameOver false.
    resultGame_ = std::nullopt;
    ActionExtension::SafeInvoke(OnStartGame);
    ActionExtension::SafeInvoke(GameReport::OnReportStartGame);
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
    // An unfinished game is closed and reported first; a finished one has already sent its report.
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
    // SetCurrentState would ignore a repeated pause by itself, but OnPauseGame would still be
    // raised.
    if (currentState_ == GameStateEnum::Pause) return;
    SetCurrentState(GameStateEnum::Pause);
    ActionExtension::SafeInvoke(OnPauseGame);
}

void GameManager::Resume() {
    // Must be read before the state is overwritten. From a state other than Pause, the call still
    // moves to Game but raises no OnResumeGame.
    const bool wasPaused = currentState_ == GameStateEnum::Pause;
    SetCurrentState(GameStateEnum::Game);
    if (wasPaused) ActionExtension::SafeInvoke(OnResumeGame);
}

// The events are static, so subscriptions would outlast this object. An event added to the class
// needs its own Clear here.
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
    GameReport::OnEndGame.Clear();
    GameReport::OnReportStartGame.Clear();
    GameReport::OnReportGameTime.Clear();
    GameReport::OnReportGameOver.Clear();
}

// Ending a game leaves the state as it is; only the stored result marks the game as over.
void GameManager::EndGame(GameResultEnum result) {
    // Stored before the events, so their listeners already see IsGameOver as true.
    resultGame_ = result;
    ActionExtension::SafeInvoke(GameReport::OnEndGame, result, GameModeManager::CurrentMode());
    switch (result) {
        case GameResultEnum::Win: ActionExtension::SafeInvoke(OnWinGameSession); break;
        case GameResultEnum::Lose: ActionExtension::SafeInvoke(OnLoseGameSession); break;
        case GameResultEnum::Leave: ActionExtension::SafeInvoke(OnLeaveGameSession); break;
        // These two raise no session event, though the game-over step below still follows.
        case GameResultEnum::Any:
        case GameResultEnum::WinOrLose: break;
    }
    GameOver();
}

void GameManager::LeaveGame() { EndGame(GameResultEnum::Leave); }

void GameManager::GameOver() {
    // Whole seconds of this level, cut towards zero.
    const int played = static_cast<int>(engine::Time::TimeSinceSceneLoad());
    // A level that ran for 59.9 seconds reports 59. The time goes out before OnGameOver.
    ActionExtension::SafeInvoke(GameReport::OnReportGameTime, played);
    ActionExtension::SafeInvoke(OnGameOver);
}

// The flag is true only for a win; losing, giving up and restarting pass false.
void GameManager::SendGameOver(const std::string& result, bool withGettedStars) {
    ActionExtension::SafeInvoke(GameReport::OnReportGameOver, result, withGettedStars);
}

}  // namespace tarnvale
