#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/flow/Timer.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"

namespace tarnvale {

// Makes the scene's timers, pauses and resumes them with the game and
// destroys them with the scene. It also owns the game speed, the only place
// that sets the engine's time scale; a pause leaves the speed alone.
class TimerManager final : public SingletonComponent<TimerManager> {
public:
    static inline engine::StaticEvent<void()> OnPause;
    static inline engine::StaticEvent<void()> OnResume;

    static constexpr std::array<float, 4> arrayTimeScales{1.0f, 1.5f, 2.0f, 2.5f};

    // A new timer on `go`, not started; real time when `ignoreTimeScale`.
    Timer& GetTimer(engine::GameObject& go, bool ignoreTimeScale);

    static void NextTimeSpeed();
    static void ResetTimeSpeed();
    static std::int32_t TimeState() { return timeScaleIndex_.Get(); }

    static void PauseAll();
    static void ResumeAll();
    // Between a pause and its resume; pauses nest as the timers' own do.
    static bool IsPaused() { return pauseDepth_.Get() > 0; }

    int TimerCount() const { return static_cast<int>(workedTimers_.size()); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void RemoveFromList(Timer& timer);

    struct WorkedTimer {
        engine::Ref<Timer> timer;
        engine::ListenHandle destroyed;  // dropped when the timer leaves the list
    };
    std::vector<WorkedTimer> workedTimers_;
    static inline engine::Static<std::int32_t> timeScaleIndex_{0};
    static inline engine::Static<std::int32_t> pauseDepth_{0};
};

}  // namespace tarnvale
