/*
 * Runs the fireplaces' manager in a small level with a real map, triggers and physics, and reads
 * the outcome from the manager's counts, the map's marks and a log of raised events. A test builds
 * its fireplaces, then the groups that name them, and moves the hero onto a spot so that the
 * passing physics steps light the fire. The manager's events are static while the objects belong
 * to the scene, so the subscriptions have to be dropped between tests. Blinking needs a game start
 * or a request by group number, and the tests raise both by hand.
 */
#include "levels/FireEventManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/GameManager.h"
#include "foundation/tools/ActionExtension.h"
#include "levels/DialogScenarioAfterDestroyWaveTrigger.h"
#include "levels/FireEvent.h"
#include "levels/LightFireplacesEvent.h"
#include "levels/MapManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "tests/levels/MinimapTestSupport.h"
#include "tests/units/HeroTestSupport.h"

namespace tarnvale::test {
namespace {

// A level with the map, the fireplaces' manager and the hero, who starts in
// a corner away from every fireplace.
class FireEventManagerTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        map = &engine::GameObject::Create("Map").AddComponent<MapManager>(MinimapSettings());
        managerObject = &engine::GameObject::Create("Fires");
    }
    void TearDown() override {
        // The handles go before the scene does: their callbacks hold this fixture, while the
        // manager's events they hang on are static and outlive it.
        subscriptions.clear();
        HeroFixture::TearDown();
    }

    // The manager, with the groups it knows; made after the groups it names.
    FireEventManager& MakeManager(const std::vector<LightFireplacesEvent*>& groups = {}) {
        FireEventManager::Settings settings;
        for (LightFireplacesEvent* group : groups) settings.lightFireplacesEvents.emplace_back(group);
        manager = &managerObject->AddComponent<FireEventManager>(settings);
        // Both handlers write to one list, so a test can check the order between a single fire's
        // event and the all-lit one, not just that both came.
        subscriptions.push_back(FireEventManager::OnLightedFire.Subscribe(
            [this](FireEvent& fire) { events.push_back("lit:" + fire.GetGameObject().Name()); }));
        subscriptions.push_back(
            FireEventManager::OnAllFirePlacesLighted.Subscribe([this] { events.push_back("all"); }));
        return *manager;
    }

    // A fireplace with its trigger, a fire that waits unseen and a glow that waits for the hero.
    FireEvent& MakeFireplace(const std::string& name, const engine::Vector3& at) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.GetTransform().SetPosition(at);
        engine::Collider::Settings sphere;
        sphere.shape = engine::ColliderShape::Sphere;
        sphere.radius = 1;
        // With a radius of 1 the trigger areas never overlap: the closest spots used in these
        // tests lie 6 apart.
        sphere.isTrigger = true;
        object.AddComponent<engine::Collider>(sphere);
        engine::ParticleEmitter::Settings looping;
        looping.loop = true;
        // Fire is created before Glow, and Effect depends on that order: child 0 is the fire,
        // child 1 the glow. Swapping the two would turn the checks around.
        engine::GameObject& fire = engine::GameObject::Create("Fire", &object.GetTransform());
        // Switched off up front, so that finding it active later proves that lighting the
        // fireplace turned it on.
        fire.SetActive(false);
        engine::GameObject& glow = engine::GameObject::Create("Glow", &object.GetTransform());
        FireEvent::Settings settings;
        settings.fireEffects.emplace_back(&fire.AddComponent<engine::ParticleEmitter>(looping));
        settings.triggerEffect = &glow.AddComponent<engine::ParticleEmitter>(looping);
        return object.AddComponent<FireEvent>(settings);
    }

    // The fireplaces must exist already. The number is the key by which RunFireplaceEvent and the
    // dialog's event pick a group; it has nothing to do with the group's place in the manager's
    // list.
    LightFireplacesEvent& MakeGroup(int number, bool runAtStart, const std::vector<FireEvent*>& fires) {
        LightFireplacesEvent::Settings settings;
        settings.eventNumber = number;
        settings.runAtStart = runAtStart;
        for (FireEvent* fire : fires) settings.fireplaces.emplace_back(fire);
        return engine::GameObject::Create("Group" + std::to_string(number))
            .AddComponent<LightFireplacesEvent>(settings);
    }

    // The hero steps onto the spot and stays a few physics steps.
    void WalkHeroTo(const engine::Vector3& at) {
        // A failed blink ends only this helper, because an ASSERT returns from the function it
        // stands in. The calling test goes on and then fails at its own checks.
        ASSERT_TRUE(hero->BlinkTo(at));
        RunFor(0.1f);
    }

    // The objects carrying a map mark of the kind, in the order they came.
    std::vector<const engine::GameObject*> Marked(MapManager::PointType type) const {
        // Owners are not merged: an object with two marks of the kind would appear twice, which is
        // how the blink test would notice a doubled mark.
        std::vector<const engine::GameObject*> owners;
        for (const MapManager::Mark& point : map->Points()) {
            if (point.type == type) owners.push_back(point.owner.Get());
        }
        return owners;
    }

    // Raises the start event directly instead of going through a GameManager object; the groups
    // marked to run at the start react to the event.
    static void StartGame() { (void)ActionExtension::SafeInvoke(GameManager::OnStartGame); }

    // The fireplace's fire (0) or its waiting glow (1).
    static engine::GameObject& Effect(const FireEvent& fire, std::size_t which) {
        return fire.GetTransform().Children().at(which)->GetGameObject();
    }

    // The scene owns these objects and the fixture only points at them. `manager` stays null until
    // MakeManager has run.
    MapManager* map = nullptr;
    engine::GameObject* managerObject = nullptr;
    FireEventManager* manager = nullptr;
    std::vector<std::string> events;
    std::vector<engine::Subscription> subscriptions;
};

