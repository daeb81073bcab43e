#include "foundation/flow/TimerManager.h"

#include <algorithm>

#include "foundation/flow/GameManager.h"
#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(TimerManager);

Timer& TimerManager::GetTimer(engine::GameObject& go, bool ignoreTimeScale) {
    Timer& timer = go.AddComponent<Timer>();
    timer.SetUseRealTime(ignoreTimeScale);
    // Only while this manager lives: a timer that outlives it reports to nobody.
    engine::ListenHandle destroyed =
        Listen(timer.OnDestroyTimer, [this](Timer& destroyedTimer) { RemoveFromList(destroyedTimer); });
    workedTimers_.push_back({engine::Ref<Timer>(&timer), destroyed});
    return timer;
}

void TimerManager::NextTimeSpeed() {
    std::int32_t index = timeScaleIndex_.Get() + 1;
    if (index >= static_cast<std::int32_t>(arrayTimeScales.size())) index = 0;
    timeScaleIndex_ = index;
    engine::Time::SetTimeScale(arrayTimeScales[static_cast<std::size_t>(index)]);
}

void TimerManager::ResetTimeSpeed() {
    timeScaleIndex_ = 0;
    engine::Time::SetTimeScale(arrayTimeScales[0]);
}

void TimerManager::PauseAll() {
    pauseDepth_ = pauseDepth_.Get() + 1;
    ActionExtension::SafeInvoke(OnPause);
}

void TimerManager::ResumeAll() {
    pauseDepth_ = std::max(0, pauseDepth_.Get() - 1);
    ActionExtension::SafeInvoke(OnResume);
}

void TimerManager::OnStart() {
    ResetTimeSpeed();
    Listen(GameManager::OnPauseGame, [] { PauseAll(); });
    Listen(GameManager::OnResumeGame, [] { ResumeAll(); });
}

void TimerManager::OnDestroy() {
    ResumeAll();
    // However deep the pause was, it ends with the level's timers: the next
    // level's game clock must not start frozen.
    pauseDepth_ = 0;
    // Deferred: the timers go at the end of the frame, after this manager's
    // subscriptions, so none of them calls back into it.
    for (const WorkedTimer& worked : workedTimers_) {
        if (Timer* timer = worked.timer.Get()) engine::Destroy(timer);
    }
    workedTimers_.clear();
    OnPause.Clear();
    OnResume.Clear();
}

void TimerManager::RemoveFromList(Timer& timer) {
    // Timers gone without their destroy handler leave with it, so the list
    // and the subscriptions do not grow through a level.
    std::erase_if(workedTimers_, [this, &timer](WorkedTimer& worked) {
        if (worked.timer && worked.timer.Get() != &timer) return false;
        Drop(worked.destroyed);
        return true;
    });
}

}  // namespace tarnvale
