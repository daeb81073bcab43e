#pragma once

#include <string>
#include <vector>

#include "abilities/StatChangingEffects.h"
#include "foundation/flow/GameManager.h"
#include "levels/GamePersonInfoPanelControl.h"
#include "levels/MapManager.h"
#include "levels/MarshTrap.h"
#include "levels/TowerTrap.h"
#include "levels/TrapClass.h"
#include "levels/TrapTriggerEvent.h"
#include "levels/TrapsManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Resources.h"
#include "tests/levels/InfoBarsTestSupport.h"
#include "tests/levels/MinimapTestSupport.h"
#include "tests/units/EnemyTestSupport.h"

namespace tarnvale::test {

inline constexpr const char* kTrapClassPath = "Traps/TestTrapClass";
inline constexpr const char* kTowerShotPath = "Shots/TowerShot";

// A trap's stats made in code.
inline engine::Template TrapClassTemplate(const TrapClass::Settings& settings) {
    engine::Template templ;
    templ.name = "TestTrapClass";
    templ.build = [settings](engine::GameObject& root) { root.AddComponent<TrapClass>(settings); };
    return templ;
}

// A level with a hero at the origin, enemies made by the factory, and the
// traps' manager, the game, the minimap and the bars. Traps are placed far
// away and brought to whom they should touch: a trap does not walk about.
class TrapsFixture : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        engine::GameObject& managers = engine::GameObject::Create("LevelManagers");
        game = &managers.AddComponent<GameManager>();
        traps = &managers.AddComponent<TrapsManager>(TrapsManager::Settings{true});
        // The traps' and the altar's marks only: the enemies' would crowd the list the tests read.
        map = &managers.AddComponent<MapManager>(
            MinimapSettings({MapManager::PointType::Tick, MapManager::PointType::Tower,
                             MapManager::PointType::MarshTrap, MapManager::PointType::HeroHall}));
        bars = &managers.AddComponent<GamePersonInfoPanelControl>(InfoBarTemplates());
        subscriptions.push_back(TrapsManager::OnWireTrapActivate.Subscribe([this] { ++wireChanges; }));
        subscriptions.push_back(TrapsManager::OnTowerTrapActivate.Subscribe([this] { ++towerChanges; }));
        subscriptions.push_back(TrapsManager::OnAllTrapsActivatedAtLeastOnce.Subscribe([this] { ++allUsed; }));
        subscriptions.push_back(TrapsManager::OnActiveTrapsChanged.Subscribe([this] { ++activeChanges; }));
    }
    void TearDown() override {
        subscriptions.clear();
        EnemyFixture::TearDown();
    }

    static void UseTrapClass(int maxHealth, int attackRange = 0, float attackSpeed = 0) {
        TrapClass::Settings stats;
        stats.baseMaxHealth = maxHealth;
        stats.baseAttackRange = attackRange;
        stats.baseAttackSpeed = attackSpeed;
        engine::Resources::RegisterTemplate(kTrapClassPath, TrapClassTemplate(stats));
    }

    // A marsh of radius 2 in its own container, with an arming box of 1 that
    // answers to `armedBy`, and its aura.
    MarshTrap& MakeMarsh(const engine::Vector3& at, PersonType armedBy = PersonType::Hero, bool infinite = false) {
        engine::GameObject& container = engine::GameObject::Create("MarshContainer");
        container.GetTransform().SetPosition(at);
        engine::GameObject& body = engine::GameObject::Create("Marsh", &container.GetTransform());
        engine::Collider::Settings area;
        area.shape = engine::ColliderShape::Sphere;
        area.radius = 2;
        area.isTrigger = true;
        body.AddComponent<engine::Collider>(area);
        engine::GameObject& arming = engine::GameObject::Create("Arming", &body.GetTransform());
        engine::Collider::Settings box;
        box.shape = engine::ColliderShape::Box;
        box.size = {1, 1, 1};
        box.isTrigger = true;
        arming.AddComponent<engine::Collider>(box);
        MarshTrap::Settings settings;
        settings.trapParametersTemplate.path = kTrapClassPath;
        settings.infinityWorkTimer = infinite;
        settings.attackRange = 2;
        settings.speedDecreasePersent = 0.5f;
        settings.prepareTrapTrigger = &arming.AddComponent<TrapTriggerEvent>(TrapTriggerEvent::Settings{armedBy});
        engine::GameObject& shown = engine::GameObject::Create("ActiveState", &body.GetTransform());
        shown.SetActive(false);
        settings.activeState = &shown;
        settings.auraFlloat =
            &engine::GameObject::Create("Aura", &body.GetTransform()).AddComponent<engine::ParticleEmitter>();
        return body.AddComponent<MarshTrap>(settings);
    }

    // A tower whose hero area has radius 2, with its aura and the shot of the game's data.
    TowerTrap& MakeTower(const engine::Vector3& at) {
        engine::GameObject& container = engine::GameObject::Create("TowerContainer");
        container.GetTransform().SetPosition(at);
        engine::GameObject& body = engine::GameObject::Create("Tower", &container.GetTransform());
        engine::Collider::Settings area;
        area.shape = engine::ColliderShape::Sphere;
        area.radius = 2;
        area.isTrigger = true;
        body.AddComponent<engine::Collider>(area);
        TowerTrap::Settings settings;
        settings.trapParametersTemplate.path = kTrapClassPath;
        settings.shotTemplate.path = kTowerShotPath;
        settings.activateTrapRange = 2;
        settings.activateTrapAuraColor = {0, 0, 1, 1};
        settings.attackRangeAuraColor = {1, 0, 0, 1};
        engine::GameObject& aura = engine::GameObject::Create("Aura", &body.GetTransform());
        aura.SetActive(false);
        settings.attackRangeAura = &aura.AddComponent<engine::ParticleEmitter>();
        return body.AddComponent<TowerTrap>(settings);
    }

    // Moves a trap's container, then runs frames enough for a physics step to see it.
    void MoveTrap(Trap& trap, const engine::Vector3& to) {
        trap.GetTransform().Parent()->SetPosition(to);
        Step(3);
    }

    static int Slowdowns(GamePerson& person) {
        int count = 0;
        for (const auto& effect : person.Effects()) {
            if (dynamic_cast<EffectDragonSlowdown*>(effect.get()) != nullptr) ++count;
        }
        return count;
    }

    GameManager* game = nullptr;
    TrapsManager* traps = nullptr;
    MapManager* map = nullptr;
    GamePersonInfoPanelControl* bars = nullptr;
    int wireChanges = 0;
    int towerChanges = 0;
    int allUsed = 0;
    int activeChanges = 0;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace tarnvale::test