// The manager is added before any fireplace exists and still lists all three in the order they
// were made.
TEST_F(FireEventManagerTest, ThreeLitInTurnCountDownAndTheLastOneBringsTheOnlyAllLit) {
    MakeManager();
    FireEvent& west = MakeFireplace("West", {-6, 0, 0});
    FireEvent& north = MakeFireplace("North", {0, 0, 6});
    FireEvent& east = MakeFireplace("East", {6, 0, 0});
    MakeHero();
    // The corner is out of reach of all three fireplaces, and the 0.1 s spent there lets the scene
    // run before anything is counted.
    WalkHeroTo({-12, 0, -12});
    EXPECT_EQ(manager->CountAllFireplaces(), 3);
    EXPECT_EQ(manager->CountActiveFirePlaces(), 3);
    EXPECT_EQ(manager->FirePlaces(), (std::vector<FireEvent*>{&west, &north, &east}));
    EXPECT_EQ(
        Marked(MapManager::PointType::FirePlace),
        (std::vector<const engine::GameObject*>{&west.GetGameObject(), &north.GetGameObject(), &east.GetGameObject()}));

    // Lit in another order than they were made. The active count falls 2, 1, 0 while the total
    // stays 3, and the all-lit answer turns true only at 0.
    const std::vector<std::pair<FireEvent*, int>> steps{{&north, 2}, {&west, 1}, {&east, 0}};
    for (const auto& step : steps) {
        WalkHeroTo(step.first->Position());
        EXPECT_TRUE(step.first->IsLighted()) << step.first->GetGameObject().Name();
        EXPECT_EQ(manager->CountActiveFirePlaces(), step.second);
        EXPECT_EQ(manager->CountAllFireplaces(), 3);
        EXPECT_EQ(manager->AllFirePlacesLighted(), step.second == 0);
    }
    // "all" has to come after the last fire's own event. FirePlaces holds only the unlit ones, so
    // it ends empty although the total is still 3.
    EXPECT_EQ(events, (std::vector<std::string>{"lit:North", "lit:West", "lit:East", "all"}));
    EXPECT_TRUE(manager->FirePlaces().empty());
}

TEST_F(FireEventManagerTest, AnEnemyLightsNothingAndTheHeroTwiceLightsOnce) {
    MakeManager();
    FireEvent& fire = MakeFireplace("Hearth", {4, 0, 4});
    int heard = 0;
    subscriptions.push_back(fire.OnFireLighted.Subscribe([&heard](FireEvent&) { ++heard; }));
    MakeHero();
    WalkHeroTo({-12, 0, -12});
    PlainPerson& enemy = MakeEnemy({-8, 0, 8});
    // The enemy needs a collider to touch the trigger at all; without one, an unlit fire would say
    // nothing about who is allowed to light it.
    enemy.GetGameObject().AddComponent<engine::Collider>();
    RunFor(0.1f);
    enemy.SetPosition({4, 0, 4});
    RunFor(0.2f);
    EXPECT_FALSE(fire.IsLighted());
    EXPECT_EQ(manager->CountActiveFirePlaces(), 1);
    EXPECT_TRUE(Effect(fire, 1).ActiveSelf()) << "still waiting";

    // In, out and in again: the second visit must raise nothing more, neither on the fire itself
    // nor on the manager, and the total must stay at 1.
    WalkHeroTo({4, 0, 4});
    WalkHeroTo({-12, 0, -12});
    WalkHeroTo({4, 0, 4});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"lit:Hearth", "all"}));
    EXPECT_EQ(manager->CountAllFireplaces(), 1);
    EXPECT_TRUE(Effect(fire, 0).ActiveSelf());
    EXPECT_TRUE(Effect(fire, 0).GetComponent<engine::ParticleEmitter>()->IsPlaying());
    EXPECT_FALSE(Effect(fire, 1).ActiveSelf());
    EXPECT_FALSE(fire.CachedCollider()->Enabled()) << "lit for the rest of the level";
}

