#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "units/Ally.h"

namespace tarnvale {

// The lion partner: an effect on each ability moment, and the protection
// aura once its passive is learned.
class LionHeroAlly final : public Ally {
public:
    struct Settings : GamePerson::Settings {
        engine::Ref<engine::GameObject> protectionAuraEffect;
        engine::Ref<engine::ParticleEmitter> shieldImmortalityEffect;
        engine::Ref<engine::ParticleEmitter> roundKickEffect;
        engine::Ref<engine::ParticleEmitter> smashingBladesEffect;
    };
    void Configure(const Settings& settings) {
        GamePerson::Configure(settings);
        kind_ = settings;
    }

    HeroType Type() const override { return HeroType::Lion; }
    // A learned passive of the first priority brings its look up.
    void AbilitiesChanged(AllyAbilityBase& ability) override;

    void ShieldImmortalityAbillityEffect();
    void RoundKickAbillityEffect();
    void SmashingBladesAbillityEffect();

protected:
    void AllyStart() override;

private:
    Settings kind_;
};

}  // namespace tarnvale
