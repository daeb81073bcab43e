#pragma once

#include <nlohmann/json_fwd.hpp>

#include "abilities/ActivePeriodAbility.h"
#include "combat/IDisplayedEffect.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

// A period of heightened stats that starts on the animation's event, with
// the cooldown running beside it, and shows an effect hanging over the hero
// while it lasts. Attacks always speed up; the kinds say which other stats
// rise and how high the effect hangs.
class RaisedEffectPeriodAbility : public ActivePeriodAbility, public IDisplayedEffect {
public:
    struct Settings : AbilityBase::Settings {
        engine::Ref<engine::ParticleEmitter> abilityEffect;
    };
    void Configure(const Settings& settings);

    [[nodiscard]] bool Run() override { return RunOnAnimationEvent(); }
    // Ends the period's look and tells the bar, even when no period ran.
    void ActiveEnd(Timer& timer) override;
    void Stop() override;

    // Faster attacks for the period.
    float GetAttackSpeed(float value) override;

    // The strip shows the period with the hawk's marksman icon and name.
    std::string EffectIconName() const override { return "effect_icon_excellent_shooter"; }
    [[nodiscard]] bool EffectIsActive() const override { return IsPeriodRunning(); }
    std::string EffectName() const override { return "DisplayedEffect_Hawk_ExcellentShooter_name"; }

    void SwitchEffect(bool isOn);
    engine::ParticleEmitter* AbilityEffect() const { return abilityEffect_.Get(); }
    engine::Transform* EffectTransform();

protected:
    virtual float EffectHeight() const = 0;
    virtual float PeriodSeconds() { return Parameters().Duration(); }
    void TakeEffect() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::ParticleEmitter> abilityEffect_;
    engine::Ref<engine::Transform> effectTransform_;
};

void to_json(nlohmann::json& j, const RaisedEffectPeriodAbility::Settings& settings);
void from_json(const nlohmann::json& j, RaisedEffectPeriodAbility::Settings& settings);

}  // namespace tarnvale
