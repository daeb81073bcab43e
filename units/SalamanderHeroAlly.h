#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "units/Ally.h"

namespace tarnvale {

// The salamander partner: its explosion's effect, and the burning look once
// its passive is learned.
class SalamanderHeroAlly final : public Ally {
public:
    struct Settings : GamePerson::Settings {
        engine::Ref<engine::ParticleEmitter> burningEffect;
        engine::Ref<engine::ParticleEmitter> explosionEffect;
    };
    void Configure(const Settings& settings) {
        GamePerson::Configure(settings);
        kind_ = settings;
    }

    HeroType Type() const override { return HeroType::Salamander; }
    // A learned passive of the first priority brings its look up.
    void AbilitiesChanged(AllyAbilityBase& ability) override;

    void ExplosionAbilityEffect();

protected:
    void AllyStart() override;

private:
    Settings kind_;
};

}  // namespace tarnvale
