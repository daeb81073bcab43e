#pragma once

#include "platform/engine/AnimationController.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "tests/support/HeroMovementRig.h"
#include "units/Hero.h"
#include "units/HeroAnimation.h"
#include "units/HeroManager.h"
#include "units/Warrior.h"

namespace tarnvale::bench {

// A lion standing in for any hero.
class BenchHero final : public Hero {
public:
    HeroType Type() const override { return HeroType::Lion; }
};

// The own hero as a level holds it: a container with the movement rig and an
// avatar with its animation and collider, a warrior that does not die, made
// current and respawned. `heroClass` is filled here and outlives the hero.
inline BenchHero& MakeBenchHero(engine::Template& heroClass, int personId = 0) {
    engine::GameObject& container = engine::GameObject::Create("HeroContainer");
    engine::GameObject& avatar = engine::GameObject::Create("Hero", &container.GetTransform());
    avatar.AddComponent<engine::AnimationController>(engine::AnimationController::Settings{"Hero"});
    BenchHero& hero = avatar.AddComponent<BenchHero>();
    avatar.AddComponent<HeroAnimation>();
    avatar.AddComponent<engine::Collider>();
    (void)test::AddHeroMovement(container, avatar);
    Warrior::Settings stats;
    stats.baseMaxHealth = 1000000;
    stats.baseDamage = 1;
    stats.baseMoveSpeed = 3;
    stats.baseAttackSpeed = 1;
    heroClass.name = "BenchHeroClass";
    heroClass.build = [stats](engine::GameObject& root) { root.AddComponent<Warrior>(stats); };
    hero.InitParameters(&heroClass);
    if (personId != 0) hero.SetPersonId(personId);
    HeroManager::SetCurrentHero(&hero);
    hero.Respawn();
    return hero;
}

}  // namespace tarnvale::bench
