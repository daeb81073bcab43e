#pragma once

#include <nlohmann/json_fwd.hpp>

#include "abilities/TargetTapAbility.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

class GamePerson;

// An arrow at the enemy nearest to the crow in a narrow lane along its
// facing, and a lesser arrow at every enemy around that one; with nobody in
// the lane, one arrow straight ahead.
class CrowShotTheCrow final : public TargetTapAbility {
public:
    struct Settings : AbilityBase::Settings {
        engine::TemplateRef arrowWithoutTargetTemplate;
        engine::TemplateRef arrowWithTargetTemplate;
        engine::TemplateRef additionalArrowTemplate;
    };
    void Configure(const Settings& settings);

    static constexpr float kFlightDistance = 30.0f;
    static constexpr float kSearchRange = 30.0f;
    // How far to either side of the crow's line an enemy may stand.
    static constexpr float kLaneHalfWidth = 1.0f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Second; }
    [[nodiscard]] bool Run() override;

    // The enemy chosen at the last activation, until the next Run.
    GamePerson* Target() const { return target_.Get(); }
    // The nearest live enemy within the range whose distance from the line
    // through the crow along its facing, ahead or behind, is at most the
    // lane's half-width; the earlier listed on a tie.
    GamePerson* GetTarget(float range) const;

protected:
    [[nodiscard]] bool LocksRotation() const override { return true; }
    Facing FacesTarget() const override { return Facing::Full; }
    void TakeEffect() override;

private:
    Settings shots_;
    engine::Ref<GamePerson> target_;
};

void to_json(nlohmann::json& j, const CrowShotTheCrow::Settings& settings);
void from_json(const nlohmann::json& j, CrowShotTheCrow::Settings& settings);

}  // namespace tarnvale
