/*
 * Declares effects that raise or lower a carrier's stats for a limited time. Each class overrides
 * just the getters of the stats it touches; the duration and, for most, a single strength value
 * are handed to the timer base classes. Effects that also implement IDisplayedEffect supply an
 * icon and a name key as well. The strength is a fraction in some classes and a multiplier in
 * others, so the two can't be swapped.
 */
#pragma once

#include <string>

#include "combat/EffectByTimer.h"
#include "combat/IDisplayedEffect.h"

namespace tarnvale {

// Timed stat changes. Each delta is taken against the inner layer's value of
// that stat and counts only while the effect's timer runs.

// Move speed up by the whole part of the fraction of it.
class EffectAcceleration final : public EffectByTimerWithValue {
public:
    // Despite its name, `percentage` is a fraction: 0.25 adds a quarter, while 25 would add
    // twenty-five times the base.
    EffectAcceleration(float effectDuration, float percentage) : EffectByTimerWithValue(effectDuration, percentage) {}
    float GetMoveSpeed(float baseValue) override;
};

// Takes a positive fraction and negates it itself; unlike the dragon's slowdown, it keeps the
// fractional part.
class EffectSlowdown final : public EffectByTimerWithValue {
public:
    EffectSlowdown(float effectDuration, float percentage) : EffectByTimerWithValue(effectDuration, percentage) {}
    float GetMoveSpeed(float baseValue) override;
};

// Attack and move speed down by whole parts; same kind and duration is
// enough to take a newcomer in.
class EffectDragonSlowdown final : public EffectByTimer, public IDisplayedEffect {
public:
    // Attack comes before movement; both are floats, so swapped arguments would still compile.
    EffectDragonSlowdown(float effectDuration, float attack, float movement)
        : EffectByTimer(effectDuration), attackSpeedSlowdown(attack), movementSlowdown(movement) {}
    float GetAttackSpeed(float baseValue) override;
    float GetMoveSpeed(float baseValue) override;
    std::string EffectIconName() const override { return "effect_icon_shield_slowmotion"; }
    // Does not look at the timer: the answer stays true even after the deltas have dropped to 0.
    [[nodiscard]] bool EffectIsActive() const override { return true; }
    std::string EffectName() const override { return "DisplayedEffect_Stun_name"; }

private:
    // Positive fractions of the base; the getters apply the minus sign.
    float attackSpeedSlowdown;
    float movementSlowdown;
};

// Damage up by a fraction of the base, not rounded: 0.5 on 25 adds 12.5.
class EffectIncreaseAttack final : public EffectByTimerWithValue {
public:
    EffectIncreaseAttack(float effectDuration, float percentage) : EffectByTimerWithValue(effectDuration, percentage) {}
    float GetDamage(float baseValue) override;
};

class EffectIncreaseAttackSpeed final : public EffectByTimerWithValue {
public:
    EffectIncreaseAttackSpeed(float effectDuration, float percentage)
        : EffectByTimerWithValue(effectDuration, percentage) {}
    float GetAttackSpeed(float baseValue) override;
};

// One fraction serves both resists, each taken against its own base value.
class EffectIncreaseResist final : public EffectByTimerWithValue, public IDisplayedEffect {
public:
    EffectIncreaseResist(float effectDuration, float percentage) : EffectByTimerWithValue(effectDuration, percentage) {}
    float GetPhysicsResist(float baseValue) override;
    float GetMagicResist(float baseValue) override;
    std::string EffectIconName() const override { return "effect_icon_resist"; }
    [[nodiscard]] bool EffectIsActive() const override { return true; }
    std::string EffectName() const override { return "DisplayedEffect_IncreaseResist_name"; }
};

// Lowers the damage value GetDamage reports for the carrier: 0.25 on 40 gives -10. A fraction
// above 1 would push the sum below zero, as nothing here clamps it.
class EffectDamageReduction final : public EffectByTimerWithValue, public IDisplayedEffect {
public:
    EffectDamageReduction(float effectDuration, float percentage)
        : EffectByTimerWithValue(effectDuration, percentage) {}
    float GetDamage(float baseValue) override;
    std::string EffectIconName() const override { return "EffectDamageReduction"; }
    [[nodiscard]] bool EffectIsActive() const override { return true; }
    std::string EffectName() const override { return "DisplayedEffect_DamageReduction_name"; }
};

// Regeneration scaled by a multiplier: 1 changes nothing, 0 takes it all away.
class EffectHealthRegenerationSpeed final : public EffectByTimerWithValue {
public:
    EffectHealthRegenerationSpeed(float effectDuration, float multiplier)
        : EffectByTimerWithValue(effectDuration, multiplier) {}
    float GetHealthRegeneration(float baseValue) override;
};

// The same multiplier rule as for health, applied to mana alone.
class EffectManaRegenerationSpeed final : public EffectByTimerWithValue {
public:
    EffectManaRegenerationSpeed(float effectDuration, float multiplier)
        : EffectByTimerWithValue(effectDuration, multiplier) {}
    float GetManaRegeneration(float baseValue) override;
};

// One multiplier for health and mana together; at 2, bases of 10 and 4 gain 10 and 4.
class EffectRegenerationSpeed final : public EffectByTimerWithValue {
public:
    EffectRegenerationSpeed(float effectDuration, float multiplier)
        : EffectByTimerWithValue(effectDuration, multiplier) {}
    float GetHealthRegeneration(float baseValue) override;
    float GetManaRegeneration(float baseValue) override;
};

}  // namespace tarnvale
