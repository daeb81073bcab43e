/*
 * Turns a showroom hero's animation events into ability effects and projectiles. At start the
 * shared base binds the three effect events to the particle systems from its settings, then
 * BindKind lets the hawk and the salamander bind call events to their own shots. Shots go through
 * DemoShotObject::Fire, with the unit's own GamePerson as aggressor and the configured target; the
 * meteor rain is spawned from the pool here instead. Effect and call events are separate, so an
 * ability's particles and its shot each follow their own moment in the animation.
 */
#include "adventure/DemoHeroAbilityEffects.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "adventure/DemoAnimation.h"
#include "adventure/DemoShotObject.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "presentation/MeteorRainGamePlayEffect.h"
#include "units/GamePerson.h"

namespace tarnvale {

// Each kind's list names the three inherited ability fields again, because the macro converts only
// the members it is given.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DemoHeroAbilityEffects::Settings, firstAbility, secondAbility,
                                                thirdAbility)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DemoHawkAbilityEffects::Settings, firstAbility, secondAbility,
                                                thirdAbility, bulletTemplate, explosiveBulletTemplate, shotPivot,
                                                target)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DemoSalamanderAbilityEffects::Settings, firstAbility, secondAbility,
                                                thirdAbility, fireBallTemplate, shotPivot, target, meteorsTempalte)
TARNVALE_REGISTER_COMPONENT(DemoHeroAbilityEffects);
TARNVALE_REGISTER_COMPONENT(DemoHawkAbilityEffects);
TARNVALE_REGISTER_COMPONENT(DemoSalamanderAbilityEffects);

// The reference is filled on first use and looked up again whenever it is empty.
DemoAnimation* DemoHeroAbilityEffects::Animation() {
    if (!gamePersonAnimation_) gamePersonAnimation_ = GetComponent<DemoAnimation>();
    return gamePersonAnimation_.Get();
}

void DemoHeroAbilityEffects::ActivateEffect(engine::ParticleEmitter* effect) {
    // An ability left without a particle system resolves to null and is skipped without a log
    // line.
    if (effect == nullptr) return;
    effect->Play();
    Console::Log("DemoHeroAbilityEffects", GetGameObject().Name(), "plays", effect->GetGameObject().Name());
}

void DemoHeroAbilityEffects::OnStart() {
    DemoAnimation* animation = Animation();
    if (animation == nullptr) {
        Console::Error("DemoHeroAbilityEffects", "OnStart()", GetGameObject().Name(), "has no showroom animation");
        return;
    }
    // Each lambda resolves its reference when the event fires, not at binding, so no raw emitter
    // pointer is held between events.
    Listen(animation->OnCustomOneCallEffect, [this] { ActivateEffect(settings_.firstAbility.Get()); });
    Listen(animation->OnCustomTwoCallEffect, [this] { ActivateEffect(settings_.secondAbility.Get()); });
    Listen(animation->OnCustomThreeCallEffect, [this] { ActivateEffect(settings_.thirdAbility.Get()); });
    BindKind(*animation);
}

// The third call event is left unbound, so the hawk's third ability has only its particle system.
void DemoHawkAbilityEffects::BindKind(DemoAnimation& animation) {
    Listen(animation.OnCustomOneCall, [this] { ExplosiveShot(); });
    Listen(animation.OnCustomTwoCall, [this] { Shot(); });
}

void DemoHawkAbilityEffects::ExplosiveShot() {
    (void)DemoShotObject::Fire(hawk_.explosiveBulletTemplate, hawk_.shotPivot.Get(), GetComponent<GamePerson>(),
                               hawk_.target.Get());
}

void DemoHawkAbilityEffects::Shot() {
    (void)DemoShotObject::Fire(hawk_.bulletTemplate, hawk_.shotPivot.Get(), GetComponent<GamePerson>(),
                               hawk_.target.Get());
}

// The second call event is left unbound: that ability has only its particle system.
void DemoSalamanderAbilityEffects::BindKind(DemoAnimation& animation) {
    Listen(animation.OnCustomOneCall, [this] { FireBall(); });
    Listen(animation.OnCustomThreeCall, [this] { MeteorRain(); });
}

void DemoSalamanderAbilityEffects::FireBall() {
    (void)DemoShotObject::Fire(salamander_.fireBallTemplate, salamander_.shotPivot.Get(), GetComponent<GamePerson>(),
                               salamander_.target.Get());
}

void DemoSalamanderAbilityEffects::MeteorRain() {
    const std::shared_ptr<const engine::Template> templ = salamander_.meteorsTempalte.Load();
    const GamePerson* target = salamander_.target.Get();
    // Both are checked before the spawn, so a missing one leaves the pool untouched.
    if (!templ || target == nullptr) {
        Console::Error("DemoSalamanderAbilityEffects", "MeteorRain()", "the meteor rain",
                       salamander_.meteorsTempalte.path, "needs its template and its target");
        return;
    }
    // Straight down on the target: the rain is never turned.
    engine::GameObject* rain =
        engine::ObjectPool::Spawn(templ, target->GetTransform().Position(), engine::Quaternion(1, 0, 0, 0));
    MeteorRainGamePlayEffect* effect = rain != nullptr ? rain->GetComponent<MeteorRainGamePlayEffect>() : nullptr;
    if (effect == nullptr) {
        Console::Error("DemoSalamanderAbilityEffects", "MeteorRain()", "the template", salamander_.meteorsTempalte.path,
                       "holds no meteor rain");
        return;
    }
    Console::Log("DemoSalamanderAbilityEffects", "drops a meteor rain on", target->GetGameObject().Name());
    effect->ActivateEffect();
}

}  // namespace tarnvale
