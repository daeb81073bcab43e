#pragma once

#include <string>
#include <vector>

#include "combat/Damage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Transform.h"
#include "presentation/InputManager.h"
#include "tests/abilities/HeroKitSupport.h"
#include "tests/support/FocusTouches.h"
#include "tests/support/OverheadCamera.h"
#include "units/AbilitiesParticleSystem.h"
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

// The kit fixture with enemies that live and die, ability visuals made in
// code, and the input routing with a camera over a wide ground slab, whose
// screen centre meets the ground at the origin.
class LiveKitFixture : public HeroKitFixture {
protected:
    static constexpr int kGroundLayer = 8;
    static constexpr int kEnemyLayer = 9;
    static constexpr int kAllyLayer = 10;

    void SetUp() override {
        HeroKitFixture::SetUp();
        MakeOverheadCamera();
        MakeGroundSlab(40, kGroundLayer);
        InputManager::Settings input;
        input.processingMask = 1 << kGroundLayer;
        input.navigationMask = 1 << kGroundLayer;
        input.enemyMask = 1 << kEnemyLayer;
        engine::GameObject::Create("Input").AddComponent<InputManager>(input);
        Step();
    }

    static void TapGroundAtOrigin() { TouchScreenOnFocus(engine::Vector2(960, 540)); }

    // A plain attack of the hero as its abilities see it, handed to the queue.
    void PlainAttack(GamePerson& target, float amount = 10) {
        auto order = std::make_shared<tarnvale::Damage>(hero, &target, DamageTypeEnum::Physics, amount);
        hero->Abilities().Attack(*order);
        AttackManager::Instance()->Hit(order);
    }

    static Warrior::Settings EnemyClass(int health) {
        Warrior::Settings settings;
        settings.baseMaxHealth = health;
        settings.baseDamage = 5;
        settings.baseMoveSpeed = 4;
        settings.baseAttackSpeed = 1;
        settings.damageType = DamageTypeEnum::Physics;
        return settings;
    }

    LiveEnemy& Foe(const engine::Vector3& at, int health = 1000) { return FoeOf(EnemyClass(health), at); }

    LiveEnemy& FoeOf(const Warrior::Settings& kind, const engine::Vector3& at) {
        LiveEnemy& enemy = MakeUnitOf<LiveEnemy>(kind);
        enemy.GetTransform().SetPosition(at);
        enemy.GetGameObject().SetLayer(kEnemyLayer);
        enemy.Spawn();
        enemyManager->AddEnemyInGame(enemy);
        return enemy;
    }

    // The effects of the kind the unit carries, in its order.
    template <class E>
    static std::vector<E*> Carried(GamePerson& unit) {
        std::vector<E*> found;
        for (const auto& effect : unit.Effects()) {
            if (auto* wanted = dynamic_cast<E*>(effect.get())) found.push_back(wanted);
        }
        return found;
    }

    // An emitter that waits to be played, as an ability's own effect.
    static engine::ParticleEmitter& StoppedEmitter(const std::string& name, bool loop = false) {
        engine::ParticleEmitter::Settings emitter;
        emitter.playOnCreate = false;
        emitter.loop = loop;
        return engine::GameObject::Create(name).AddComponent<engine::ParticleEmitter>(emitter);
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
