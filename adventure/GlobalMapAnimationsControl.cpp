/*
 * Keeps a self-renewing timer that starts one randomly chosen decoration per tick. OnStart sets
 * the timer going and subscribes to it; each tick restarts it, gathers the visible pictures and
 * leaves the one played last out of the next draw. That last choice is carried between ticks in
 * lastAnimation_.
 */
#include "adventure/GlobalMapAnimationsControl.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/Dice.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Random.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/SpriteAnimationControl.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(GlobalMapAnimationsControl::Settings, animations, intervalAnimations)
TARNVALE_REGISTER_COMPONENT(GlobalMapAnimationsControl);

Timer* GlobalMapAnimationsControl::GetTimer() {
    if (!timer_) {
        TimerManager* timers = TimerManager::Instance();
        if (timers == nullptr) {
            Console::Error("GlobalMapAnimationsControl", "Timer", "no timer manager; the decorations stay still");
            return nullptr;
        }
        timer_ = &timers->GetTimer(GetGameObject(), false);
    }
    return timer_.Get();
}

void GlobalMapAnimationsControl::StartTimer() {
    Timer* timer = GetTimer();
    if (timer == nullptr) return;
    // With an interval of 10 and a spread of 0.05 the wait falls between 10 and 10.5.
    timer->StartTimer(settings_.intervalAnimations * (1.0f + engine::Random::Range(0.0f, kIntervalSpread)));
}

void GlobalMapAnimationsControl::OnStart() {
    StartTimer();
    if (Timer* timer = GetTimer()) Listen(timer->OnTimeOutTick, [this](Timer& t) { ActivateAnimation(t); });
}

void GlobalMapAnimationsControl::ActivateAnimation(Timer& /*timer*/) {
    // Restarted before anything can return, so a tick with no visible picture does not end the
    // cycle.
    StartTimer();
    std::vector<SpriteAnimationControl*> visible;
    for (const engine::Ref<SpriteAnimationControl>& ref : settings_.animations) {
        if (SpriteAnimationControl* animation = ref.Get(); animation != nullptr && animation->IsVisible())
            visible.push_back(animation);
    }
    if (visible.empty()) return;
    std::vector<int> filter;
    // If the last picture is hidden, gone or not chosen yet, the search fails and nothing is
    // filtered. With three visible and the last one at index 1, the filter holds 1 and the draw is
    // between 0 and 2.
    const auto last = std::find(visible.begin(), visible.end(), lastAnimation_.Get());
    if (last != visible.end()) filter.push_back(static_cast<int>(last - visible.begin()));
    // The draw's upper end is exclusive: over the whole count, so the last
    // visible picture is among those drawn and two pictures take turns.
    const int index = Dice::RandomValue(0, static_cast<int>(visible.size()), filter);
    SpriteAnimationControl* chosen = visible[static_cast<std::size_t>(index)];
    lastAnimation_ = chosen;
    (void)chosen->StartAnimation(false);
}

}  // namespace tarnvale
