/*
 * These tests drive the neutrals manager from outside: a presets table is read by Init, raising
 * GameManager::OnSpawnHero fills the spawn points, and Death on the placed enemies empties them
 * again. The shared fixture first builds an enemy level whose selection table turns preset keys
 * into a model and a chest, because the keys in a preset mean nothing without it. Record turns the
 * manager's static events into lines of text, so a test can compare both what was raised and in
 * which order. The last suite leaves the made-up tables aside and checks that the bundled battle
 * scene's presets lead to enemy templates that load.
 */
#include "units/NeutralsManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/GameManager.h"
#include "foundation/flow/TimerManager.h"
#include "levels/ControlPoint.h"
#include "levels/NeutralSpawnPoint.h"
#include "tests/units/EnemyTestSupport.h"
#include "units/Sensor.h"
#include "units/TemplateOfEnemy.h"
#include "units/ai/Route.h"

namespace tarnvale {
namespace {

constexpr const char* kPresetsTable = "test_neutral_presets";

// An enemy level with a selection table whose two keys both give the test
// model, each with its own chest, and the model marked with its class.
class NeutralsFixture : public test::EnemyFixture {
protected:
    // SetUp makes the enemy manager itself, after the selection table and the stage are in place.
    bool MakeManagerAtSetUp() const override { return false; }

    // The sight range of 6 is read back from a placed neutral's VisibleArea sensor, which shows
    // that the class reached it through the model's marker.
    Warrior::Settings EnemyClass() const override {
        Warrior::Settings settings = EnemyFixture::EnemyClass();
        settings.visualRange = 6;
        return settings;
    }

    // The order matters: the model and the table have to exist before the stage is selected and
    // the manager is made.
    void SetUp() override {
        EnemyFixture::SetUp();
        const auto model = engine::Resources::Load(test::kTestEnemyPath);
        engine::Template marked = *model;
        marked.name = "NeutralSkeleton";
        // The original build function is captured by value, so the marked template does not depend
        // on the loaded one staying alive. It runs first, and the marker is then added to the
        // finished root.
        marked.build = [build = model->build](engine::GameObject& root) {
            build(root);
            TemplateOfEnemy::Settings marker;
            marker.preferences.path = test::kTestEnemyClassPath;
            root.AddComponent<TemplateOfEnemy>(marker);
        };
        engine::Resources::RegisterTemplate("EnemyModels/NeutralSkeleton", marked);
        // Rows with an empty first cell belong to the pack named above them, so Heavy and Lost are
        // part of Camp too. Melee and Heavy share a model and differ only in their chest, which
        // lets a test tell which key an enemy came from. Lost is a known key whose model has no
        // template.
        PlaceTable("enemy_types",
                   "WavesPack,Type,Enemy,Weight,ChestId\n"
                   "Camp,Melee,NeutralSkeleton,1,chest_melee\n"
                   ",Heavy,NeutralSkeleton,1,chest_heavy\n"
                   ",Lost,NoSuchModel,1,\n");
        SelectAdventureStage("Camp");
        MakeManager();
        record.clear();
    }

    void TearDown() override {
        // The callbacks capture the fixture and a manager by reference, so they are dropped before
        // the base takes the level down.
        subscriptions.clear();
        EnemyFixture::TearDown();
    }

    // Neutrals land within placeRange of the point, here 1, which is what the position checks rely
    // on. A point made here is not added to points; a test that wants it labelled pushes it
    // itself.
    NeutralSpawnPoint& MakePoint(const engine::Vector3& at, std::vector<Route*> routes = {}) {
        NeutralSpawnPoint::Settings settings;
        for (Route* route : routes) settings.routes.emplace_back(route);
        settings.placeRange = 1;
        engine::GameObject& object = engine::GameObject::Create("NeutralPoint");
        object.GetTransform().SetPosition(at);
        return object.AddComponent<NeutralSpawnPoint>(settings);
    }

    Route& MakeRoute(int number) {
        engine::GameObject& p = engine::GameObject::Create("Point");
        Route::Settings settings;
        settings.routeNumber = number;
        settings.points.emplace_back(&p.AddComponent<ControlPoint>(ControlPoint::Settings{0.0f}));
        return engine::GameObject::Create("Route").AddComponent<Route>(settings);
    }

    // The manager with the given presets table read.
    NeutralsManager& MakeNeutrals(const std::string& table) {
        // The table has to be placed before Init, which reads it.
        PlaceTable(kPresetsTable, table);
        NeutralsManager& neutrals = engine::GameObject::Create("Neutrals")
                                        .AddComponent<NeutralsManager>(NeutralsManager::Settings{kPresetsTable});
        neutrals.Init();
        return neutrals;
    }

