/*
 * Runs the bundled enemy, neutral and hero trees on the fixture's recording unit and checks which
 * orders they give. A test loads a tree into the mind, sets what the sensors find and what the
 * memory holds, ticks, and reads the unit's moves, stops and attack targets. Further tests
 * configure a mind through its settings and let scene steps drive it. The last one follows an
 * asset's cached template across a scene switch.
 */
#include <string>

#include <gtest/gtest.h>

#include "foundation/flow/LevelLoader.h"
#include "levels/ControlPoint.h"
#include "platform/engine/SceneManager.h"
#include "tests/units/ai/TreeTestSupport.h"
#include "units/ai/AIAsset.h"
#include "units/ai/Route.h"

namespace tarnvale {
namespace {

class TreeAssetsTest : public test::TreeFixture {
protected:
    void UseAsset(const char* path) {
        auto asset = AIAsset::Load(path);
        ASSERT_NE(asset, nullptr) << path;
        mind->SetAiTree(asset);
        ASSERT_NE(mind->RootInstance(), nullptr) << path;
    }
    // The route reaches the tree through memory, so its number is left at the default. A spread of
    // 0 lets the tests compare destinations exactly.
    Route& MakeRoute() {
        Route::Settings settings;
        for (float x : {10.0f, 20.0f}) {
            engine::GameObject& p = engine::GameObject::Create("Point");
            p.GetTransform().SetPosition({x, 0, 0});
            settings.points.emplace_back(&p.AddComponent<ControlPoint>(ControlPoint::Settings{0.0f}));
        }
        return engine::GameObject::Create("Route").AddComponent<Route>(settings);
    }
};

TEST_F(TreeAssetsTest, EveryBundledTreeLoads) {
    for (const char* path : {"ai/EnemyTree", "ai/NeutralTree", "ai/HeroTree"}) {
        auto asset = AIAsset::Load(path);
        ASSERT_NE(asset, nullptr) << path;
        // Asking for an instance makes the asset parse its text when no template is cached, so
        // this checks more than that the asset was found.
        EXPECT_NE(asset->GetTreeRootInstance(), nullptr) << path;
    }
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Warning), 0);
}

TEST_F(TreeAssetsTest, EnemyAttacksChasesOrPatrols) {
    UseAsset("ai/EnemyTree");
    Memory().SetItem("EnemyRoute", engine::Ref<Route>(&MakeRoute()));
    // The hero stands in the scene from the start, but the tree goes by its sensors, and they find
    // nobody until the test fills them.
    test::TreePerson& hero = MakeOther("Hero", {3, 0, 4});

    mind->Tick();  // nobody around: off along the route
    ASSERT_FALSE(person->moves.empty());
    EXPECT_EQ(person->moves.back().first, engine::Vector3(10, 0, 0));

    visibleArea->inside = {engine::Ref<GamePerson>(&hero)};
    mind->Tick();  // in sight: chase
    EXPECT_EQ(person->moves.back().first, engine::Vector3(3, 0, 4));

    // The hero is still in the visible area too, so this also shows that attacking comes before
    // chasing.
    attackArea->inside = {engine::Ref<GamePerson>(&hero)};
    const int stopsBefore = person->stops;
    const std::size_t movesBefore = person->moves.size();
    mind->Tick();  // in reach: stand and attack
    // Standing to attack means no new move order and at least one more stop.
    EXPECT_EQ(person->moves.size(), movesBefore);
    EXPECT_GT(person->stops, stopsBefore);
    ASSERT_EQ(person->attackTargets.size(), 1u);
    EXPECT_EQ(person->attackTargets[0], &hero);

    attackArea->inside.clear();
    visibleArea->inside.clear();
    mind->Tick();  // gone: on along the route, past the leg it was cut off from
    ASSERT_GT(person->moves.size(), movesBefore);
    // The unit was never put at x = 10, because the chase cut that leg off. The patrol counts the
    // leg as failed and goes on to the second point at x = 20.
    EXPECT_EQ(person->moves.back().first, engine::Vector3(20, 0, 0));
}

