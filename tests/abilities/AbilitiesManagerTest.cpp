/*
 * Tests how the ability manager turns templates into copies, sorts them, relays their events and
 * releases them, and then how area strikes and timed auras deal damage. The manager tests share a
 * small kit registered in SetUp; the strike tests share a list of enemies that record their hits.
 * Destruction and hits are checked after Step() or Run(), which move the scene forward.
 */
#include "abilities/AbilitiesManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/AbilityBase.h"
#include "foundation/flow/LevelLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneData.h"
#include "tests/abilities/AbilityTestSupport.h"
#include "tests/abilities/StatusEffectsSupport.h"

namespace tarnvale {
namespace {

using P = ParameterEnum;

// Four abilities authored out of priority order.
constexpr const char* kKitTemplate = R"({"name": "TestKit", "children": [
  {"name": "Late", "components": [{"type": "TestStrikeAbility", "id": "late", "priority": 3, "isOpen": true}]},
  {"name": "First", "components": [{"type": "TestAimedAbility", "id": "first", "priority": 0, "isOpen": true}]},
  {"name": "Group", "children": [
    {"name": "Second", "components": [{"type": "TestAuraAbility", "id": "second", "priority": 1, "isOpen": true}]}]},
  {"name": "Passive", "components": [{"type": "TestPassiveAbility", "id": "passive", "priority": 2,
     "isOpen": true}]}]})";

// The assertion needs a function returning void, and when it fails it leaves only this helper: the
// test goes on without the template. The .json suffix goes to the parser alone; the kit is
// registered under the bare path.
void RegisterKit(const std::string& path, const char* text) {
    auto parsed = engine::SceneData::Parse(text, path + ".json", engine::SceneData::Kind::Template);
    ASSERT_NE(parsed, nullptr);
    engine::Resources::RegisterTemplate(path, engine::SceneData::MakeTemplate(parsed, path));
}

std::vector<std::string> Ids(const std::vector<AbilityBase*>& abilities) {
    std::vector<std::string> ids;
    for (const AbilityBase* ability : abilities) ids.push_back(ability->Id());
    return ids;
}

class AbilitiesManagerTest : public test::AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        // Registered before the manager exists, so the kit is there at the first request for its
        // key.
        RegisterKit("Abilities/TestKit", kKitTemplate);
        manager = &engine::GameObject::Create("AbilitiesManager").AddComponent<AbilitiesManager>();
        Step();
    }

    AbilitiesManager* manager = nullptr;
};

// The kit lists priorities 3, 0, 1 and 2, with the 1 inside a nested group. The expected ids
// follow 0, 1, 2, 3, so the result depends neither on the authored order nor on the depth in the
// tree.
TEST_F(AbilitiesManagerTest, CopiesAreSortedByPriorityAndIndependent) {
    const auto first = manager->GetAbilities("TestKit");
    const auto second = manager->GetAbilities("TestKit");
    EXPECT_EQ(Ids(first), (std::vector<std::string>{"first", "second", "passive", "late"}));
    ASSERT_EQ(second.size(), 4u);
    EXPECT_NE(first[0], second[0]);
    // Climbs from one ability to the ancestor placed directly under the manager. The loop also
    // ends at a node without a parent, in which case the next check fails instead of following a
    // null pointer.
    const engine::Transform* root = &first[3]->GetTransform();
    while (root->Parent() != nullptr && root->Parent() != &manager->GetTransform()) root = root->Parent();
    EXPECT_EQ(root->Parent(), &manager->GetTransform());
    EXPECT_EQ(root->GetGameObject().Name(), "TestKit_instance");
    // Two requests, two copies: instances are counted per request, not per ability.
    EXPECT_EQ(manager->InstanceCount(), 2);
}

TEST_F(AbilitiesManagerTest, TheTemplateOfAKeyIsLoadedOnce) {
    (void)manager->GetAbilities("TestKit");
    // Whatever the resources hold now, the key keeps the template it loaded.
    RegisterKit("Abilities/TestKit", R"({"name": "Other", "components": [{"type": "TestPassiveAbility", "id": "x"}]})");
    // A reload would give the single id x of the kit registered just above.
    EXPECT_EQ(Ids(manager->GetAbilities("TestKit")), (std::vector<std::string>{"first", "second", "passive", "late"}));
}

