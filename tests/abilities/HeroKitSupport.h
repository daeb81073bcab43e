#pragma once

#include <memory>
#include <string>
#include <vector>

#include "abilities/AbilitiesContainer.h"
#include "combat/AbilityOwnerControls.h"
#include "foundation/flow/GameModeManager.h"
#include "platform/engine/GameObject.h"
#include "tests/abilities/AbilityTestSupport.h"
#include "tests/abilities/StatusEffectsSupport.h"
#include "tests/units/GamePersonTestSupport.h"
#include "units/EnemyManager.h"
#include "units/GamePerson.h"
#include "units/GamePersonAnimation.h"
#include "units/Warrior.h"

namespace tarnvale::test {

// A hero for the kits: a class copy, the abilities layer inside the effects
// layer as a hero has it, a mana pool, and the received hits shown to the
// abilities first, as a hero does.
class KitHero final : public GamePerson, public AbilityOwnerControls {
public:
    int mana = 100;
    int stopMovementCalls = 0;
    std::vector<float> taken;

    tarnvale::PersonType PersonType() const override { return tarnvale::PersonType::Hero; }
    int Mana() override { return mana; }
    int MaxMana() override { return 1000; }
    void DebitMana(int amount) override { mana -= amount; }
    void StopMovement() override { ++stopMovementCalls; }
    void ListenInput() override {}
    void DontListenInput() override {}
    bool ManualLockRotation() const override { return false; }
    void SetManualLockRotation(bool) override {}

    tarnvale::AbilitiesContainer& Abilities() {
        if (!abilities_)
            abilities_ = std::make_shared<tarnvale::AbilitiesContainer>(GamePerson::EffectsChildContainer());
        return *abilities_;
    }
    float TakeDamage(const DamageInfo& damageInfo) override {
        Abilities().Hit(damageInfo);
        const float amount = GamePerson::TakeDamage(damageInfo);
        taken.push_back(amount);
        return amount;
    }

protected:
    LayerRef<IParametersContainer> EffectsChildContainer() override {
        Abilities();
        return LayerRef<IParametersContainer>(abilities_);
    }

private:
    std::shared_ptr<tarnvale::AbilitiesContainer> abilities_;
};

// A level with the damage queue, the timers and the enemy registry; a hero
// of damage 10 at the origin facing +X, so that "ahead" is not the default
// axis; enemies that keep every hit, listed where the abilities look.
class HeroKitFixture : public AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        // A level always has its mode, which the enemy registry reads to pick its tables.
        engine::GameObject::Create("Modes").AddComponent<GameModeManager>();
        enemyManager = &engine::GameObject::Create("Enemies").AddComponent<EnemyManager>();
        Step();
    }

    static Warrior::Settings HeroClass() {
        Warrior::Settings settings;
        settings.baseMaxHealth = 500;
        settings.baseDamage = 10;
        settings.damageType = DamageTypeEnum::Physics;
        settings.baseAttackSpeed = 2;
        settings.baseMoveSpeed = 3;
        settings.baseCriticalDamageChance = 1.5f;
        settings.basePhysicsResist = 4;
        settings.baseMagicResist = 6;
        return settings;
    }

    KitHero& MakeKitHero(int mana = 100) {
        engine::GameObject& body = engine::GameObject::Create("Hero");
        body.GetTransform().SetRotation(engine::Euler(0, 90, 0));
        KitHero& made = body.AddComponent<KitHero>();
        bridge = &body.AddComponent<GamePersonAnimation>();
        const engine::Template templ = WarriorTemplate(HeroClass());
        made.SetBaseParameters(&templ);
        made.Spawn();
        made.mana = mana;
        hero = &made;
        return made;
    }

    HitRecorder& Enemy(const engine::Vector3& at) {
        engine::GameObject& body = engine::GameObject::Create("Enemy");
        body.GetTransform().SetPosition(at);
        auto& enemy = body.AddComponent<HitRecorder>();
        enemyManager->AddEnemyInGame(enemy);
        return enemy;
    }

    // An ability of the kind, open, with the bag, held by the hero.
    template <class T>
    T& Held(tarnvale::Parameters bag, const std::string& id = "ability") {
        return HeldWith<T>(typename T::Settings{}, std::move(bag), id);
    }

    // The same with the kind's own fields set first.
    template <class T>
    T& HeldWith(typename T::Settings settings, tarnvale::Parameters bag, const std::string& id = "ability") {
        static_cast<AbilityBase::Settings&>(settings) = OpenAbility(id, std::move(bag));
        T& ability = engine::GameObject::Create(id).AddComponent<T>(settings);
        ability.Init(*hero, "");
        hero->Abilities().Add(ability);
        return ability;
    }

    static std::vector<float> Amounts(const HitRecorder& enemy) {
        std::vector<float> amounts;
        for (const auto& hit : enemy.hits) amounts.push_back(hit.amount);
        return amounts;
    }

    EnemyManager* enemyManager = nullptr;
    KitHero* hero = nullptr;
};

}  // namespace tarnvale::test
