#pragma once

#include "platform/engine/Ref.h"
#include "units/AbilitiesParticleSystem.h"
#include "units/Hero.h"

namespace tarnvale {

// The fox. Its fast-attack aura shows once the passive ability is learned;
// its ability effects end with it.
class FoxHero final : public Hero {
public:
    struct Settings : GamePerson::Settings {
        engine::Ref<AbilitiesParticleSystem> fastAttackEffect;
        engine::Ref<AbilitiesParticleSystem> jerkEffect;
        engine::Ref<AbilitiesParticleSystem> backstabEffect;
        engine::Ref<AbilitiesParticleSystem> lightningStrikeEffect;
    };
    void Configure(const Settings& settings) {
        GamePerson::Configure(settings);
        kind_ = settings;
    }

    HeroType Type() const override { return HeroType::Fox; }
    void Death() override;
    void AbilitiesChanged(IAbility* ability) override;

    virtual void FastAttackAbillityEffect();
    virtual void BackstabAbillityEffect();
    virtual void LightningStrikeAbillityEffect();

protected:
    void HeroStart() override;

private:
    Settings kind_;
};

}  // namespace tarnvale
