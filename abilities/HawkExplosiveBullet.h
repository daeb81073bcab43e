#pragma once

#include <nlohmann/json_fwd.hpp>

#include "abilities/TappedBurstShot.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

// A bullet shot straight at a tapped point: it stops in the first enemy it
// meets and bursts there, striking the enemies around that one.
class HawkExplosiveBullet final : public TappedBurstShot {
public:
    struct Settings : AbilityBase::Settings {
        engine::TemplateRef bulletTemplate;
    };
    void Configure(const Settings& settings);

protected:
    [[nodiscard]] bool CancelsInAnyState() const override { return true; }
    void TakeEffect() override;
    float BurstDamageCoef() override { return Parameters().DamageCoef(); }

private:
    engine::TemplateRef bulletTemplate_;
};

void to_json(nlohmann::json& j, const HawkExplosiveBullet::Settings& settings);
void from_json(const nlohmann::json& j, HawkExplosiveBullet::Settings& settings);

}  // namespace tarnvale