TEST_F(TreeAssetsTest, NeutralStandsUntilHitThenTurnsOnTheAttacker) {
    UseAsset("ai/NeutralTree");
    mind->Tick();
    EXPECT_TRUE(person->moves.empty());
    // Standing is an active order: the tree calls StopMovement and does not merely leave out the
    // move.
    EXPECT_GT(person->stops, 0);
    // These two entries stand in for a hit: the flag makes the tree react and the point tells it
    // where to go.
    Memory().SetItem("isWasAttacked", true);
    Memory().SetItem("PointOfAttack", engine::Vector3(-4, 0, 2));
    mind->Tick();
    ASSERT_EQ(person->moves.size(), 1u);
    EXPECT_EQ(person->moves.back().first, engine::Vector3(-4, 0, 2));
}

TEST_F(TreeAssetsTest, HeroWalksToTheTappedPointThenFights) {
    // The fixture's own sensors are named AttackArea and VisibleArea, so this test adds one named
    // AttackZone.
    auto& zone = unitObject->AddComponent<test::TreeSensor>();
    zone.SetSensorName("AttackZone");
    mind->AddSensor(zone);
    UseAsset("ai/HeroTree");
    test::TreePerson& enemy = MakeOther("Enemy", {1, 0, 0});
    zone.inside = {engine::Ref<GamePerson>(&enemy)};
    Memory().SetItem("pointOfMovement", engine::Vector3(6, 0, 0));

    mind->Tick();
    ASSERT_EQ(person->moves.size(), 1u);
    EXPECT_EQ(person->moves.back().first, engine::Vector3(6, 0, 0));
    // The enemy is already in the zone, yet the tapped point comes first and no attack starts.
    EXPECT_TRUE(person->attackTargets.empty());
    // The recording unit does not move by itself, so the test puts it at the destination to let
    // the tree see that it has arrived.
    person->SetPosition({6, 0, 0});
    // Allows up to four ticks for the change from walking to fighting and stops at the first
    // strike, so the checks don't rest on the exact number.
    for (int i = 0; i < 4 && !person->attackTargets.size(); ++i) mind->Tick();
    // The reached point has to be cleared from memory, or it would go on counting as a pending
    // order.
    EXPECT_TRUE(FSMmemory::IsNone(Memory().GetItem("pointOfMovement")));
    ASSERT_FALSE(person->attackTargets.empty());
    EXPECT_EQ(person->attackTargets.back(), &enemy);
}

TEST_F(TreeAssetsTest, HeroChasesItsAimOutOfReachAndStrikesItOnceInReach) {
    auto& zone = unitObject->AddComponent<test::TreeSensor>();
    zone.SetSensorName("AttackZone");
    mind->AddSensor(zone);
    UseAsset("ai/HeroTree");
    test::TreePerson& aim = MakeOther("Aim", {7, 0, 0});
    test::TreePerson& other = MakeOther("Other", {1, 0, 0});
    // The aim is held in memory, apart from what the zone finds, so the tree can follow a person
    // no sensor reports.
    Memory().SetItem("aimOfPersecution", engine::Ref<GamePerson>(&aim));

    // Another enemy in reach is left alone while the aim is elsewhere.
    zone.inside = {engine::Ref<GamePerson>(&other)};
    mind->Tick();
    ASSERT_FALSE(person->moves.empty());
    EXPECT_EQ(person->moves.back().first, engine::Vector3(7, 0, 0));
    EXPECT_TRUE(person->attackTargets.empty());

    zone.inside = {engine::Ref<GamePerson>(&aim), engine::Ref<GamePerson>(&other)};
    // Taken before the aim comes into reach, so that a further step towards it would show up as a
    // larger count.
    const std::size_t movesBefore = person->moves.size();
    for (int i = 0; i < 3 && person->attackTargets.empty(); ++i) mind->Tick();
    ASSERT_FALSE(person->attackTargets.empty()) << "the aim in reach was never struck";
    EXPECT_EQ(person->attackTargets.back(), &aim);
    EXPECT_EQ(person->moves.size(), movesBefore) << "it stands to strike";
}