TEST_F(FireEventManagerTest, AGroupRunAtTheStartBlinksUntilLitAndARerunBlinksOnlyTheRestOnce) {
    FireEvent& a = MakeFireplace("A", {-6, 0, 6});
    FireEvent& b = MakeFireplace("B", {0, 0, 6});
    FireEvent& c = MakeFireplace("C", {6, 0, 6});
    LightFireplacesEvent& atStart = MakeGroup(1, true, {&a, &b, &c});
    LightFireplacesEvent& later = MakeGroup(2, false, {&c});
    MakeManager({&atStart, &later});
    MakeHero();
    WalkHeroTo({-12, 0, -12});
    EXPECT_TRUE(Marked(MapManager::PointType::Blink).empty()) << "nothing blinks before the game starts";

    StartGame();
    EXPECT_EQ(Marked(MapManager::PointType::Blink),
              (std::vector<const engine::GameObject*>{&a.GetGameObject(), &b.GetGameObject(), &c.GetGameObject()}));

    WalkHeroTo(a.Position());
    EXPECT_EQ(Marked(MapManager::PointType::Blink),
              (std::vector<const engine::GameObject*>{&b.GetGameObject(), &c.GetGameObject()}));
    // A group drops a fireplace once it is lit, so a later run of the group can only mark the ones
    // still dark.
    EXPECT_EQ(atStart.Fireplaces(), (std::vector<FireEvent*>{&b, &c}));

    // Run again while b and c still blink: lighting b must leave nothing blinking on it.
    manager->RunFireplaceEvent(1);
    // Both marks were already there before the rerun, so each owner must still be listed once and
    // not twice.
    EXPECT_EQ(Marked(MapManager::PointType::Blink),
              (std::vector<const engine::GameObject*>{&b.GetGameObject(), &c.GetGameObject()}));
    WalkHeroTo(b.Position());
    EXPECT_EQ(Marked(MapManager::PointType::Blink), (std::vector<const engine::GameObject*>{&c.GetGameObject()}));
    EXPECT_EQ(atStart.Fireplaces(), (std::vector<FireEvent*>{&c}));

    // c is in both groups; lighting it takes its one mark away.
    manager->RunFireplaceEvent(2);
    WalkHeroTo(c.Position());
    EXPECT_TRUE(Marked(MapManager::PointType::Blink).empty());
    // c leaves both groups, not just the one that was run last.
    EXPECT_TRUE(atStart.Fireplaces().empty());
    EXPECT_TRUE(later.Fireplaces().empty());
}

TEST_F(FireEventManagerTest, TheDialogAsksForAGroupByNumberAndAnUnknownNumberDoesNothing) {
    FireEvent& a = MakeFireplace("A", {-6, 0, 6});
    FireEvent& b = MakeFireplace("B", {6, 0, 6});
    LightFireplacesEvent& first = MakeGroup(3, false, {&a});
    LightFireplacesEvent& second = MakeGroup(5, false, {&b});
    MakeManager({&first, &second});
    Step();
    StartGame();
    EXPECT_TRUE(Marked(MapManager::PointType::Blink).empty()) << "neither group runs at the start";

    (void)ActionExtension::SafeInvoke(DialogScenarioAfterDestroyWaveTrigger::OnCreateFireplaceMinimap, 4);
    // 4 lies between the known numbers 3 and 5 and matches neither, so no mark appears; 5 then
    // marks b and leaves a alone.
    EXPECT_TRUE(Marked(MapManager::PointType::Blink).empty());
    (void)ActionExtension::SafeInvoke(DialogScenarioAfterDestroyWaveTrigger::OnCreateFireplaceMinimap, 5);
    EXPECT_EQ(Marked(MapManager::PointType::Blink), (std::vector<const engine::GameObject*>{&b.GetGameObject()}));

    // Destroying the object takes effect by the next step, so the subscribers are checked only
    // after it.
    engine::Destroy(managerObject);
    Step();
    EXPECT_FALSE(DialogScenarioAfterDestroyWaveTrigger::OnCreateFireplaceMinimap.HasSubscribers());
    // This fixture still holds its own handle on the event here, so an empty event means that the
    // manager's end cleared every listener and not just its own.
    EXPECT_FALSE(FireEventManager::OnLightedFire.HasSubscribers()) << "cleared with its owner";
}

// With no fire to wait for, 0 active of 0 known already counts as all lit, without a single fire
// being lit.
TEST_F(FireEventManagerTest, ALevelWithoutFireplacesHasThemAllLit) {
    MakeManager();
    Step();
    EXPECT_TRUE(manager->AllFirePlacesLighted());
    EXPECT_EQ(manager->CountAllFireplaces(), 0);
    EXPECT_EQ(manager->CountActiveFirePlaces(), 0);
}

}  // namespace
}  // namespace tarnvale::test
