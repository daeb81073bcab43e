/*
 * Declares the hawk hero, which keeps its effect settings from Configure and plays them on
 * animator events and ability changes.
 */
#pragma once

#include "platform/engine/Ref.h"
#include "units/AbilitiesParticleSystem.h"
#include "units/Hero.h"

namespace tarnvale {

// The hawk: a shooter that turns fast, with a crippling-shot aura once its
// passive is learned.
class HawkHero final : public Hero {
public:
    struct Settings : GamePerson::Settings {
        engine::Ref<AbilitiesParticleSystem> cripplingShotAura;
        engine::Ref<AbilitiesParticleSystem> excellentShooterEffect;
        engine::Ref<AbilitiesParticleSystem> explosiveBulletEffectt;
    };
    void Configure(const Settings& settings) {
        GamePerson::Configure(settings);
        // Keeps a copy of the whole settings, base fields included, though the base has already
        // taken its own.
        kind_ = settings;
    }

    HeroType Type() const override { return HeroType::Hawk; }
    // Hero::RotationTo multiplies this by the frame time: at 0.02 s a frame covers 0.4 of the
    // remaining turn.
    float RotationSpeed() override { return 20.0f; }
    void AbilitiesChanged(IAbility* ability) override;

    virtual void ActivateExcellentShooterEffect();
    virtual void ActivateExplosiveBulletEffectt();

protected:
    void HeroStart() override;

private:
    Settings kind_;
};

}  // namespace tarnvale
