/*
 * Moves an enemy ahead along its stored route each time the cooldown timer runs out. Run starts
 * the first count; StopCooldown starts the next one and calls Blink, which takes the route and the
 * next point's index from the memory of the enemy's mind, jumps and writes the index back. A hit
 * sets hitted_, which blocks both Run and further rounds until Reset clears it.
 */
#include "abilities/BlinkCast.h"

#include <cmath>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "combat/TreeMemoryKeys.h"
#include "foundation/flow/Timer.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/Enemy.h"
#include "units/ai/FSMmemory.h"
#include "units/ai/Mind.h"
#include "units/ai/Route.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BlinkCast::Settings, id, cooldown, castName, description, shortInfo,
                                                iconName, blinkDistance)
TARNVALE_REGISTER_COMPONENT(BlinkCast);

namespace {}  // namespace

void BlinkCast::Configure(const Settings& settings) {
    CastBase::Configure(settings);
    blinkDistance_ = settings.blinkDistance;
    // A timer takes no time-out of 0 or less: the cycle would never blink
    // and the enemy would never look for a target again.
    if (!(settings.cooldown > 0) || !std::isfinite(settings.cooldown)) {
        engine::ReportDataError("blink cast '" + settings.id + "': cooldown must be above 0; it never runs");
    }
    // NaN fails every comparison, so the negated form catches it together with negative distances;
    // infinity needs the second test.
    if (!(settings.blinkDistance >= 0) || !std::isfinite(settings.blinkDistance)) {
        engine::ReportDataError("blink cast '" + settings.id + "': blinkDistance must be 0 or more; it is 0");
        blinkDistance_ = 0;
    }
}

Timer* BlinkCast::CooldownTimer() { return MakeCooldownTimer(); }

bool BlinkCast::IsActive() {
    const Timer* cooldown = cooldownTimer_.Get();
    return !hitted_ && cooldown != nullptr && cooldown->IsStarted();
}

void BlinkCast::Hit(const DamageInfo& /*hitInfo*/) {
    // IsActive reads hitted_, so the stop has to come before the flag is set; the other way round
    // CastBase::Stop would be skipped.
    if (IsActive()) CastBase::Stop();
    hitted_ = true;
}

void BlinkCast::Run(GamePerson& owner) {
    if (hitted_) return;
    if (dynamic_cast<Enemy*>(&owner) == nullptr) {
        CastBase::Run(owner);  // refuses and logs
        return;
    }
    // Configure only reports a cooldown of 0 or less and keeps the value, so the refusal happens
    // here, before a timer is made.
    if (!(Cooldown() > 0)) return;
    Timer* cooldown = CooldownTimer();
    if (cooldown == nullptr) return;
    cooldown->StartTimer(Cooldown());
    CastBase::Run(owner);
}

void BlinkCast::StopCooldown(Timer& timer) {
    CastBase::StopCooldown(timer);
    // Once a hit has landed, a time-out that still arrives neither restarts the count nor moves
    // the enemy.
    if (hitted_) return;
    // Restarted before the jump and whatever its outcome, so an enemy without a route now tries
    // again after the next cooldown.
    timer.StartTimer(Cooldown());
    Blink();
}

void BlinkCast::Blink() {
    Enemy* owner = LastOwner();
    if (owner == nullptr || owner->IsDeath()) return;
    tarnvale::Mind* mind = owner->Mind();
    FSMmemory* memory = mind != nullptr ? mind->Memory() : nullptr;
    if (memory == nullptr) return;
    // An enemy off any route has nowhere to jump along.
    Route* route = memory->GetItem<Route*>(TreeMemoryKeys::kEnemyRoute);
    if (route == nullptr) return;
    int index = memory->GetItem<std::int32_t>(TreeMemoryKeys::kNextRoutePointIndex);
    // Starts as the present position, so if the route leaves it unchanged the jump leads nowhere.
    engine::Vector3 next = owner->Position();
    route->SkipPartOfRoute(owner->Position(), blinkDistance_, next, index);
    // Without this the memory would still name a point that the jump may already have passed.
    memory->SetItem(TreeMemoryKeys::kNextRoutePointIndex, static_cast<std::int32_t>(index));
    (void)owner->BlinkTo(next);
}

}  // namespace tarnvale