TEST_F(AbilitiesManagerTest, AnUnknownKeyGivesNothingAndIsLogged) {
    // Both kinds of request give an empty list for a key without a template, and the failed
    // requests leave no instance behind.
    EXPECT_TRUE(manager->GetAbilities("NoSuchKit").empty());
    EXPECT_TRUE(manager->GetTemplatesAbilities("../Secrets").empty());
    EXPECT_TRUE(LogCapture().Contains("no ability template for key NoSuchKit"));
    EXPECT_EQ(manager->InstanceCount(), 0);
}

TEST_F(AbilitiesManagerTest, PreparingToReleaseDestroysEveryCopy) {
    const auto first = manager->GetAbilities("TestKit");
    (void)manager->GetAbilities("TestKit");
    const auto menu = manager->GetTemplatesAbilities("TestKit");
    // Refs turn false once their object is destroyed, which the raw pointers in the lists cannot
    // show. One follows a hero copy, the other a menu copy.
    engine::Ref<AbilityBase> kept(first[0]);
    engine::Ref<AbilityBase> shown(menu[0]);
    LevelLoader::OnNeedPrepareToRelease.Raise();
    Step();
    EXPECT_FALSE(kept);
    EXPECT_FALSE(shown);
    EXPECT_EQ(manager->InstanceCount(), 0);
    EXPECT_EQ(Ids(manager->GetAbilities("TestKit")).size(), 4u) << "the loaded template stays";
}

TEST_F(AbilitiesManagerTest, ASecondMenuCopyReplacesTheFirst) {
    // Held as a Ref because the second request destroys this copy, and the Step below lets that
    // happen.
    engine::Ref<AbilityBase> firstMenu(manager->GetTemplatesAbilities("TestKit")[0]);
    const auto again = manager->GetTemplatesAbilities("TestKit");
    Step();
    EXPECT_FALSE(firstMenu);
    EXPECT_EQ(again.size(), 4u);
    // The replaced menu copy no longer counts; only the new one does.
    EXPECT_EQ(manager->InstanceCount(), 1);
}

TEST_F(AbilitiesManagerTest, HeroAbilityEventsAreRelayedWithTheOwner) {
    test::AbilityTestHero& hero = MakeHero(100);
    const auto abilities = manager->GetAbilities("TestKit");
    // Init ties each copy to its hero, and that hero is what the relay must pass on as owner.
    for (AbilityBase* ability : abilities) ability->Init(hero, "");
    std::vector<std::pair<std::string, GamePerson*>> relayed;
    auto sub = AbilitiesManager::OnAbilityActivated.Subscribe(
        [&relayed](AbilityBase& ability, GamePerson* owner) { relayed.emplace_back(ability.Id(), owner); });
    int own = 0;
    // Listens on the ability's own event next to the manager's static one, to show that a single
    // activation reaches both once.
    auto ownSub = abilities[3]->OnAbilityActivated.Subscribe([&own](AbilityBase&) { ++own; });
    ASSERT_TRUE(abilities[3]->Run());
    // The counts are read after both the run and this call from the bridge: one activation in all,
    // from the ability with priority 3.
    bridge->OnCustomOneCall.Raise();
    EXPECT_EQ(own, 1);
    ASSERT_EQ(relayed.size(), 1u);
    EXPECT_EQ(relayed[0].first, "late");
    EXPECT_EQ(relayed[0].second, &hero);

    // Menu copies are not relayed.
    int menuRelays = 0;
    auto levelSub = AbilitiesManager::OnAbilityLevelChanged.Subscribe(
        [&menuRelays](AbilityBase&, GamePerson*) { ++menuRelays; });
    manager->GetTemplatesAbilities("TestKit")[0]->LevelDowngrade();
    EXPECT_EQ(menuRelays, 0);
    // The same call on a hero copy does raise the relay, which proves that the zero above comes
    // from the menu copy and not from a silent event.
    abilities[0]->LevelDowngrade();
    EXPECT_EQ(menuRelays, 1);
}

