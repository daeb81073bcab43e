/*
 * Runs a cycle of two timers: the end of the cooldown starts the invisible phase, and the end of
 * that phase starts the next cooldown. Run sets off the first cooldown, and StopCooldown and
 * ActiveEnd hand over from one phase to the other. Both check hitted_, which Hit sets, so a hit
 * breaks the cycle until Reset clears the flag.
 */
#include "abilities/InvisibleCast.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/flow/Timer.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/Enemy.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(InvisibleCast::Settings, id, cooldown, castName, description, shortInfo,
                                                iconName, duration)
TARNVALE_REGISTER_COMPONENT(InvisibleCast);

void InvisibleCast::Configure(const Settings& settings) {
    CastBase::Configure(settings);
    duration_ = settings.duration;
    // A timer takes no time-out of 0 or less: such a cast would stall in its cooldown.
    if (!(settings.cooldown > 0) || !std::isfinite(settings.cooldown)) {
        engine::ReportDataError("invisible cast '" + settings.id + "': cooldown must be above 0; it never runs");
    }
    // The negated comparison also catches NaN, for which every ordering test is false; isfinite
    // catches infinity.
    if (!(settings.duration > 0) || !std::isfinite(settings.duration)) {
        engine::ReportDataError("invisible cast '" + settings.id + "': duration must be above 0; it never runs");
    }
}

Timer* InvisibleCast::CooldownTimer() { return MakeCooldownTimer(); }

Timer* InvisibleCast::ActiveTimer() {
    // The timer is made on first use and kept, so the listener is attached once per timer and not
    // once per phase.
    if (Timer* made = activeTimer_.Get()) return made;
    Timer* timer = NewTimer("ActiveTimer()");
    if (timer == nullptr) return nullptr;
    activeTimer_ = timer;
    engine::Ref<InvisibleCast> self(this);
    Listen(timer->OnTimeOutTick, [self](Timer& ended) {
        if (InvisibleCast* cast = self.Get()) cast->ActiveEnd(ended);
    });
    return timer;
}

bool InvisibleCast::IsActive() {
    const Timer* active = activeTimer_.Get();
    return !hitted_ && active != nullptr && active->IsStarted();
}

void InvisibleCast::Hit(const DamageInfo& /*hitInfo*/) {
    // IsActive() is false as soon as hitted_ is set, so the flag must come second. Set first, it
    // would skip Stop() and leave the active timer running.
    if (IsActive()) Stop();
    hitted_ = true;
}

void InvisibleCast::Run(GamePerson& owner) {
    if (hitted_ || !CanActive() || owner.IsDeath()) return;
    if (dynamic_cast<Enemy*>(&owner) == nullptr) {
        CastBase::Run(owner);  // refuses and logs
        return;
    }
    // Configure reports bad values but still stores them, so zero, negative and NaN values are
    // turned away here before a timer starts.
    if (!(Cooldown() > 0) || !(duration_ > 0)) return;
    Timer* cooldown = CooldownTimer();
    if (cooldown == nullptr) return;
    cooldown->StartTimer(Cooldown());
    CastBase::Run(owner);
}

void InvisibleCast::Stop() {
    if (Timer* active = activeTimer_.Get()) {
        active->StopTimer();
        active->ResetTimer();
    }
    CastBase::Stop();
}

void InvisibleCast::StopCooldown(Timer& timer) {
    CastBase::StopCooldown(timer);
    if (hitted_) return;
    // With a cooldown of 8 and a duration of 3, the enemy is visible for 8 seconds, invisible for
    // 3, and so on. A hit during the cooldown keeps this phase from starting.
    if (Timer* active = ActiveTimer()) active->StartTimer(duration_);
}

void InvisibleCast::ActiveEnd(Timer& timer) {
    // The timer is cleared before the checks, so the invisible phase ends even when no new
    // cooldown follows.
    timer.StopTimer();
    timer.ResetTimer();
    Enemy* owner = LastOwner();
    if (hitted_ || !CanActive() || owner == nullptr || owner->IsDeath()) return;
    if (Timer* cooldown = CooldownTimer()) cooldown->StartTimer(Cooldown());
}

}  // namespace tarnvale
