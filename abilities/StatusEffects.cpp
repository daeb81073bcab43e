/*
 * Builds concrete effects and hands them back as the common base, which keeps the concrete effect
 * headers out of the callers' includes. Nothing is applied here; the caller attaches the result to
 * a unit.
 */
#include "abilities/StatusEffects.h"

#include <utility>

#include "abilities/ControlEffects.h"
#include "abilities/EffectDamagePerSecond.h"
#include "abilities/EffectDamageShield.h"
#include "abilities/StatChangingEffects.h"

namespace tarnvale::StatusEffects {

std::shared_ptr<EffectBase> Stun(float duration) { return std::make_shared<EffectStun>(duration); }

std::shared_ptr<EffectBase> DragonSlowdown(float duration, float attack, float movement) {
    return std::make_shared<EffectDragonSlowdown>(duration, attack, movement);
}

std::shared_ptr<EffectBase> HealthRegenerationSpeed(float duration, float multiplier) {
    return std::make_shared<EffectHealthRegenerationSpeed>(duration, multiplier);
}

// Goes through Create, not make_shared, because the shield can be refused; callers must check for
// nullptr before using it.
std::shared_ptr<EffectBase> DamageShield(float duration, int capacity) {
    return EffectDamageShield::Create(duration, capacity);
}

std::shared_ptr<EffectBase> DamagePerSecond(float duration, float fullDamage, GamePerson* aggressor,
                                            std::shared_ptr<DamageProperties> properties, DamageTypeEnum type) {
    // The shared properties are moved on, so this call keeps no reference of its own.
    return EffectDamagePerSecond::Create(duration, fullDamage, aggressor, std::move(properties), type);
}

}  // namespace tarnvale::StatusEffects
