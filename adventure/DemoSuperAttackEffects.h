#pragma once

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

class DemoAnimation;

// What the showroom's bosses share: on the first custom call their super
// attack's particle system plays for its duration and a little more.
class DemoSuperAttackEffect : public CachedComponent {
public:
    // Past the effect's own duration before it is stopped.
    static constexpr float kStopAfterDuration = 0.1f;

    void ActivateEffect();

protected:
    void OnStart() override;
    virtual engine::ParticleEmitter* Effect() const = 0;
    // Where the effect goes first; the generic boss leaves it where it stands.
    virtual void PlaceEffect(engine::ParticleEmitter& /*effect*/) {}

private:
    engine::Routine StopAfter(engine::Ref<engine::ParticleEmitter> effect, float seconds);
};

// The Mamont: the super attack falls from 7 units above its target.
class DemoMamontAbilityEffects final : public DemoSuperAttackEffect {
public:
    struct Settings {
        engine::Ref<engine::ParticleEmitter> superAttackEffect;
        engine::Ref<engine::Transform> target;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static constexpr float kHeightAboveTarget = 7.0f;

protected:
    engine::ParticleEmitter* Effect() const override { return settings_.superAttackEffect.Get(); }
    void PlaceEffect(engine::ParticleEmitter& effect) override;

private:
    Settings settings_;
};

// Poseidon: the super attack rises at its target.
class DemoPoseidonAbilityEffects final : public DemoSuperAttackEffect {
public:
    struct Settings {
        engine::Ref<engine::ParticleEmitter> superAttackEffect;
        engine::Ref<engine::Transform> target;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

protected:
    engine::ParticleEmitter* Effect() const override { return settings_.superAttackEffect.Get(); }
    void PlaceEffect(engine::ParticleEmitter& effect) override;

private:
    Settings settings_;
};

// Any other boss: the effect plays where it stands.
class DemoBossAttackEffect final : public DemoSuperAttackEffect {
public:
    struct Settings {
        engine::Ref<engine::ParticleEmitter> superAttackEffect;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

protected:
    engine::ParticleEmitter* Effect() const override { return settings_.superAttackEffect.Get(); }

private:
    Settings settings_;
};

}  // namespace tarnvale
