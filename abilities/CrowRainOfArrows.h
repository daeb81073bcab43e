#pragma once

#include <nlohmann/json_fwd.hpp>

#include "abilities/TargetTapAbility.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

// Arrows rain on a tapped point: the visual at once, the strike on whoever
// stands in the radius a moment later.
class CrowRainOfArrows final : public TargetTapAbility {
public:
    struct Settings : AbilityBase::Settings {
        engine::TemplateRef rainTemplate;
    };
    void Configure(const Settings& settings);

    static constexpr float kStrikeDelay = 2.2f;
    // The visual hangs this far above the ground it covers.
    static constexpr float kRainHeight = 0.5f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Third; }

    void ShowRain(const engine::Vector3& point);

protected:
    [[nodiscard]] bool NeedsTargetPoint() const override { return true; }
    void TakeEffect() override;

private:
    // The strike, in game time after the delay; it dies with the ability's object.
    engine::Routine ActivateDamage(engine::Vector3 point);

    engine::TemplateRef rainTemplate_;
};

void to_json(nlohmann::json& j, const CrowRainOfArrows::Settings& settings);
void from_json(const nlohmann::json& j, CrowRainOfArrows::Settings& settings);

}  // namespace tarnvale
