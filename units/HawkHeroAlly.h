#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "units/Ally.h"

namespace tarnvale {

// The hawk partner: a shooter that turns fast, with effects on its bullet
// and sharpshooting moments and the crippling-shot aura once its passive is learned.
class HawkHeroAlly final : public Ally {
public:
    struct Settings : GamePerson::Settings {
        engine::Ref<engine::ParticleEmitter> cripplingShotAura;
        engine::Ref<engine::ParticleEmitter> excellentShooterEffect;
        engine::Ref<engine::ParticleEmitter> explosiveBulletEffectt;
    };
    void Configure(const Settings& settings) {
        GamePerson::Configure(settings);
        kind_ = settings;
    }

    HeroType Type() const override { return HeroType::Hawk; }
    float RotationSpeed() override { return 20.0f; }
    // A learned passive of the first priority brings its look up.
    void AbilitiesChanged(AllyAbilityBase& ability) override;

    void ActivateExplosiveBulletEffectt();
    void ActivateExcellentShooterEffect();

protected:
    void AllyStart() override;

private:
    Settings kind_;
};

}  // namespace tarnvale