TEST_F(TreeAssetsTest, MindFromSettingsThinksEveryFrame) {
    engine::GameObject& unit = engine::GameObject::Create("Configured");
    test::TreePerson& self = unit.AddComponent<test::TreePerson>();
    auto& sight = unit.AddComponent<test::TreeSensor>();
    sight.SetSensorName("VisibleArea");
    auto& reach = unit.AddComponent<test::TreeSensor>();
    reach.SetSensorName("AttackArea");
    test::TreePerson& hero = MakeOther("Hero", {2, 0, 2});
    sight.inside = {engine::Ref<GamePerson>(&hero)};
    Mind::Settings settings;
    // Both sensors must exist before the settings can refer to them. They are listed here in the
    // opposite order to the fixture's.
    settings.sensors = {engine::Ref<Sensor>(&reach), engine::Ref<Sensor>(&sight)};
    settings.aiTree = "ai/EnemyTree";
    unit.AddComponent<Mind>(settings);
    // No test code calls Tick here: the scene's steps drive the mind, and three frames must give
    // at least three move orders.
    Step(3);
    ASSERT_GE(self.moves.size(), 3u);
    EXPECT_EQ(self.moves.back().first, engine::Vector3(2, 0, 2));
}

TEST_F(TreeAssetsTest, MindNamingAMissingTreeReportsItOnceAndThinksNothing) {
    engine::GameObject& unit = engine::GameObject::Create("Lost");
    test::TreePerson& self = unit.AddComponent<test::TreePerson>();
    Mind::Settings settings;
    settings.aiTree = "ai/NoSuchTree";
    Mind& lost = unit.AddComponent<Mind>(settings);
    // A second mind asks for the same missing tree, so the single log line has to hold across both
    // minds and all three frames.
    unit.AddComponent<Mind>(settings);
    Step(3);
    EXPECT_EQ(lost.RootInstance(), nullptr);
    EXPECT_TRUE(self.moves.empty());
    int lines = 0;
    for (const auto& line : LogCapture().Lines()) lines += line.text.find("ai/NoSuchTree") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(TreeAssetsTest, SceneSwitchDropsTheCachedTemplates) {
    // The text breaks off after the colon, so parsing must fail. The asset is a local that
    // outlives the scene switch, which lets the same object be asked before and after it.
    const AIAsset broken("ai/BrokenForSwitch", {R"({"nodeType":)"});
    const auto reports = [this] {
        int lines = 0;
        for (const auto& line : LogCapture().Lines())
            lines += line.text.find("ai/BrokenForSwitch") != std::string::npos;
        return lines;
    };
    EXPECT_EQ(broken.GetTreeRootInstance(), nullptr);
    // The failure is remembered as well: the second request gives null again without another log
    // line.
    EXPECT_EQ(broken.GetTreeRootInstance(), nullptr);
    EXPECT_EQ(reports(), 1);

    const std::string target = LevelLoader::GetNameScene(Scenes::Menu);
    // An empty scene is registered under the menu's name, so the loader has something to switch
    // to.
    engine::SceneManager::Register(target, [](engine::Scene&) {});
    engine::GameObject::Create("Loader").AddComponent<LevelLoader>().LoadLevel(Scenes::Menu);
    // Gives the loader time to finish; the next check stops the test if the switch has not
    // happened by then.
    RunFor(4.0f);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), target);

    EXPECT_EQ(broken.GetTreeRootInstance(), nullptr);
    EXPECT_EQ(reports(), 2);  // parsed again after the switch
}

}  // namespace
}  // namespace tarnvale