TEST_F(AbilitiesManagerTest, ADestroyedManagerLeavesNoRelaySubscribers) {
    int heard = 0;
    auto sub = AbilitiesManager::OnAbilityDeactivated.Subscribe([&heard](AbilityBase&, GamePerson*) { ++heard; });
    engine::Ref<AbilityBase> copied(manager->GetAbilities("TestKit")[0]);
    // Made outside the manager, so it survives and can still serve as the argument of the event
    // raised below.
    auto& standalone = MakeAbility<test::TestPassiveAbility>(test::OpenAbility("loose", {}));
    engine::Destroy(&manager->GetGameObject());
    Step();
    EXPECT_FALSE(copied) << "the copies live under the manager";
    // The relay is static and outlives the manager. Raise answers false and heard stays 0 even
    // though this test subscribed itself, so the manager's end clears every subscriber of the
    // event.
    EXPECT_FALSE(AbilitiesManager::OnAbilityDeactivated.Raise(standalone, nullptr));
    EXPECT_EQ(heard, 0);
}

// The bundled test kit: a template file read through the resources.
TEST_F(AbilitiesManagerTest, AKitFromTheDataFolderArrivesWithItsTreeAndValues) {
    test::AbilityTestHero& hero = MakeHero(100);
    // SetUp registers TestKit alone, so this key has to be found by the resources themselves.
    const auto abilities = manager->GetAbilities("TestAbilities");
    ASSERT_EQ(Ids(abilities), (std::vector<std::string>{"testAim", "testStrike"}));
    AbilityBase& strike = *abilities[1];
    // The text restores saved progress, with the node power at level 1. Raising that node takes
    // the coefficient from 1.5 to 2.0, and LevelData must then write the same text with a 2.
    strike.Init(hero, "True;power|1");
    EXPECT_FLOAT_EQ(strike.LockTime(), 1.5f);
    EXPECT_EQ(strike.ManaCost(), 20);
    EXPECT_FLOAT_EQ(strike.Parameters().DamageCoef(), 1.5f) << "the node's level overrides the base";
    ILevel* power = strike.GetNodeLevelData("power");
    ASSERT_NE(power, nullptr);
    EXPECT_TRUE(power->IsAvailableToLevelUp()) << "its condition points at the open ability";
    power->LevelUp();
    EXPECT_FLOAT_EQ(strike.Parameters().DamageCoef(), 2.0f);
    EXPECT_EQ(strike.LevelData(), "True;power|2");
    EXPECT_FALSE(abilities[0]->IsOpen());
    // Checked last so that it covers loading, Init and the level change together.
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

// ---- area strike and active periods

class AreaStrikeTest : public test::AbilityFixture {
protected:
    // Each enemy made here also joins the shared list, so a test that creates one has it among the
    // possible targets without further steps.
    test::HitRecorder& Enemy(const engine::Vector3& at) {
        engine::GameObject& body = engine::GameObject::Create("Enemy");
        body.GetTransform().SetPosition(at);
        auto& enemy = body.AddComponent<test::HitRecorder>();
        enemies.push_back(&enemy);
        return enemy;
    }

    std::vector<GamePerson*> enemies;
};

// With radius 3, the enemy at 3 is struck and the one at 3.01 is not. The dead one at 1 and the
// unit passed as already hit lie well inside, so they are left out for those reasons and not for
// distance.
TEST_F(AreaStrikeTest, TheHitUnitIsLeftOutAndTheRadiusIsInclusive) {
    test::AbilityTestHero& hero = MakeHero();
    auto& hit = Enemy({0, 0, 0});
    auto& atEdge = Enemy({3, 0, 0});
    auto& beyond = Enemy({3.01f, 0, 0});
    auto& dead = Enemy({1, 0, 0});
    dead.KillSelf();
    // The return value is the number of enemies struck: of the four, only the one at the edge.
    EXPECT_EQ(AreaStrike::Strike(hero, enemies, {0, 0, 0}, 3, 12, &hit), 1);
    // The hits are read after this step, when the order has reached its target.
    Step();
    EXPECT_TRUE(hit.hits.empty());
    ASSERT_EQ(atEdge.hits.size(), 1u);
    EXPECT_FLOAT_EQ(atEdge.hits[0].amount, 12);
    EXPECT_TRUE(beyond.hits.empty());
    EXPECT_TRUE(dead.hits.empty());
    EXPECT_EQ(AreaStrike::Strike(hero, {}, {0, 0, 0}, 3, 12), 0) << "no enemy, no order";
}

// The duration is text because ability parameters are given as strings; strikes is the number
// expected from it.
struct PeriodCase {
    std::string name;
    std::string duration;
    int strikes;
};

class ActivePeriodTest : public AreaStrikeTest, public ::testing::WithParamInterface<PeriodCase> {};

// Each strike deals 4 * 1.5 = 6 to an enemy at distance 1, inside the radius of 2. The cooldown of
// 20 is longer than the 6 seconds run, so no second activation can add strikes.
TEST_P(ActivePeriodTest, EveryWholeSecondOfThePeriodStrikes) {
    test::AbilityTestHero& hero = MakeHero();
    auto& near = Enemy({1, 0, 0});
    auto& aura = MakeAbility<test::TestAuraAbility>(test::OpenAbility(
        "aura", Parameters{{P::DURATION, GetParam().duration}, {P::RADIUS, "2"}, {P::DAMAGE, "4"},
                           {P::DAMAGE_COEF, "1.5"}, {P::COOLDOWN, "20"}}));
    aura.enemies = enemies;
    aura.Init(hero, "");
    int deactivated = 0;
    auto sub = aura.OnAbilityDeactivated.Subscribe([&deactivated](AbilityBase&) { ++deactivated; });
    ASSERT_TRUE(aura.Run());
    EXPECT_TRUE(aura.IsActive());
    EXPECT_FALSE(aura.CanActive()) << "not again while it lasts";
    // Longer than the longest case of 3.5 seconds, so every period has ended when the counts are
    // read.
    Run(6);
    // A started second does not count: 3.5 gives 3 strikes, the same as 3.
    EXPECT_EQ(aura.seconds, GetParam().strikes);
    EXPECT_EQ(static_cast<int>(near.hits.size()), GetParam().strikes);
    EXPECT_FLOAT_EQ(near.hits.front().amount, 6);
    EXPECT_FALSE(aura.IsActive());
    EXPECT_EQ(deactivated, 1);
}

// The names become part of the test names, where GoogleTest takes letters and digits but no dot,
// hence ThreeAndAHalf instead of 3.5.
INSTANTIATE_TEST_SUITE_P(Periods, ActivePeriodTest,
                         ::testing::Values(PeriodCase{"ThreeSeconds", "3", 3}, PeriodCase{"ThreeAndAHalf", "3.5", 3},
                                           PeriodCase{"One", "1", 1}),
                         [](const auto& tested) { return tested.param.name; });

TEST_F(AreaStrikeTest, ResetEndsThePeriodAndItsStrikes) {
    test::AbilityTestHero& hero = MakeHero();
    Enemy({1, 0, 0});
    auto& aura = MakeAbility<test::TestAuraAbility>(
        test::OpenAbility("aura", Parameters{{P::DURATION, "5"}, {P::RADIUS, "2"}, {P::DAMAGE, "4"}}));
    aura.enemies = enemies;
    aura.Init(hero, "");
    ASSERT_TRUE(aura.Run());
    Run(2);
    // Comes after 2 of the 5 seconds. The further 4 would carry the aura past its natural end, so
    // a count that stays at 2 shows that the remaining strikes were cancelled.
    aura.Reset();
    EXPECT_FALSE(aura.IsActive());
    Run(4);
    EXPECT_EQ(aura.seconds, 2);
    // Reset also leaves the aura ready to run again.
    EXPECT_TRUE(aura.CanActive());
}

}  // namespace
}  // namespace tarnvale
