#pragma once

#include "abilities/AllyLastTargetAbility.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

// The partner hawk's explosive bullet, replayed at its last target: a shot
// with no damage order flies on the ability's moment.
class AllyHawkExplosiveBullet final : public AllyLastTargetAbility {
public:
    struct Settings : AllyAbilityBase::Settings {
        engine::TemplateRef bulletTemplate;
    };
    void Configure(const Settings& settings);

    AttackTypeEnum Type() const override { return AttackTypeEnum::First; }

protected:
    void ActivateAbility() override;

private:
    engine::TemplateRef bulletTemplate_;
};

void to_json(nlohmann::json& j, const AllyHawkExplosiveBullet::Settings& settings);
void from_json(const nlohmann::json& j, AllyHawkExplosiveBullet::Settings& settings);

}  // namespace tarnvale
