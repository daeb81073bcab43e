#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "abilities/CastBase.h"
#include "adventure/AdventureModeManager.h"
#include "foundation/flow/GameModeManager.h"
#include "platform/engine/AnimationController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "tests/support/StageRows.h"
#include "tests/support/SteeringProxy.h"
#include "tests/units/HeroTestSupport.h"
#include "units/Enemy.h"
#include "units/EnemyAnimation.h"
#include "units/EnemyManager.h"
#include "units/EnemySensor.h"
#include "units/Skeleton.h"
#include "units/ai/Mind.h"
#include "units/movement/EnemyMovementAgent.h"

namespace tarnvale::test {

// A person of a chosen kind that keeps what the enemy's reward gives it.
class RewardedPerson final : public GamePerson {
public:
    tarnvale::PersonType kind = tarnvale::PersonType::Ally;
    std::vector<int> experience;
    int kills = 0;
    tarnvale::PersonType PersonType() const override { return kind; }
    void AddExperience(int amount) override { experience.push_back(amount); }
    void KilledEnemy() override { ++kills; }
};

// A cast that counts how it is run and hit.
class CountingCast final : public CastBase {
public:
    int runs = 0;
    std::vector<float> hits;
    Timer* CooldownTimer() override { return nullptr; }
    void Run(GamePerson& owner) override {
        ++runs;
        CastBase::Run(owner);
    }
    void Hit(const DamageInfo& hitInfo) override { hits.push_back(hitInfo.Amount()); }
};

inline constexpr const char* kTestEnemyPath = "EnemyModels/TestSkeleton";
inline constexpr const char* kTestEnemyClassPath = "EnemyModels/Classes/TestSkeletonClass";

// An enemy model in code: container with the agent, the body with its
// controller, the enemy `addEnemy` puts there, the bridge, the mind with its
// two sensors and collider, and the proxy.
template <class AddEnemy>
void BuildEnemyModel(engine::GameObject& root, AddEnemy addEnemy) {
    engine::GameObject& body = engine::GameObject::Create("Body", &root.GetTransform());
    body.AddComponent<engine::AnimationController>(engine::AnimationController::Settings{"Unit"});
    addEnemy(body);
    body.AddComponent<EnemyAnimation>();
    EnemySensor::Settings visible;
    visible.sensorName = "VisibleArea";
    EnemySensor::Settings attack;
    attack.sensorName = "AttackArea";
    Mind::Settings mindSettings;
    mindSettings.sensors.emplace_back(&body.AddComponent<EnemySensor>(visible));
    mindSettings.sensors.emplace_back(&body.AddComponent<EnemySensor>(attack));
    body.AddComponent<Mind>(mindSettings);
    body.AddComponent<engine::Collider>();
    engine::GameObject& proxy = AddSteeringProxy(root);
    EnemyMovementAgent::Settings agentSettings;
    agentSettings.avatar = engine::Ref<engine::Transform>(&body.GetTransform());
    agentSettings.proxy = engine::Ref<engine::Transform>(&proxy.GetTransform());
    root.AddComponent<EnemyMovementAgent>(agentSettings);
}

// A level with the hero's surroundings, an enemy factory and a skeleton's
// model built in code.
class EnemyFixture : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        engine::Template model;
        model.name = "TestSkeleton";
        model.build = [](engine::GameObject& root) {
            BuildEnemyModel(root, [](engine::GameObject& body) { body.AddComponent<Skeleton>(); });
        };
        engine::Resources::RegisterTemplate(kTestEnemyPath, model);
        engine::Resources::RegisterTemplate(kTestEnemyClassPath, WarriorTemplate(EnemyClass()));
        engine::GameObject::Create("Modes").AddComponent<GameModeManager>();
        if (MakeManagerAtSetUp()) MakeManager();
    }

    virtual bool MakeManagerAtSetUp() const { return true; }
    EnemyManager& MakeManager() {
        manager = &engine::GameObject::Create("Enemies").AddComponent<EnemyManager>();
        return *manager;
    }

    // A table the enemy registry reads, written where the game keeps its data.
    static void PlaceTable(const std::string& name, const std::string& text) {
        std::ofstream(engine::Application::DataFolder() / (name + ".csv"), std::ios::binary) << text;
    }

    // An adventure at stage 1_1, whose selection table is the pack's.
    static void SelectAdventureStage(const std::string& wavesPack) {
        GameModeManager::SetCurrentMode(GameModeEnum::Adventure);
        AdventureModeManager::SetSelectedStage(test::MakeStage({.id = "1_1", .wavesPackName = wavesPack}));
    }

    // An enemy's class that never dodges nor strikes critically, so hits land as sent.
    static Warrior::Settings PlainEnemyClass(int maxHealth) {
        Warrior::Settings settings;
        settings.baseMaxHealth = maxHealth;
        settings.baseDamage = 10;
        settings.baseMoveSpeed = 2;
        settings.baseAttackSpeed = 1;
        settings.dodgeChanceCoef = 0;
        settings.criticalChanceCoef = 0;
        return settings;
    }

    virtual Warrior::Settings EnemyClass() const { return PlainEnemyClass(100); }

    // An enemy handed out by the factory, set going as a wave would.
    Enemy& SpawnEnemy(const engine::Vector3& position = {0, 0, 0}, const EnemyCost& costs = {},
                      const std::vector<CastBase*>& casts = {}) {
        Enemy* enemy = manager->CreateEnemy(*engine::Resources::Load(kTestEnemyPath));
        EXPECT_NE(enemy, nullptr);
        enemy->SetControlType(ControlTypeEnum::Client);
        enemy->Init(engine::Resources::Load(kTestEnemyClassPath).get(), costs, 8, nullptr,
                    Enemy::SpawnPoint{position, engine::Quaternion(1, 0, 0, 0)}, casts);
        return *enemy;
    }

    RewardedPerson& MakeAttacker(tarnvale::PersonType kind, const engine::Vector3& position = {0, 0, 0}) {
        RewardedPerson& person = MakeUnitOf<RewardedPerson>(Warrior::Settings{});
        person.kind = kind;
        person.SetPosition(position);
        return person;
    }

    EnemyManager* manager = nullptr;
};

}  // namespace tarnvale::test
