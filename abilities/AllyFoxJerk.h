#pragma once

#include "abilities/AllyAbilityBase.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

// The partner fox's dash, replayed: on its moment the hit effect shows on
// every enemy in the strip ahead. No damage: the server deals it.
class AllyFoxJerk final : public AllyAbilityBase {
public:
    struct Settings : AllyAbilityBase::Settings {
        engine::TemplateRef hitEffectTemplate;
    };
    void Configure(const Settings& settings);

    // Enemies are looked for this much beyond the strip's depth.
    static constexpr float kSearchFactor = 1.5f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::First; }
    bool IsActive() override { return false; }
    bool Run() override { return RunOnAnimationEvent(false); }
    void Stop() override {}

protected:
    void ActivateAbility() override;

private:
    engine::TemplateRef hitEffectTemplate_;
};

void to_json(nlohmann::json& j, const AllyFoxJerk::Settings& settings);
void from_json(const nlohmann::json& j, AllyFoxJerk::Settings& settings);

}  // namespace tarnvale
