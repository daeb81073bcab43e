#pragma once

#include <memory>

#include "combat/DamageInfo.h"
#include "combat/DamageTypeEnum.h"
#include "combat/EffectBase.h"

namespace tarnvale {

// The status effects the units land themselves (a boss's stun and poison, a
// kind's slowdown, a boss's shield), made without the units naming the
// effect kinds: they hold each as the effect base the core knows.
namespace StatusEffects {

std::shared_ptr<EffectBase> Stun(float duration);
// A slowdown of attack and movement by the given fractions.
std::shared_ptr<EffectBase> DragonSlowdown(float duration, float attack, float movement);
// The carrier's health regeneration times the multiplier.
std::shared_ptr<EffectBase> HealthRegenerationSpeed(float duration, float multiplier);
// Absorbs up to the capacity; nullptr, logged, for a lifetime that would never end.
std::shared_ptr<EffectBase> DamageShield(float duration, int capacity);
// The full damage over the duration, one hit a second; nullptr, logged, for a
// duration that would never end.
std::shared_ptr<EffectBase> DamagePerSecond(float duration, float fullDamage, GamePerson* aggressor,
                                            std::shared_ptr<DamageProperties> properties, DamageTypeEnum type);

}  // namespace StatusEffects

}  // namespace tarnvale
