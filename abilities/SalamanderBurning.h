#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "abilities/PassiveAbility.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

class GamePerson;
class Timer;

// Passive: once a second, for as long as the ability exists, every enemy
// near the living salamander burns while the ability is learned.
class SalamanderBurning final : public PassiveAbility {
public:
    struct Settings : AbilityBase::Settings {
        // May be left out: the burn and the level's burning effect stay.
        engine::TemplateRef hitEffectTemplate;
    };
    void Configure(const Settings& settings);

    static constexpr float kHitEffectLifeTime = 1.0f;

    // The base Init, then the timer starts and never ends.
    void Init(GamePerson& owner, const std::string& levelData) override;
    void Destroy() override;

    // Made on first use on the ability's own object, in game time; nullptr
    // when the scene has no timer manager.
    Timer* ActiveTimer();
    // The burn of one whole second.
    void SetDamage();
    void PlayEffect(GamePerson& target);

    std::string EffectIconName() const override { return "effect_icon_burning"; }
    std::string EffectName() const override { return "DisplayedEffect_Salamander_Burning_name"; }

private:
    engine::TemplateRef hitEffectTemplate_;
    engine::Ref<Timer> activeTimer_;
};

void to_json(nlohmann::json& j, const SalamanderBurning::Settings& settings);
void from_json(const nlohmann::json& j, SalamanderBurning::Settings& settings);

}  // namespace tarnvale
