#pragma once

#include <nlohmann/json_fwd.hpp>

#include "abilities/TargetTapAbility.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

// A wide arrow shot toward a tapped point: it flies on through every enemy
// in its way and hurts each of them.
class CrowArrowOfFate final : public TargetTapAbility {
public:
    struct Settings : AbilityBase::Settings {
        engine::TemplateRef arrowTemplate;
    };
    void Configure(const Settings& settings);

    static constexpr float kFlightDistance = 30.0f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::First; }

protected:
    [[nodiscard]] bool LocksRotation() const override { return true; }
    Facing FacesTarget() const override { return Facing::Full; }
    void TakeEffect() override;

private:
    engine::TemplateRef arrowTemplate_;
};

void to_json(nlohmann::json& j, const CrowArrowOfFate::Settings& settings);
void from_json(const nlohmann::json& j, CrowArrowOfFate::Settings& settings);

}  // namespace tarnvale
