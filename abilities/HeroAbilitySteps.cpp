/*
 * Holds stateless helpers that act on a hero: collider refresh, animation end, pause-aware frame
 * time, and the spawning of shots and visuals. Both shot methods share one template function that
 * takes an object from the pool and checks its kind. Shots are handed back for the caller to
 * launch, while visuals are set up and played here. A pooled object without the needed component
 * goes back to the pool before nullptr is returned.
 */
#include "abilities/HeroAbilitySteps.h"

#include "abilities/AbilityBase.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameStateEnum.h"
#include "foundation/tools/Console.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Time.h"
#include "units/AbilitiesParticleSystem.h"
#include "units/GamePerson.h"
#include "units/GamePersonAnimation.h"
#include "units/projectiles/ShotObject.h"
#include "units/projectiles/WithoutTargetBullet.h"

namespace tarnvale {

void HeroAbilitySteps::RefreshCollider(GamePerson& hero) {
    engine::Collider* collider = hero.CachedCollider();
    if (collider == nullptr) return;
    collider->SetEnabled(false);
    collider->SetEnabled(true);
}

void HeroAbilitySteps::EndAbilityAnimation(GamePerson& hero) {
    // The bridge may sit on the hero's own object or on a child; the children are searched only
    // when the first lookup finds none. With no bridge at all, nothing happens.
    GamePersonAnimation* bridge = hero.GetComponent<GamePersonAnimation>();
    if (bridge == nullptr) bridge = hero.GetGameObject().GetComponentInChildren<GamePersonAnimation>();
    if (bridge != nullptr) bridge->SetInt("abilityNumber", 0);
}

float HeroAbilitySteps::PlayedDeltaTime() {
    // A frame of 0.02 seconds counts as 0.02 in any state but Pause, where it counts as 0, so a
    // sum of these values stands still.
    return GameManager::CurrentState() == GameStateEnum::Pause ? 0.0f : engine::Time::DeltaTime();
}

namespace {

engine::GameObject* SpawnAtPivot(GamePerson& hero, const engine::TemplateRef& shotTemplate) {
    const auto templ = shotTemplate.Load();
    if (!templ) {
        Console::Error("HeroAbilitySteps", "SpawnShot()", "no projectile template at", shotTemplate.path);
        return nullptr;
    }
    const engine::Transform* pivot = hero.ShotPivot();
    // A hero without a shot pivot fires from its own position.
    return engine::ObjectPool::Spawn(templ, pivot != nullptr ? pivot->Position() : hero.GetTransform().Position());
}

template <class Shot>
Shot* SpawnOfKind(GamePerson& hero, const engine::TemplateRef& shotTemplate) {
    engine::GameObject* made = SpawnAtPivot(hero, shotTemplate);
    if (made == nullptr) return nullptr;
    // The lookup goes by the common base and the cast then checks the exact kind. A cast of null
    // gives null, so a template with no projectile and one with the wrong kind both end in the
    // branch below. The lookup yields a single projectile, so the right kind must be the one it
    // finds.
    Shot* shot = dynamic_cast<Shot*>(made->GetComponentInChildren<ShotObject>());
    if (shot == nullptr) {
        Console::Error("HeroAbilitySteps", "SpawnShot()", "template", shotTemplate.path,
                       "holds no projectile of the kind the ability flies");
        (void)engine::ObjectPool::Despawn(made);
    }
    return shot;
}

}  // namespace

ShotObject* HeroAbilitySteps::SpawnShot(GamePerson& hero, const engine::TemplateRef& shotTemplate) {
    return SpawnOfKind<ShotObject>(hero, shotTemplate);
}

WithoutTargetBullet* HeroAbilitySteps::SpawnStraightShot(GamePerson& hero, const engine::TemplateRef& shotTemplate) {
    return SpawnOfKind<WithoutTargetBullet>(hero, shotTemplate);
}

AbilitiesParticleSystem* HeroAbilitySteps::PlayAbilityVisual(AbilityBase& ability,
                                                             const engine::TemplateRef& visualTemplate,
                                                             const engine::Vector3& position) {
    const auto templ = visualTemplate.Load();
    if (!templ) {
        Console::Error("HeroAbilitySteps", "PlayAbilityVisual()", ability.Id(), "no visual template at",
                       visualTemplate.path);
        return nullptr;
    }
    engine::GameObject* made = engine::ObjectPool::Spawn(templ, position);
    // An empty result from the pool is passed on without a log entry, unlike the template errors
    // around it.
    if (made == nullptr) return nullptr;
    auto* visual = made->GetComponentInChildren<AbilitiesParticleSystem>();
    if (visual == nullptr) {
        Console::Error("HeroAbilitySteps", "PlayAbilityVisual()", "template", visualTemplate.path,
                       "holds no ability particle system");
        (void)engine::ObjectPool::Despawn(made);
        return nullptr;
    }
    // Setup comes before the time is read and before play starts, so both work on a visual already
    // fitted to this ability.
    visual->SettingUPSystem(ability);
    // A time of 2 plays with a limit of 2 seconds; 0 or less plays with no limit given, and the
    // returned pointer is then the caller's handle on the visual.
    if (visual->AutoDestroyTime() > 0) {
        visual->Play(visual->AutoDestroyTime());
    } else {
        visual->Play();
    }
    return visual;
}

}  // namespace tarnvale
