#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "units/Ally.h"

namespace tarnvale {

// The fox partner: an effect on each ability moment, and the fast-attack
// look once its passive is learned.
class FoxHeroAlly final : public Ally {
public:
    struct Settings : GamePerson::Settings {
        engine::Ref<engine::ParticleEmitter> fastAttackEffect;
        engine::Ref<engine::ParticleEmitter> jerkEffect;
        engine::Ref<engine::ParticleEmitter> backstabEffect;
        engine::Ref<engine::ParticleEmitter> lightningStrikeEffect;
    };
    void Configure(const Settings& settings) {
        GamePerson::Configure(settings);
        kind_ = settings;
    }

    HeroType Type() const override { return HeroType::Fox; }
    // A learned passive of the first priority brings its look up.
    void AbilitiesChanged(AllyAbilityBase& ability) override;

    void FastAttackAbillityEffect();
    void BackstabAbillityEffect();
    void LightningStrikeAbillityEffect();

protected:
    void AllyStart() override;

private:
    Settings kind_;
};

}  // namespace tarnvale
