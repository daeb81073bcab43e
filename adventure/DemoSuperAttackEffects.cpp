/*
 * Plays a boss's super attack particle system when its animation raises the first custom call, and
 * stops it once its time is up. The base class runs the sequence: it asks the subclass for the
 * effect, lets it place the effect, plays it and starts a routine that stops it later. Subclasses
 * supply the emitter and, where needed, the position.
 */
#include "adventure/DemoSuperAttackEffects.h"

#include <nlohmann/json.hpp>

#include "adventure/DemoAnimation.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DemoMamontAbilityEffects::Settings, superAttackEffect, target)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DemoPoseidonAbilityEffects::Settings, superAttackEffect, target)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DemoBossAttackEffect::Settings, superAttackEffect)
TARNVALE_REGISTER_COMPONENT(DemoMamontAbilityEffects);
TARNVALE_REGISTER_COMPONENT(DemoPoseidonAbilityEffects);
TARNVALE_REGISTER_COMPONENT(DemoBossAttackEffect);

void DemoSuperAttackEffect::OnStart() {
    DemoAnimation* animation = GetComponent<DemoAnimation>();
    if (animation == nullptr) {
        Console::Error("DemoSuperAttackEffect", "OnStart()", GetGameObject().Name(), "has no showroom animation");
        return;
    }
    Listen(animation->OnCustomOneCall, [this] { ActivateEffect(); });
}

void DemoSuperAttackEffect::ActivateEffect() {
    engine::ParticleEmitter* effect = Effect();
    if (effect == nullptr) return;
    // Placed before Play(), so the particles start from the new position.
    PlaceEffect(*effect);
    effect->Play();
    Console::Log("DemoSuperAttackEffect", GetGameObject().Name(), "plays", effect->GetGameObject().Name());
    // An effect of 2 seconds is stopped after 2.1.
    StartRoutine(StopAfter(engine::Ref<engine::ParticleEmitter>(effect), effect->Duration() + kStopAfterDuration));
}

engine::Routine DemoSuperAttackEffect::StopAfter(engine::Ref<engine::ParticleEmitter> effect, float seconds) {
    co_await engine::WaitSeconds{seconds};
    // The effect is resolved again after the wait, as it may have been destroyed meanwhile.
    if (engine::ParticleEmitter* playing = effect.Get()) playing->Stop();
}

void DemoMamontAbilityEffects::PlaceEffect(engine::ParticleEmitter& effect) {
    const engine::Transform* target = settings_.target.Get();
    // Without a target the effect still plays, from wherever it stands.
    if (target == nullptr) return;
    const engine::Vector3 at = target->Position();
    // A target at (3, 1, 5) puts the effect at (3, 8, 5).
    effect.GetTransform().SetPosition({at.x, at.y + kHeightAboveTarget, at.z});
}

void DemoPoseidonAbilityEffects::PlaceEffect(engine::ParticleEmitter& effect) {
    if (const engine::Transform* target = settings_.target.Get()) effect.GetTransform().SetPosition(target->Position());
}

}  // namespace tarnvale
