#pragma once

#include "platform/engine/Ref.h"
#include "units/AbilitiesParticleSystem.h"
#include "units/Hero.h"

namespace tarnvale {

// The salamander: a burning aura once its passive is learned, and previews
// of where its fire ball and meteor rain will land.
class SalamanderHero final : public Hero {
public:
    struct Settings : GamePerson::Settings {
        engine::Ref<AbilitiesParticleSystem> burningEffect;
        engine::Ref<AbilitiesParticleSystem> explosionEffect;
        engine::Ref<AbilitiesParticleSystem> fireBallPreview;
        engine::Ref<AbilitiesParticleSystem> meteorRainPreview;
    };
    void Configure(const Settings& settings) {
        GamePerson::Configure(settings);
        kind_ = settings;
    }

    HeroType Type() const override { return HeroType::Salamander; }
    void AbilitiesChanged(IAbility* ability) override;

    virtual void ExplosionAbilityEffect();
    virtual void FireBallPreview();
    virtual void MeteorRainPreview();

protected:
    void HeroStart() override;

private:
    Settings kind_;
};

}  // namespace tarnvale
