/*
 * Answers stat queries with just the boost's share of the value passed in, not with the raised
 * total: a coefficient of 0.5 turns 0.2 into 0.1.
 */
#pragma once

#include <string>

#include "abilities/BoostBase.h"
#include "combat/IDisplayedEffect.h"

namespace tarnvale {

// Raises the dodge chance and the critical damage by shares of their inner values.
class LuckBoost final : public BoostBase, public IDisplayedEffect {
public:
    struct Settings : BoostBase::Settings {
        float dodgeChanceCoef = 0;
        float criticalDamageChanceCoef = 0;
    };
    void Configure(const Settings& settings) {
        // The base configures itself from its part of the settings; the copy below feeds the
        // getters, which return 0 while the coefficients keep their defaults.
        BoostBase::Configure(settings);
        settings_ = settings;
    }

    float GetDodgeChance(float value) override { return settings_.dodgeChanceCoef * value; }
    float GetCriticalDamageChance(float value) override { return settings_.criticalDamageChanceCoef * value; }

    std::string EffectIconName() const override { return "effect_icon_luck"; }
    [[nodiscard]] bool EffectIsActive() const override { return true; }
    std::string EffectName() const override { return "DisplayedEffect_Luck_name"; }

private:
    Settings settings_;
};

}  // namespace tarnvale
