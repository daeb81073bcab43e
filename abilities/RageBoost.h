/*
 * Answers damage and attack-speed queries with just the boost's share of the value passed in, not
 * the raised total: a damageCoef of 0.5 turns 80 into 40.
 */
#pragma once

#include <string>

#include "abilities/BoostBase.h"
#include "combat/IDisplayedEffect.h"

namespace tarnvale {

// Raises the damage and the attack speed by shares of their inner values.
class RageBoost final : public BoostBase, public IDisplayedEffect {
public:
    struct Settings : BoostBase::Settings {
        float damageCoef = 0;
        float attackSpeedCoef = 0;
    };
    void Configure(const Settings& settings) {
        // The base configures itself from its part of the settings; the copy below feeds the
        // getters, which return 0 while the coefficients keep their defaults.
        BoostBase::Configure(settings);
        settings_ = settings;
    }

    float GetDamage(float value) override { return settings_.damageCoef * value; }
    float GetAttackSpeed(float value) override { return settings_.attackSpeedCoef * value; }

    std::string EffectIconName() const override { return "effect_icon_rage"; }
    [[nodiscard]] bool EffectIsActive() const override { return true; }
    std::string EffectName() const override { return "DisplayedEffect_Rage_name"; }

private:
    Settings settings_;
};

}  // namespace tarnvale
