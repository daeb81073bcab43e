#pragma once

#include <nlohmann/json_fwd.hpp>

#include "abilities/PassiveAbility.h"

namespace tarnvale {

// Passive: once learned, every plain shot of the hawk that lands poisons
// and slows the enemy it hit for a while.
class HawkCripplingShot final : public PassiveAbility {
public:
    struct Settings : AbilityBase::Settings {
        float duration = 5;
    };
    void Configure(const Settings& settings);

    void Attack(Damage& attackInfo) override;
    // The landed order's callback: the poison and the slowdown go on its target.
    void SetEffects(const DamageInfo& damageInfo, float actualDamageAmount);

    float Duration() const { return duration_; }

    std::string EffectIconName() const override { return "effect_icon_crippling_shot"; }
    std::string EffectName() const override { return "DisplayedEffect_Hawk_CripplingShot_name"; }

private:
    float duration_ = 5;
};

void to_json(nlohmann::json& j, const HawkCripplingShot::Settings& settings);
void from_json(const nlohmann::json& j, HawkCripplingShot::Settings& settings);

}  // namespace tarnvale