    // Every event, in order, as "name" or "name:count of living neutrals".
    void Record(NeutralsManager& neutrals) {
        subscriptions.push_back(NeutralsManager::OnSpawnEnemy.Subscribe([this](Enemy&) { record.push_back("spawn"); }));
        // The count is taken while the event is being raised, when the dying neutral is still
        // included: the first death among four gives "kill:4" and the last one "kill:1".
        subscriptions.push_back(NeutralsManager::OnKillEnemy.Subscribe(
            [this, &neutrals](Enemy&) { record.push_back("kill:" + std::to_string(neutrals.CountActiveNeutrals())); }));
        subscriptions.push_back(NeutralsManager::OnAllSpawnedOnPoint.Subscribe(
            [this](NeutralSpawnPoint& point) { record.push_back("pointSpawned:" + Label(point)); }));
        subscriptions.push_back(NeutralsManager::OnAllKilledOnPoint.Subscribe(
            [this](NeutralSpawnPoint& point) { record.push_back("pointKilled:" + Label(point)); }));
        subscriptions.push_back(NeutralsManager::OnAllNeutralsKilled.Subscribe([this] { record.push_back("all"); }));
    }
    // A point is named by its index in points, compared by address, so labels follow the order in
    // which the test pushed them. A point that was never pushed gives "?".
    std::string Label(const NeutralSpawnPoint& point) const {
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (points[i] == &point) return std::to_string(i);
        }
        return "?";
    }

