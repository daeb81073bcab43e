/*
 * Gives the enemy kind tests a target that writes down its hits and a fixture that can put an
 * enemy kind into play. SpawnKind builds a model around the kind's component, has the manager
 * create it and starts it with a class of its own. AttackOnce then aims it at a recorder and lets
 * time run, and the recorder turns the damage it receives into Hit entries for the test to read.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "abilities/ControlEffects.h"
#include "abilities/EffectDamagePerSecond.h"
#include "abilities/StatChangingEffects.h"
#include "combat/AttackManager.h"
#include "combat/DamageInfo.h"
#include "tests/units/EnemyTestSupport.h"

namespace tarnvale::test {

// A sturdy unit that keeps every hit it is handed, before any of its own rules.
class HitRecorder final : public GamePerson {
public:
    struct Hit {
        // Not owned; it may be followed only while the attacker still exists.
        GamePerson* aggressor = nullptr;
        DamageTypeEnum type = DamageTypeEnum::None;
        float amount = 0;
        int stuns = 0;
        float stunDuration = 0;
        int poisons = 0;
        int slowdowns = 0;
        bool forced = false;
        bool passive = false;
    };
    tarnvale::PersonType kind = tarnvale::PersonType::Hero;
    std::vector<Hit> hits;

    tarnvale::PersonType PersonType() const override { return kind; }
    // The base version is not called, so the hit takes no health here and the full amount is
    // reported as dealt. A hit without an effect list keeps its counters at 0; with several stuns
    // the last one's duration stays.
    float TakeDamage(const DamageInfo& info) override {
        Hit hit{info.Aggressor(), info.Type(), info.Amount()};
        if (info.Effects()) {
            for (const std::shared_ptr<EffectBase>& effect : *info.Effects()) {
                if (auto* stun = dynamic_cast<EffectStun*>(effect.get())) {
                    ++hit.stuns;
                    hit.stunDuration = stun->Duration();
                }
                if (dynamic_cast<EffectDamagePerSecond*>(effect.get()) != nullptr) ++hit.poisons;
                if (dynamic_cast<EffectDragonSlowdown*>(effect.get()) != nullptr) ++hit.slowdowns;
            }
        }
        hit.forced = info.HasProperty(AttackManager::DAMAGE_FORCED);
        hit.passive = info.HasProperty(AttackManager::DAMAGE_PASSIVE);
        hits.push_back(hit);
        return info.Amount();
    }
};

// Enemy kinds built like the skeleton's model, each with its own class.
class EnemyKindFixture : public EnemyFixture {
protected:
    // A kind's model and class registered under fresh paths, handed out by
    // the factory, set going and listed in play as a wave would.
    template <class K>
    K& SpawnKind(const typename K::Settings& settings = {}, const engine::Vector3& position = {0, 0, 0},
                 const Warrior::Settings& classSettings = KindClass()) {
        // The counter gives each spawn its own pair of paths, TestKind0 with TestKindClass0 and so
        // on, so one test can spawn the same kind twice with other settings.
        const std::string path = "EnemyModels/TestKind" + std::to_string(kinds_);
        const std::string classPath = "EnemyModels/Classes/TestKindClass" + std::to_string(kinds_);
        ++kinds_;
        engine::Template model;
        model.name = "TestKind";
        // The settings are copied in because the build function is stored in the template, while
        // the parameter may refer to a temporary of the caller.
        model.build = [settings](engine::GameObject& root) {
            BuildEnemyModel(root, [&settings](engine::GameObject& body) { body.AddComponent<K>(settings); });
        };
        engine::Resources::RegisterTemplate(path, model);
        engine::Resources::RegisterTemplate(classPath, WarriorTemplate(classSettings));
        Enemy* enemy = manager->CreateEnemy(*engine::Resources::Load(path));
        EXPECT_NE(enemy, nullptr);
        enemy->SetControlType(ControlTypeEnum::Client);
        enemy->Init(engine::Resources::Load(classPath).get(), EnemyCost{}, 8, nullptr,
                    Enemy::SpawnPoint{position, engine::Quaternion(1, 0, 0, 0)}, {});
        manager->AddEnemyInGame(*enemy);
        return *dynamic_cast<K*>(enemy);
    }

    static Warrior::Settings KindClass(int maxHealth = 1000) { return PlainEnemyClass(maxHealth); }

    HitRecorder& MakeRecorder(const engine::Vector3& position = {1, 0, 0},
                              tarnvale::PersonType kind = tarnvale::PersonType::Hero) {
        // Plenty of health, and kind and position set before Spawn, so the unit enters play as
        // what the test asked for.
        Warrior::Settings sturdy;
        sturdy.baseMaxHealth = 10000;
        HitRecorder& recorder = MakeUnitOf<HitRecorder>(sturdy);
        recorder.kind = kind;
        recorder.SetPosition(position);
        recorder.Spawn();
        return recorder;
    }

    // One attack decision, then a second for its clip to play out and the attack pause to pass.
    AttackTypeEnum AttackOnce(Enemy& enemy, GamePerson& target) {
        AttackTypeEnum started = AttackTypeEnum::Third;
        // Subscribed before the target is set, so that a start raised inside SetAttackTarget is
        // caught too. Without a start the result stays Third.
        auto token = enemy.OnStartAttackAnimation.Subscribe([&started](Enemy&, AttackTypeEnum t) { started = t; });
        EXPECT_TRUE(enemy.SetAttackTarget(&target));
        RunFor(1.05f);
        return started;
    }

private:
    int kinds_ = 0;
};

}  // namespace tarnvale::test
