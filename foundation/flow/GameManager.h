#pragma once

#include <optional>
#include <string>

#include "foundation/flow/GameStateEnum.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"

namespace tarnvale {

// The level's game: its state, its result, and an event for every step of a
// game. It decides nothing about the level: the mode managers and panels
// call it, and timers, statistics, the HUD and the units follow its events.
class GameManager final : public SingletonComponent<GameManager> {
public:
    static inline engine::StaticEvent<void()> OnStateChange;
    static inline engine::StaticEvent<void()> OnStartGame;
    static inline engine::StaticEvent<void()> OnSpawnHero;
    static inline engine::StaticEvent<void()> OnWinGameSession;
    static inline engine::StaticEvent<void()> OnLeaveGameSession;
    static inline engine::StaticEvent<void()> OnLoseGameSession;
    static inline engine::StaticEvent<void()> OnRestartGame;
    static inline engine::StaticEvent<void()> OnGameOver;
    static inline engine::StaticEvent<void()> OnPauseGame;
    static inline engine::StaticEvent<void()> OnResumeGame;
    static inline engine::StaticEvent<void()> OnOpenMenu;

    // Through the scene's manager; without one: Launch, no result, not over.
    static GameStateEnum CurrentState();
    static GameStateEnum PreviousState();
    static std::optional<GameResultEnum> ResultGame();
    static bool IsGameOver();

    void SpawnHero();
    void StartGame();
    void WinGame();
    void LoseGame();
    void GiveUp();
    void Restart();
    void OpenMenu();
    // Raise their event only when the state really changes, so the timers'
    // pause counts stay matched however often a panel asks.
    void Pause();
    void Resume();

protected:
    void OnDestroy() override;

private:
    void SetCurrentState(GameStateEnum state);
    // Result, the mode's counters, the result event and the game-over step.
    void EndGame(GameResultEnum result);
    // A game left before its end counts as lost.
    void LeaveGame();
    void GameOver();
    void SendGameOver(const std::string& result, bool withGettedStars);

    GameStateEnum currentState_ = GameStateEnum::Launch;
    GameStateEnum previousState_ = GameStateEnum::Launch;
    std::optional<GameResultEnum> resultGame_;
};

}  // namespace tarnvale
