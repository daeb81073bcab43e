#pragma once

#include "platform/engine/Ref.h"
#include "units/AbilitiesParticleSystem.h"
#include "units/Hero.h"

namespace tarnvale {

// The lion: a protection aura once its passive is learned, and an effect as
// each of its three abilities starts.
class LionHero final : public Hero {
public:
    struct Settings : GamePerson::Settings {
        engine::Ref<AbilitiesParticleSystem> protectionAuraEffect;
        engine::Ref<AbilitiesParticleSystem> shieldImmortalityEffect;
        engine::Ref<AbilitiesParticleSystem> roundKickEffect;
        engine::Ref<AbilitiesParticleSystem> smashingBladesEffect;
        engine::Ref<AbilitiesParticleSystem> targetSmashingBlades;
    };
    void Configure(const Settings& settings) {
        GamePerson::Configure(settings);
        kind_ = settings;
    }

    HeroType Type() const override { return HeroType::Lion; }
    void AbilitiesChanged(IAbility* ability) override;

    virtual void ShieldImmortalityAbillityEffect();
    virtual void RoundKickAbillityEffect();
    // Both blade systems take their settings from the one ability.
    virtual void SmashingBladesAbillityEffect();

protected:
    void HeroStart() override;

private:
    Settings kind_;
};

}  // namespace tarnvale
