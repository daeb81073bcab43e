#pragma once

#include "abilities/AllyAbilityBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

// The partner hawk's explosive bullet, replayed at its last target: a shot
// with no damage order flies on the ability's moment.
class AllyHawkExplosiveBullet final : public AllyAbilityBase {
public:
    struct Settings : AllyAbilityBase::Settings {
        engine::TemplateRef bulletTemplate;
    };
    void Configure(const Settings& settings);

    AttackTypeEnum Type() const override { return AttackTypeEnum::First; }
    bool IsActive() override { return false; }
    // Refused without a live last target.
    bool Run() override;
    void Stop() override {}

    GamePerson* CurrentTarget() const { return currentTarget_.Get(); }

protected:
    void ActivateAbility() override;

private:
    engine::TemplateRef bulletTemplate_;
    engine::Ref<GamePerson> currentTarget_;
};

void to_json(nlohmann::json& j, const AllyHawkExplosiveBullet::Settings& settings);
void from_json(const nlohmann::json& j, AllyHawkExplosiveBullet::Settings& settings);

}  // namespace tarnvale
