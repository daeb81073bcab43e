#pragma once

#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "units/HeroParticalEffect.h"

namespace tarnvale {

// The snake's ability particles: a moment after the first ability's effect
// an invisibility icon shows, and it goes when the ability ends.
class SnakeParticalEffect final : public HeroParticalEffect {
public:
    static constexpr float kIconDelay = 0.7f;

    struct Settings : HeroParticalEffect::Settings {
        engine::Ref<engine::ParticleEmitter> invisibleIcon;
    };
    void Configure(const Settings& settings) {
        HeroParticalEffect::Configure(settings);
        invisibleIcon_ = settings.invisibleIcon;
    }

    void ActivateFirstAbility() override;
    void AbilitiesChanged(Hero& hero) override;

private:
    engine::Routine DelayInvisibleIcon();

    engine::Ref<engine::ParticleEmitter> invisibleIcon_;
};

}  // namespace tarnvale
