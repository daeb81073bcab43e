#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Transform.h"
#include "presentation/AbilitiesParticleSystem.h"
#include "tests/abilities/HeroKitSupport.h"
#include "units/GamePerson.h"

namespace tarnvale::test {

// An enemy that takes hits as a unit does (health, death, the order's
// effects on a survivor) and keeps what reached it.
class LiveEnemy final : public GamePerson {
public:
    struct Received {
        float amount;
        DamageTypeEnum type;
        bool forced;
        bool passive;
    };
    std::vector<Received> hits;

    tarnvale::PersonType PersonType() const override { return tarnvale::PersonType::Enemy; }
    float TakeDamage(const DamageInfo& damageInfo) override {
        hits.push_back({damageInfo.Amount(), damageInfo.Type(), damageInfo.HasProperty(AttackManager::DAMAGE_FORCED),
                        damageInfo.HasProperty(AttackManager::DAMAGE_PASSIVE)});
        return GamePerson::TakeDamage(damageInfo);
    }
    std::vector<float> Amounts() const {
        std::vector<float> amounts;
        for (const Received& hit : hits) amounts.push_back(hit.amount);
        return amounts;
    }
};

// The kit fixture with enemies that live and die, and ability visuals made in code.
class LiveKitFixture : public HeroKitFixture {
protected:
    static Warrior::Settings EnemyClass(int health) {
        Warrior::Settings settings;
        settings.baseMaxHealth = health;
        settings.baseDamage = 5;
        settings.baseMoveSpeed = 4;
        settings.baseAttackSpeed = 1;
        settings.damageType = DamageTypeEnum::Physics;
        return settings;
    }

    LiveEnemy& Foe(const engine::Vector3& at, int health = 1000) {
        LiveEnemy& enemy = MakeUnitOf<LiveEnemy>(EnemyClass(health));
        enemy.GetTransform().SetPosition(at);
        enemy.Spawn();
        enemyManager->AddEnemyInGame(enemy);
        return enemy;
    }

    // A particle system with its emitter, as the ability templates hold one.
    AbilitiesParticleSystem& Visual(const std::string& name, float duration = 1) {
        engine::GameObject& object = engine::GameObject::Create(name);
        engine::ParticleEmitter::Settings emitter;
        emitter.duration = duration;
        emitter.playOnCreate = false;
        auto& system = object.AddComponent<engine::ParticleEmitter>(emitter);
        AbilitiesParticleSystem::Settings settings;
        settings.parentSystem = &system;
        return object.AddComponent<AbilitiesParticleSystem>(settings);
    }
};

}  // namespace tarnvale::test
