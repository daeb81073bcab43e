#pragma once

#include <string>
#include <vector>

#include "abilities/AbilitiesManager.h"
#include "combat/AttackManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameModeManager.h"
#include "foundation/flow/TimerManager.h"
#include "platform/engine/AnimationController.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Rigidbody.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestPerson.h"
#include "tests/units/GamePersonTestSupport.h"
#include "units/Ally.h"
#include "units/AllyAnimation.h"
#include "units/EnemyManager.h"
#include "units/movement/AllyMovementAgent.h"

namespace tarnvale::test {

// The plainest ally kind.
class TestAlly final : public Ally {
public:
    HeroType Type() const override { return HeroType::Fox; }
};

// An enemy that keeps the hits it is handed and dies when told.
class AllyTargetEnemy final : public GamePerson {
public:
    std::vector<float> hits;
    tarnvale::PersonType PersonType() const override { return tarnvale::PersonType::Enemy; }
    float TakeDamage(const DamageInfo& damageInfo) override {
        hits.push_back(damageInfo.Amount());
        return damageInfo.Amount();
    }
};

// The partner's model built as its template is: the container with the ally
// agent, the ally object with its controller, the ally, its animation bridge
// and collider, and the agent's proxy.
template <class A>
A& AddAllyModelParts(engine::GameObject& container, const typename A::Settings& settings, AllyAnimation*& animation,
                     AllyMovementAgent*& agent) {
    engine::GameObject& avatar = engine::GameObject::Create("Ally", &container.GetTransform());
    avatar.AddComponent<engine::AnimationController>(engine::AnimationController::Settings{"Ally"});
    A& made = avatar.template AddComponent<A>(settings);
    animation = &avatar.AddComponent<AllyAnimation>();
    avatar.AddComponent<engine::Collider>();
    engine::GameObject& proxy = engine::GameObject::Create("Proxy", &container.GetTransform());
    engine::Rigidbody::Settings body;
    body.isKinematic = true;
    proxy.AddComponent<engine::Rigidbody>(body);
    AllyMovementAgent::Settings agentSettings;
    agentSettings.avatar = engine::Ref<engine::Transform>(&avatar.GetTransform());
    agentSettings.proxy = engine::Ref<engine::Transform>(&proxy.GetTransform());
    agent = &container.AddComponent<AllyMovementAgent>(agentSettings);
    return made;
}

// The same model placed as the cooperative mode does, then Init with the class.
template <class A>
A& BuildAllyModel(const typename A::Settings& settings, const engine::Vector3& at,
                  const engine::Template& classTemplate, AllyAnimation*& animation, AllyMovementAgent*& agent) {
    A& made = AddAllyModelParts<A>(engine::GameObject::Create("AllyModel"), settings, animation, agent);
    made.SetPosition(at);
    made.Init(&classTemplate, 3, 0, 10, 4, at);
    return made;
}

// A level with the managers an ally meets (state, timers, damage queue,
// mode, enemies, abilities) and the partner's model.
class AllyFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject& managers = engine::GameObject::Create("Managers");
        managers.AddComponent<GameManager>();
        managers.AddComponent<TimerManager>();
        managers.AddComponent<AttackManager>();
        managers.AddComponent<GameModeManager>();
        enemyManager = &managers.AddComponent<EnemyManager>();
        abilitiesManager = &managers.AddComponent<AbilitiesManager>();
        Step();
    }

    static Warrior::Settings AllyClass() {
        Warrior::Settings settings;
        settings.baseMaxHealth = 200;
        settings.baseMaxMana = 50;
        settings.baseDamage = 10;
        settings.baseMoveSpeed = 3;
        settings.baseAttackSpeed = 2;
        return settings;
    }

    // Built and placed as the cooperative mode does, then Init.
    template <class A = TestAlly>
    A& MakeAlly(const typename A::Settings& settings = {}, const engine::Vector3& at = {0, 0, 0}) {
        classTemplate = WarriorTemplate(AllyClass());
        A& made = BuildAllyModel<A>(settings, at, classTemplate, animation, agent);
        ally = &made;
        return made;
    }

    AllyTargetEnemy& MakeEnemy(const engine::Vector3& at) {
        engine::GameObject& body = engine::GameObject::Create("Enemy");
        body.GetTransform().SetPosition(at);
        auto& enemy = AddTestPerson<AllyTargetEnemy>(body, AllyClass());
        enemy.Spawn();
        enemyManager->AddEnemyInGame(enemy);
        return enemy;
    }

    // A looping effect of one second, stopped, as a partner's moments hold one.
    static engine::ParticleEmitter& Effect(const std::string& name) {
        engine::ParticleEmitter::Settings settings;
        settings.duration = 1;
        settings.loop = true;
        settings.playOnCreate = false;
        return engine::GameObject::Create(name).AddComponent<engine::ParticleEmitter>(settings);
    }

    engine::AnimationController& Controller() { return *ally->GetComponent<engine::AnimationController>(); }

    EnemyManager* enemyManager = nullptr;
    AbilitiesManager* abilitiesManager = nullptr;
    engine::Template classTemplate;
    Ally* ally = nullptr;
    AllyAnimation* animation = nullptr;
    AllyMovementAgent* agent = nullptr;
};

}  // namespace tarnvale::test
