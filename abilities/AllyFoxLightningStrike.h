#pragma once

#include "abilities/AllyAbilityBase.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

// The partner fox's lightning, replayed: on its moment the strikes bounce
// back and forth over the enemies around it, each with its hit effect.
class AllyFoxLightningStrike final : public AllyAbilityBase {
public:
    struct Settings : AllyAbilityBase::Settings {
        engine::TemplateRef hitEffectTemplate;
    };
    void Configure(const Settings& settings);

    AttackTypeEnum Type() const override { return AttackTypeEnum::Third; }
    bool IsActive() override { return false; }
    bool Run() override { return RunOnAnimationEvent(false); }
    void Stop() override {}

protected:
    void ActivateAbility() override;

private:
    engine::TemplateRef hitEffectTemplate_;
};

void to_json(nlohmann::json& j, const AllyFoxLightningStrike::Settings& settings);
void from_json(const nlohmann::json& j, AllyFoxLightningStrike::Settings& settings);

}  // namespace tarnvale