    std::vector<NeutralSpawnPoint*> points;
    std::vector<std::string> record;
    std::vector<engine::Subscription> subscriptions;
};

class NeutralsManagerTest : public NeutralsFixture {};

// ---- placing -------------------------------------------------------------------------

struct PlaceCase {
    // Used as the test's name suffix, so it may hold only letters and digits.
    const char* name;
    const char* table;
    int points;
    // The total over the points together, not per point.
    int placed;
    bool pointsSpawned;
};

class NeutralsPlaceTest : public NeutralsFixture, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(NeutralsPlaceTest, EveryPointGetsItsPresetAndCountsThree) {
    const PlaceCase& c = GetParam();
    NeutralsManager& neutrals = MakeNeutrals(c.table);
    Record(neutrals);
    // The points stand 6 apart, at x = -6 and x = 0 for two of them, further than their place
    // ranges reach.
    for (int i = 0; i < c.points; ++i) points.push_back(&MakePoint({static_cast<float>(i * 6 - 6), 0, 4}));
    GameManager::OnSpawnHero.Raise();
    EXPECT_EQ(neutrals.CountActiveNeutrals(), c.placed);
    // The overall count takes three per point whatever the preset holds: two points with two keys
    // each place 4 neutrals but count 6.
    EXPECT_EQ(neutrals.CountAllNeutrals(), 3 * c.points);
    int spawned = 0;
    for (const std::string& line : record) spawned += line == "spawn" ? 1 : 0;
    EXPECT_EQ(spawned, c.placed);
    const auto pointLines = std::count_if(record.begin(), record.end(),
                                          [](const std::string& line) { return line.starts_with("pointSpawned"); });
    EXPECT_EQ(pointLines, c.pointsSpawned ? c.points : 0);
}

// The first line of each table is a header, and a quoted cell keeps its commas, so one cell is one
// preset of several keys. Each table holds a single preset, which makes the outcome the same
// whichever point draws it. With "Melee,Nope,Lost" only Melee can be placed, so two points give 2,
// and the point event still comes because something was placed.
INSTANTIATE_TEST_SUITE_P(
    Presets, NeutralsPlaceTest,
    ::testing::Values(PlaceCase{"ThreeKeysTwoPoints", "A\n\"Melee,Heavy,Melee\"\n", 2, 6, true},
                      PlaceCase{"TwoKeysStillCountThree", "A\n\"Melee,Heavy\"\n", 2, 4, true},
                      PlaceCase{"UnknownKeyAndModelAreSkipped", "A\n\"Melee,Nope,Lost\"\n", 2, 2, true},
                      PlaceCase{"NothingKnownMeansNoPointEvent", "A\n\"Nope,Lost\"\n", 1, 0, false},
                      PlaceCase{"NoPointsPlaceNothing", "A\nMelee\n", 0, 0, false}),
    [](const ::testing::TestParamInfo<PlaceCase>& param) { return std::string(param.param.name); });

TEST_F(NeutralsManagerTest, EachNeutralCarriesItsOwnDrawAndThePointsRoutesInTurn) {
    NeutralsManager& neutrals = MakeNeutrals("A,B\n\"Melee,Heavy,Melee\",\n");
    // The empty cell under B adds no preset, so the pool holds just the one from column A.
    EXPECT_EQ(neutrals.SpawnPointPresets(), (std::vector<std::vector<std::string>>{{"Melee", "Heavy", "Melee"}}));
    Route& first = MakeRoute(101);
    Route& second = MakeRoute(102);
    NeutralSpawnPoint& point = MakePoint({2, 0, 2}, {&first, &second});
    GameManager::OnSpawnHero.Raise();
    const std::vector<Enemy*> placed = neutrals.ActiveNeutrals(point);
    ASSERT_EQ(placed.size(), 3u);
    std::vector<std::string> chests;
    std::vector<int> routes;
    for (Enemy* enemy : placed) {
        chests.push_back(enemy->DropChestId());
        routes.push_back(enemy->RouteNumber());
        EXPECT_TRUE(enemy->IsClientControlled());
        // The point stands at x = 2 and z = 2 with a place range of 1; the extra 0.01 allows for
        // float rounding.
        EXPECT_NEAR(enemy->Position().x, 2, 1.01f);
        EXPECT_NEAR(enemy->Position().z, 2, 1.01f);
        // The sight comes from the model's class, not from the waves.
        EXPECT_FLOAT_EQ(enemy->Mind()->GetSensor("VisibleArea")->Range(), 6);
        EXPECT_GT(enemy->MaxHealth(), 0);
    }
    EXPECT_EQ(chests, (std::vector<std::string>{"chest_melee", "chest_heavy", "chest_melee"}));
    // Three neutrals share two routes, so the third starts again from the first route.
    EXPECT_EQ(routes, (std::vector<int>{101, 102, 101}));
}

TEST_F(NeutralsManagerTest, AHeroRespawnPlacesNoSecondSet) {
    NeutralsManager& neutrals = MakeNeutrals("A\n\"Melee,Heavy,Melee\"\n");
    points.push_back(&MakePoint({0, 0, 4}));
    GameManager::OnSpawnHero.Raise();
    ASSERT_EQ(neutrals.CountActiveNeutrals(), 3);
    // The same event is raised for a respawn, so the manager must not answer it twice.
    GameManager::OnSpawnHero.Raise();
    Step();
    EXPECT_EQ(neutrals.CountActiveNeutrals(), 3);
}

TEST_F(NeutralsManagerTest, AnEmptyPresetPoolSkipsThePointsWithALogLine) {
    // The only line is taken as the header, which leaves a table that exists but gives no presets.
    NeutralsManager& neutrals = MakeNeutrals("Header only\n");
    Record(neutrals);
    points.push_back(&MakePoint({0, 0, 4}));
    GameManager::OnSpawnHero.Raise();
    EXPECT_EQ(neutrals.CountActiveNeutrals(), 0);
    EXPECT_TRUE(record.empty());
    EXPECT_TRUE(LogCapture().Contains("no preset"));
    EXPECT_EQ(neutrals.CountAllNeutrals(), 3);
}

TEST_F(NeutralsManagerTest, AMissingPresetsTableIsLoggedByName) {
    // Built by hand, because MakeNeutrals would place a table first.
    NeutralsManager& neutrals = engine::GameObject::Create("Neutrals")
                                    .AddComponent<NeutralsManager>(NeutralsManager::Settings{"no_such_presets"});
    neutrals.Init();
    EXPECT_TRUE(neutrals.SpawnPointPresets().empty());
    EXPECT_TRUE(LogCapture().Contains("no_such_presets"));
}

// ---- deaths ----------------------------------------------------------------------

TEST_F(NeutralsManagerTest, TheLastDeathsReportPointThenLevelInOrder) {
    NeutralsManager& neutrals = MakeNeutrals("A\n\"Melee,Heavy\"\n");
    points.push_back(&MakePoint({-5, 0, 4}));
    points.push_back(&MakePoint({5, 0, 4}));
    GameManager::OnSpawnHero.Raise();
    // Recording starts after the placing, so the record holds nothing but deaths.
    Record(neutrals);
    const std::vector<Enemy*> first = neutrals.ActiveNeutrals(*points[0]);
    const std::vector<Enemy*> second = neutrals.ActiveNeutrals(*points[1]);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    first[0]->Death();
    first[1]->Death();
    second[1]->Death();
    // The third death leaves one neutral alive at the second point, so no point line follows
    // "kill:2".
    EXPECT_EQ(record, (std::vector<std::string>{"kill:4", "kill:3", "pointKilled:0", "kill:2"}));
    record.clear();
    second[0]->Death();
    EXPECT_EQ(record, (std::vector<std::string>{"kill:1", "pointKilled:1", "all"}));
    EXPECT_EQ(neutrals.CountActiveNeutrals(), 0);
    // A death the manager never placed changes nothing but the level's tally.
    record.clear();
    test::RewardedPerson& stranger = MakeAttacker(PersonType::Enemy);
    neutrals.KillEnemy(stranger);
    // No neutrals are left, so the level is reported empty again, but there is no kill or point
    // line for a person the manager did not place.
    EXPECT_EQ(record, (std::vector<std::string>{"all"}));
}

// Each neutral's death is heard once and then let go, so that a camp fought
// through leaves the manager holding nothing of it.
TEST_F(NeutralsManagerTest, AThousandNeutralsThatDieLeaveNoSubscriptionBehind) {
    // The timer manager keeps its own note of every timer it hands an enemy;
    // the count here is the managers', so the level does without one.
    engine::DestroyNow(&TimerManager::ExistingInstance()->GetGameObject());
    NeutralsManager& neutrals = MakeNeutrals("A\nMelee\n");
    for (int i = 0; i < 1000; ++i) {
        // A grid of 40 columns and 25 rows, 4 apart; the last point, i = 999, stands at x = 156, z
        // = 96.
        points.push_back(&MakePoint({static_cast<float>(i % 40) * 4, 0, static_cast<float>(i / 40) * 4}));
    }
    Record(neutrals);
    // A first enemy brings up what the level sets up once, on first use.
    Enemy& first = SpawnEnemy();
    first.Death();
    first.DestroySelfForce();
    Step();
    // Taken after Record and after the first enemy is gone, so the test's own five subscriptions
    // are in both counts and cancel out.
    const int tokensBefore = engine::Subscription::LiveTokens();
    GameManager::OnSpawnHero.Raise();
    ASSERT_EQ(neutrals.CountActiveNeutrals(), 1000);
    // Refs rather than plain pointers, since they turn false once their enemy is destroyed, which
    // is checked at the end. The list is gathered before the deaths because the manager's own
    // lists shrink with them.
    std::vector<engine::Ref<Enemy>> placed;
    for (NeutralSpawnPoint* point : points) {
        for (Enemy* enemy : neutrals.ActiveNeutrals(*point)) placed.emplace_back(enemy);
    }
    ASSERT_EQ(placed.size(), 1000u);
    record.clear();

    for (const engine::Ref<Enemy>& enemy : placed) enemy->Death();
    EXPECT_EQ(neutrals.CountActiveNeutrals(), 0);
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record.back(), "all");
    const auto kills =
        std::count_if(record.begin(), record.end(), [](const std::string& line) { return line.starts_with("kill:"); });
    EXPECT_EQ(kills, 1000);
    // A second death of the same body is no news to the manager.
    record.clear();
    placed.front()->Death();
    EXPECT_TRUE(record.empty());

