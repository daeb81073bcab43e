#pragma once

#include "abilities/AllyAbilityBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

// The partner hawk's volley, replayed: one shot on each of the ability's
// moments, one per damage factor of NUMBER_SHOT_DAMAGE_COEF; a fallen target
// is replaced by the first enemy ahead within the attack range.
class AllyHawkQuadShot final : public AllyAbilityBase {
public:
    struct Settings : AllyAbilityBase::Settings {
        engine::TemplateRef bulletTemplate;
    };
    void Configure(const Settings& settings);

    AttackTypeEnum Type() const override { return AttackTypeEnum::Second; }
    bool IsActive() override { return false; }
    // Refused without a live last target.
    bool Run() override;
    void Stop() override {}

    int ShotNumber() const { return shotNumber_; }
    GamePerson* CurrentTarget() const { return currentTarget_.Get(); }

protected:
    void ActivateAbility() override;

private:
    engine::TemplateRef bulletTemplate_;
    int shotNumber_ = 0;
    engine::Ref<GamePerson> currentTarget_;
};

void to_json(nlohmann::json& j, const AllyHawkQuadShot::Settings& settings);
void from_json(const nlohmann::json& j, AllyHawkQuadShot::Settings& settings);

}  // namespace tarnvale
