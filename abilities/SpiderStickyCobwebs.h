#pragma once

#include <nlohmann/json_fwd.hpp>

#include "abilities/PassiveAbility.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

// Passive: once learned, every plain attack of the spider carries cobwebs
// that slow the enemy it strikes, if the enemy lives through the hit.
class SpiderStickyCobwebs final : public PassiveAbility {
public:
    struct Settings : AbilityBase::Settings {
        engine::TemplateRef effectTemplate;
    };
    void Configure(const Settings& settings);

    void Attack(Damage& attackInfo) override;

    std::string EffectIconName() const override { return "effect_icon_spider_sticky_cobwebs"; }
    // The C of Cobwebs is the Cyrillic Es, as the localisation key holds it.
    std::string EffectName() const override { return "DisplayedEffect_Spider_Sticky\u0421obwebs_name"; }

private:
    engine::TemplateRef effectTemplate_;
};

void to_json(nlohmann::json& j, const SpiderStickyCobwebs::Settings& settings);
void from_json(const nlohmann::json& j, SpiderStickyCobwebs::Settings& settings);

}  // namespace tarnvale
