/*
 * Counts the uses of a trouble and gives the timed kinds their shared timer handling. A timed kind
 * passes the timer from KeepTimer to UseWithTimer, which checks availability, starts it and then
 * makes the plain use. The time-out handler set in KeepTimer stops that timer and reports the end
 * to the kind.
 */
#include "online/TroubleBase.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(TroubleBase::Settings, troubleName, troubleDescription, iconName, id, group, maxUseTimes,
                     delayBetweenUse, storeItemId)
TARNVALE_REGISTER_COMPONENT(TroubleBase);

bool TroubleBase::TryUse() {
    Use();
    return true;
}

void TroubleBase::Use() {
    // Counted before the event, so a listener already sees this use: with maxUseTimes 2, the
    // second use raises it with UseCount() 2 and IsAvailableToUse() false.
    ++useCount_;
    ActionExtension::SafeInvoke(OnTroubleActivated, *this);
}

bool TroubleBase::UseWithTimer(Timer* timer, float seconds) {
    if (!IsAvailableToUse() || timer == nullptr) return false;
    timer->StartTimer(seconds);
    // Qualified on purpose: a virtual call would reach the kind's own TryUse and come back here
    // instead of counting the use.
    return TroubleBase::TryUse();
}

Timer* TroubleBase::KeepTimer(engine::Ref<Timer>& kept, engine::Event<void(float)> Timer::*tickEvent,
                              std::function<void(float)> tick, std::function<void()> ended) {
    // A live timer keeps its first bindings; the callbacks passed in this time go unused.
    if (Timer* made = kept.Get()) return made;
    TimerManager* timers = TimerManager::ExistingInstance();
    if (timers == nullptr) {
        Console::Error("TroubleBase", "Timer", Id(), "no timer manager in the scene; the trouble cannot run");
        return nullptr;
    }
    Timer& timer = timers->GetTimer(GetGameObject(), false);
    kept = &timer;
    // A remade timer replaces the bindings of the one destroyed.
    Drop(timeOut_);
    // The trouble has one pair of handles, so it can keep just one timer this way.
    Drop(tick_);
    timeOut_ = Listen(timer.OnTimeOutTick, [ended = std::move(ended)](Timer& over) {
        // Stopped before `ended` runs, so its listeners find IsRunning false.
        StopAndClear(over);
        ended();
    });
    tick_ = Listen(timer.*tickEvent, std::move(tick));
    return &timer;
}

bool TroubleBase::IsRunning(const engine::Ref<Timer>& timer) {
    const Timer* live = timer.Get();
    return live != nullptr && live->IsStarted();
}

void TroubleBase::StopAndClear(Timer& timer) {
    timer.StopTimer();
    timer.ResetTimeOut();
}

}  // namespace tarnvale
