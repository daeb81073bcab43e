#pragma once

#include "platform/engine/Time.h"

namespace tarnvale {

// The clock gameplay timers count on (effect lifetimes, gameplay effect
// marks): the game's scaled frame time, standing still while the game is
// paused. The pause belongs to the game's flow above the combat core, which
// answers this one question; it is set once at start-up.
class GameClock {
public:
    static void SetPausedQuery(bool (*query)()) { pausedQuery_ = query; }
    [[nodiscard]] static bool IsPaused() { return pausedQuery_ != nullptr && pausedQuery_(); }
    // This frame's step of game time; 0 while paused.
    static float FrameStep() { return IsPaused() ? 0.0f : engine::Time::DeltaTime(); }

private:
    static inline bool (*pausedQuery_)() = nullptr;
};

}  // namespace tarnvale
