#pragma once

#include <nlohmann/json_fwd.hpp>

#include "abilities/TargetTapAbility.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

// A bullet shot straight at a tapped point: it stops in the first enemy it
// meets and bursts there, striking the enemies around that one.
class HawkExplosiveBullet final : public TargetTapAbility {
public:
    struct Settings : AbilityBase::Settings {
        engine::TemplateRef bulletTemplate;
    };
    void Configure(const Settings& settings);

    // How far the bullet flies.
    static constexpr float kFlightDistance = 30.0f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::First; }
    // The landed bullet's callback.
    void Explosion(const DamageInfo& damageInfo, float actualDamageAmount);

protected:
    bool LocksRotation() const override { return true; }
    Facing FacesTarget() const override { return Facing::Full; }
    bool CancelsInAnyState() const override { return true; }
    void TakeEffect() override;

private:
    engine::TemplateRef bulletTemplate_;
};

void to_json(nlohmann::json& j, const HawkExplosiveBullet::Settings& settings);
void from_json(const nlohmann::json& j, HawkExplosiveBullet::Settings& settings);

}  // namespace tarnvale
