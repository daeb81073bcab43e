#pragma once

#include "abilities/AllyLastTargetAbility.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

// The partner hawk's volley, replayed: one shot on each of the ability's
// moments, one per damage factor of NUMBER_SHOT_DAMAGE_COEF; a fallen target
// is replaced by the first enemy ahead within the attack range.
class AllyHawkQuadShot final : public AllyLastTargetAbility {
public:
    struct Settings : AllyAbilityBase::Settings {
        engine::TemplateRef bulletTemplate;
    };
    void Configure(const Settings& settings);

    AttackTypeEnum Type() const override { return AttackTypeEnum::Second; }
    // The base run, the shots counted afresh.
    [[nodiscard]] bool Run() override;

    int ShotNumber() const { return shotNumber_; }

protected:
    void ActivateAbility() override;

private:
    engine::TemplateRef bulletTemplate_;
    int shotNumber_ = 0;
};

void to_json(nlohmann::json& j, const AllyHawkQuadShot::Settings& settings);
void from_json(const nlohmann::json& j, AllyHawkQuadShot::Settings& settings);

}  // namespace tarnvale
