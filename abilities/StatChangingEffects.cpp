/*
 * Works out the stat deltas of the timed effects. Each getter returns an amount to add to the base
 * value, not the new stat, and 0 once the timer no longer runs. Some deltas are cut to whole
 * numbers and others keep their fraction.
 */
#include "abilities/StatChangingEffects.h"

#include <cmath>

namespace tarnvale {
namespace {

// Cuts towards zero on both sides: 2.5 becomes 2 and -2.5 becomes -2.
float WholePart(float x) { return std::trunc(x); }

}  // namespace

float EffectAcceleration::GetMoveSpeed(float baseValue) { return IsRunning() ? WholePart(value * baseValue) : 0.0f; }

float EffectSlowdown::GetMoveSpeed(float baseValue) { return IsRunning() ? -(value * baseValue) : 0.0f; }

float EffectDragonSlowdown::GetAttackSpeed(float baseValue) {
    // The cut comes before the sign, so the slowdown never exceeds its fraction: 0.25 of 90 is
    // 22.5 and gives -22.
    return IsRunning() ? -WholePart(attackSpeedSlowdown * baseValue) : 0.0f;
}

float EffectDragonSlowdown::GetMoveSpeed(float baseValue) {
    return IsRunning() ? -WholePart(movementSlowdown * baseValue) : 0.0f;
}

float EffectIncreaseAttack::GetDamage(float baseValue) { return IsRunning() ? value * baseValue : 0.0f; }

float EffectIncreaseAttackSpeed::GetAttackSpeed(float baseValue) { return IsRunning() ? value * baseValue : 0.0f; }

float EffectIncreaseResist::GetPhysicsResist(float baseValue) { return IsRunning() ? value * baseValue : 0.0f; }

float EffectIncreaseResist::GetMagicResist(float baseValue) { return IsRunning() ? value * baseValue : 0.0f; }

float EffectDamageReduction::GetDamage(float baseValue) { return IsRunning() ? -(value * baseValue) : 0.0f; }

float EffectHealthRegenerationSpeed::GetHealthRegeneration(float baseValue) {
    // A multiplier turned into a delta: on a base of 10, 1.5 gives +5, 1 gives 0 and 0 gives -10.
    return IsRunning() ? (value - 1.0f) * baseValue : 0.0f;
}

float EffectManaRegenerationSpeed::GetManaRegeneration(float baseValue) {
    return IsRunning() ? (value - 1.0f) * baseValue : 0.0f;
}

float EffectRegenerationSpeed::GetHealthRegeneration(float baseValue) {
    return IsRunning() ? (value - 1.0f) * baseValue : 0.0f;
}

float EffectRegenerationSpeed::GetManaRegeneration(float baseValue) {
    return IsRunning() ? (value - 1.0f) * baseValue : 0.0f;
}

}  // namespace tarnvale
