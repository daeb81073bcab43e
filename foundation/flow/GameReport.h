#pragma once

#include <string>

#include "foundation/flow/GameModeEnum.h"
#include "foundation/flow/GameStateEnum.h"
#include "platform/engine/Event.h"

namespace tarnvale {

// What the profile and the analytics keep of a game. The game manager raises
// these at fixed points of its own steps, so the counts and the reports keep
// their place among its events, and it clears them with its own. They sit in
// a header of their own so the profile can listen without naming the manager.
class GameReport final {
public:
    // The result is set; raised before the session's own event.
    static inline engine::StaticEvent<void(GameResultEnum, GameModeEnum)> OnEndGame;
    // Right after GameManager::OnStartGame.
    static inline engine::StaticEvent<void()> OnReportStartGame;
    // Whole seconds of this level, cut towards zero; just before GameManager::OnGameOver.
    static inline engine::StaticEvent<void(int)> OnReportGameTime;
    // The game's end as sent: its result text, and whether the stars won go with it.
    static inline engine::StaticEvent<void(const std::string&, bool)> OnReportGameOver;
};

}  // namespace tarnvale
