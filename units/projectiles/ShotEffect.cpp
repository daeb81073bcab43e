/*
 * Flies a particle effect to a target and burns it out there. Activate sets the target and starts
 * the flight, OnUpdate moves the effect each frame, and on arrival Burn waits for the particles
 * before raising OnEndEffect.
 */
#include "units/projectiles/ShotEffect.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ShotEffect::Settings, startParticle, flyParticle, burnParticle)
TARNVALE_REGISTER_COMPONENT(ShotEffect);

void ShotEffect::Activate(engine::Transform& target) {
    target_ = &target;
    isActive_ = true;
    if (engine::ParticleEmitter* fly = settings_.flyParticle.Get()) fly->Play();
    if (engine::ParticleEmitter* start = settings_.startParticle.Get()) start->Play();
}

void ShotEffect::OnUpdate() {
    if (!isActive_) return;
    const engine::Transform* target = target_.Get();
    // A target that went away ends the flight where the effect is.
    const engine::Vector3 aim = target != nullptr ? target->Position() : Position();
    const float distance = glm::distance(Position(), aim);
    if (distance > kArriveDistance) {
        // At 50 units per second a frame of 0.02 covers 1 unit: 4 units away the factor is 0.25.
        // At 0.5 units it is capped at 1, which lands on the aim instead of passing it.
        const float factor = std::min(1.0f, engine::Time::DeltaTime() * kSpeed / distance);
        SetPosition(Position() + (aim - Position()) * factor);
        return;
    }
    // Cleared first, so later updates cannot start a second burn.
    isActive_ = false;
    StartRoutine(Burn());
}

engine::Routine ShotEffect::Burn() {
    if (engine::ParticleEmitter* fly = settings_.flyParticle.Get()) fly->Stop();
    engine::ParticleEmitter* burn = settings_.burnParticle.Get();
    float wait = kBurnDelay;
    if (burn != nullptr) {
        burn->Play();
        wait += burn->Duration();
    }
    co_await engine::WaitSeconds{wait};
    ActionExtension::SafeInvoke(OnEndEffect, GetGameObject());
}

}  // namespace tarnvale
