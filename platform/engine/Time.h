#pragma once

namespace tarnvale::engine {

// The virtual clock of the current runtime. Each frame advances real time by
// the runtime's frame step and game time by that step times the time scale.
class Time {
public:
    // Scaled frame time; inside OnPhysicsStep, the fixed step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Game time since start-up (scaled).
    static float TimeSinceStart();
    static float RealTimeSinceStart();
    // Game time since the last scene load took effect.
    static float TimeSinceSceneLoad();
    static float TimeScale();
    // Negative values are logged and ignored.
    static void SetTimeScale(float scale);
    static int FrameCount();
    // Kept for the game to read back; the virtual clock's step is the runtime's.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static float PhysicsStep();

    static constexpr float kPhysicsStep = 0.02f;
};

}  // namespace tarnvale::engine
