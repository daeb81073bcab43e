#pragma once

#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "units/HeroParticalEffect.h"

namespace tarnvale {

// The bear's ability particles: its rage also lights an aura, and the rage
// and whirlwind effects end with their abilities.
class BearParticalEffect final : public HeroParticalEffect {
public:
    struct Settings : HeroParticalEffect::Settings {
        engine::Ref<engine::ParticleEmitter> rageAura;
    };
    void Configure(const Settings& settings) {
        HeroParticalEffect::Configure(settings);
        rageAura_ = settings.rageAura;
    }

    void ActivateFirstAbility() override;
    void AbilitiesChanged(Hero& hero) override;

private:
    engine::Ref<engine::ParticleEmitter> rageAura_;
};

}  // namespace tarnvale
