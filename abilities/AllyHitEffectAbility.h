#pragma once

#include <nlohmann/json_fwd.hpp>

#include "abilities/AllyAbilityBase.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

// An ally ability that takes effect on its animation's moment and shows the
// hit effect of its settings on the enemies it reaches.
class AllyHitEffectAbility : public AllyAbilityBase {
public:
    struct Settings : AllyAbilityBase::Settings {
        engine::TemplateRef hitEffectTemplate;
    };
    void Configure(const Settings& settings);

    [[nodiscard]] bool IsActive() override { return false; }
    bool Run() override { return RunOnAnimationEvent(false); }
    void Stop() override {}

protected:
    const engine::TemplateRef& HitEffectTemplate() const { return hitEffectTemplate_; }

private:
    engine::TemplateRef hitEffectTemplate_;
};

void to_json(nlohmann::json& j, const AllyHitEffectAbility::Settings& settings);
void from_json(const nlohmann::json& j, AllyHitEffectAbility::Settings& settings);

}  // namespace tarnvale