    for (const engine::Ref<Enemy>& enemy : placed) enemy->DestroySelfForce();
    Step();
    for (const engine::Ref<Enemy>& enemy : placed) EXPECT_FALSE(enemy);
    // The hero's spawn was heard once as well: one fewer than before the camp.
    EXPECT_EQ(engine::Subscription::LiveTokens(), tokensBefore - 1);
}

TEST_F(NeutralsManagerTest, ItsEventsAreClearedWithTheManager) {
    NeutralsManager& neutrals = MakeNeutrals("A\nMelee\n");
    int calls = 0;
    // The token stays alive to the end of the test, so a silent Raise can only mean that the event
    // itself was cleared.
    auto token = NeutralsManager::OnAllNeutralsKilled.Subscribe([&calls] { ++calls; });
    engine::DestroyNow(&neutrals.GetGameObject());
    NeutralsManager::OnAllNeutralsKilled.Raise();
    EXPECT_EQ(calls, 0);
}

// ---- the bundled level -------------------------------------------------------------

class NeutralsContentTest : public test::SceneFixture {};

TEST_F(NeutralsContentTest, TheBattleLevelsPresetsNameKnownEnemyKeys) {
    const auto scene = engine::Resources::Load("Scenes/Battle");
    ASSERT_NE(scene, nullptr);
    engine::Instantiate(*scene);
    Step();
    NeutralsManager* neutrals = NeutralsManager::Instance();
    EnemyManager* enemies = EnemyManager::Instance();
    ASSERT_NE(neutrals, nullptr);
    ASSERT_NE(enemies, nullptr);
    const EnemyInterpreter* selection = enemies->CurrentEnemyInterpreter();
    ASSERT_NE(selection, nullptr);
    neutrals->Init();
    // Without this check an empty pool would let the loops below pass with nothing tested.
    ASSERT_FALSE(neutrals->SpawnPointPresets().empty());
    for (const std::vector<std::string>& preset : neutrals->SpawnPointPresets()) {
        for (const std::string& key : preset) {
            std::string chest;
            const std::string name = selection->GetEnemy(key, chest);
            // Each key is followed the way a placing needs it: key to model name through the
            // selection table, then name to a template that loads. The chest is only an output the
            // call requires and is not checked.
            EXPECT_FALSE(name.empty()) << key;
            EXPECT_NE(EnemyManager::LoadEnemyTemplate(name), nullptr) << name;
        }
    }
    EXPECT_FALSE(LogCapture().Contains("Error"));
}

}  // namespace
}  // namespace tarnvale
