#pragma once

#include <string>
#include <vector>

#include "combat/AttackManager.h"
#include "foundation/flow/TimerManager.h"
#include "items/ThingBase.h"
#include "items/ThingsManager.h"
#include "platform/engine/AnimationController.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Rigidbody.h"
#include "platform/nav/DynamicObstacle.h"
#include "platform/nav/GridLayout.h"
#include "platform/nav/NavGrid.h"
#include "platform/nav/NavigationUnit.h"
#include "platform/nav/PathSteering.h"
#include "platform/nav/SteerableUnit.h"
#include "presentation/InputManager.h"
#include "profile/PlayersManager.h"
#include "tests/support/HeroMovementRig.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestHero.h"
#include "tests/units/GamePersonTestSupport.h"
#include "units/HeroAnimation.h"
#include "units/Sensor.h"
#include "units/ai/Mind.h"
#include "units/movement/HeroMovementAgent.h"
#include "units/movement/OneSpeed.h"

namespace tarnvale::test {

// A thing whose strength and intelligence deltas the test sets.
class StatThing final : public ThingBase {
public:
    float strength = 0;
    float intelligence = 0;
    float GetStrength(float) override { return strength; }
    float GetIntelligence(float) override { return intelligence; }
};

// A thing template made in code, registered under the things' folder.
inline void RegisterThing(const ThingBase::Settings& settings, float strength = 0) {
    engine::Template templ;
    templ.name = settings.thingId;
    templ.build = [settings, strength](engine::GameObject& root) {
        root.AddComponent<StatThing>(settings).strength = strength;
    };
    engine::Resources::RegisterTemplate(std::string(ThingsManager::kThingsFolder) + settings.thingId, templ);
}

// The layer the enemies stand on in these tests.
inline constexpr int kEnemyLayer = 9;

// A level with what a hero needs around it (timers, the profile, input with
// an enemy mask, the attack queue, the things, a walkable floor) and a hero
// model: container with the agent, the hero object with its controller,
// animation bridge, mind and collider, and the agent's proxy.
// The hero's model in code: the container with the movement, the avatar with
// its controller, the hero of kind H, its animation bridge, sensors, mind and collider.
template <class H>
H& BuildHeroModel(engine::GameObject& container, HeroAnimation*& animation, Mind*& mind, HeroMovementAgent*& agent) {
    engine::GameObject& avatar = engine::GameObject::Create("Hero", &container.GetTransform());
    avatar.AddComponent<engine::AnimationController>(engine::AnimationController::Settings{"Hero"});
    H& made = avatar.AddComponent<H>();
    animation = &avatar.AddComponent<HeroAnimation>();
    Sensor::Settings attackZone;
    attackZone.sensorName = "AttackZone";
    Sensor::Settings visibleZone;
    visibleZone.sensorName = "VisibleZone";
    Mind::Settings mindSettings;
    mindSettings.sensors.emplace_back(&avatar.AddComponent<Sensor>(attackZone));
    mindSettings.sensors.emplace_back(&avatar.AddComponent<Sensor>(visibleZone));
    mind = &avatar.AddComponent<Mind>(mindSettings);
    avatar.AddComponent<engine::Collider>();
    agent = &AddHeroMovement(container, avatar);
    return made;
}

class HeroFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject::Create("Timers").AddComponent<TimerManager>();
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        InputManager::Settings input;
        input.enemyMask = 1 << kEnemyLayer;
        engine::GameObject::Create("Input").AddComponent<InputManager>(input);
        engine::GameObject::Create("Attacks").AddComponent<AttackManager>();
        thingsManager = &engine::GameObject::Create("Things").AddComponent<ThingsManager>();
        engine::GameObject::Create("Floor").AddComponent<nav::NavGrid>().Build(
            nav::GridLayout::Open(30, 30, 1.0f, {-15, 0, -15}));
    }

    Warrior::Settings HeroClass() const {
        Warrior::Settings settings;
        settings.baseMaxHealth = 200;
        settings.baseMaxMana = 50;
        settings.baseDamage = 10;
        settings.baseMoveSpeed = 3;
        settings.baseAttackSpeed = 2;
        settings.visualRange = 8;
        return settings;
    }

    // The hero as the hero manager leaves it: class set, then respawned.
    TestHero& MakeHero(const Warrior::Settings& classSettings) {
        hero = &MakeHeroOf<TestHero>(classSettings);
        return *hero;
    }
    TestHero& MakeHero() { return MakeHero(HeroClass()); }

    // The same model around a hero of kind H.
    template <class H>
    H& MakeHeroOf(const Warrior::Settings& classSettings) {
        H& made = BuildHeroModel<H>(engine::GameObject::Create("HeroContainer"), animation, mind, agent);
        const engine::Template templ = WarriorTemplate(classSettings);
        made.InitParameters(&templ);
        made.Respawn();
        return made;
    }

    // An enemy on the enemy layer at a position, alive and full.
    PlainPerson& MakeEnemy(const engine::Vector3& position, int maxHealth = 100) {
        Warrior::Settings settings;
        settings.baseMaxHealth = maxHealth;
        PlainPerson& enemy = MakeUnit(settings);
        enemy.GetGameObject().SetLayer(kEnemyLayer);
        enemy.SetPosition(position);
        enemy.Spawn();
        return enemy;
    }

    ThingsManager* thingsManager = nullptr;
    TestHero* hero = nullptr;
    HeroAnimation* animation = nullptr;
    Mind* mind = nullptr;
    HeroMovementAgent* agent = nullptr;
};

}  // namespace tarnvale::test
