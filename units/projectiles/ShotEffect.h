#pragma once

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

// A projectile for the eye only: flies to a point at a fixed speed, burns
// out and says so.
class ShotEffect : public CachedComponent {
public:
    struct Settings {
        engine::Ref<engine::ParticleEmitter> startParticle;
        engine::Ref<engine::ParticleEmitter> flyParticle;
        engine::Ref<engine::ParticleEmitter> burnParticle;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // Units per second.
    static constexpr float kSpeed = 50.0f;
    // Closer than this the effect has arrived.
    static constexpr float kArriveDistance = 0.01f;
    static constexpr float kBurnDelay = 0.1f;

    // Raised with the effect's own object once the burn is over.
    engine::Event<void(engine::GameObject&)> OnEndEffect;

    void Activate(engine::Transform& target);
    [[nodiscard]] bool IsActive() const { return isActive_; }

protected:
    void OnUpdate() override;
    void OnDestroy() override { OnEndEffect.Clear(); }

private:
    engine::Routine Burn();

    Settings settings_;
    engine::Ref<engine::Transform> target_;
    bool isActive_ = false;
};

}  // namespace tarnvale
