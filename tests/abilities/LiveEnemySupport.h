#pragma once

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Transform.h"
#include "presentation/AbilitiesParticleSystem.h"
#include "presentation/InputManager.h"
#include "tests/abilities/HeroKitSupport.h"
#include "units/Damage.h"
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
        engine::GameObject& eye = engine::GameObject::Create("Eye");
        eye.GetTransform().SetPosition({0, 10, 0});
        eye.GetTransform().SetEulerAngles({90, 0, 0});
        engine::Camera::Settings camera;
        camera.isMain = true;
        eye.AddComponent<engine::Camera>(camera);
        engine::GameObject& ground = engine::GameObject::Create("Ground");
        ground.SetLayer(kGroundLayer);
        engine::Collider::Settings slab;
        slab.size = {40, 1, 40};
        ground.AddComponent<engine::Collider>(slab);
        InputManager::Settings input;
        input.processingMask = 1 << kGroundLayer;
        input.navigationMask = 1 << kGroundLayer;
        input.enemyMask = 1 << kEnemyLayer;
        engine::GameObject::Create("Input").AddComponent<InputManager>(input);
        Step();
    }

    static void TapGroundAtOrigin() { InputManager::OnTouch.Raise(engine::Vector2(960, 540)); }

    // An ability of the kind with its own fields, open, with the bag, held by the hero.
    template <class T>
    T& HeldWith(typename T::Settings settings, tarnvale::Parameters bag, const std::string& id = "ability") {
        static_cast<AbilityBase::Settings&>(settings) = OpenAbility(id, std::move(bag));
        T& ability = engine::GameObject::Create(id).AddComponent<T>(settings);
        ability.Init(*hero, "");
        hero->Abilities().Add(ability);
        return ability;
    }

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
