#pragma once

#include <nlohmann/json_fwd.hpp>

#include "abilities/TargetTapAbility.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

class DamageInfo;

// A fire ball flung at a tapped point: it bursts around the first enemy it
// meets, dodged or not, and fizzles out at the point if it meets none.
class SalamanderFireball final : public TargetTapAbility {
public:
    struct Settings : AbilityBase::Settings {
        engine::TemplateRef fireBallTemplate;
    };
    void Configure(const Settings& settings);

    // Only until the end point takes over.
    static constexpr float kFlightDistance = 30.0f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::First; }

    // The ball's order reached the enemy it hit: the burst around that one.
    void Explosion(const DamageInfo& damageInfo, float actualDamageAmount);

protected:
    bool LocksRotation() const override { return true; }
    Facing FacesTarget() const override { return Facing::Full; }
    void TakeEffect() override;

private:
    engine::TemplateRef fireBallTemplate_;
};

void to_json(nlohmann::json& j, const SalamanderFireball::Settings& settings);
void from_json(const nlohmann::json& j, SalamanderFireball::Settings& settings);

}  // namespace tarnvale
