/*
 * Tests the enemy manager from its tables to the enemies it hands out. Table tests place a CSV
 * table or use the bundled ones, make the manager, then read costs and the selection through it.
 * Mode, stage and hero level decide which selection rows are taken, so they are set before the
 * manager is made or InitInterpreter is called again. The bundled data is checked against itself:
 * a model needs a reward and a row that can draw it. The factory tests cover the pool, the static
 * events, distance queries, selection and the reaction to the game's own events.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/GameManager.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/CsvFileReader.h"
#include "profile/PreloadCSVConfigsManager.h"
#include "tests/units/EnemyTestSupport.h"
#include "units/EnemyLifeEvents.h"
#include "units/SelectHeroManager.h"
#include "units/TemplateOfEnemy.h"

namespace tarnvale {
namespace {

using test::EnemyFixture;

// ---- the reward row ----------------------------------------------------------------

struct CostCase {
    const char* name;
    int level;
    int gold;
    int exp;
};

class EnemyCostTest : public ::testing::TestWithParam<CostCase> {};

// The base reward is divided by the level, then held between floor and cap. Level 3 gives 100/3 =
// 33 gold and 40/3 = 13 exp. Level 1 would give 100 and 40 but is capped at 60 and 30; level 20
// would give 5 and 2 but is raised to 10 and 5.
TEST_P(EnemyCostTest, RewardsFallWithTheLevelBetweenFloorAndCap) {
    // gold 100, exp 40, minGold 10, maxGold 60, minExp 5, maxExp 30
    const EnemyCost cost(100, 40, 10, 60, 5, 30);
    EXPECT_EQ(cost.GetGold(GetParam().level), GetParam().gold);
    EXPECT_EQ(cost.GetExp(GetParam().level), GetParam().exp);
}

INSTANTIATE_TEST_SUITE_P(Levels, EnemyCostTest,
                         ::testing::Values(CostCase{"Level1", 1, 60, 30}, CostCase{"Level3", 3, 33, 13},
                                           CostCase{"Level20", 20, 10, 5},
                                           // A level below 1 divides as 1.
                                           CostCase{"Level0", 0, 60, 30}, CostCase{"LevelMinus2", -2, 60, 30}),
                         [](const ::testing::TestParamInfo<CostCase>& param) { return std::string(param.param.name); });

// Here both floors lie above their caps. The exp case is the telling one: 40/10 = 4 is below the
// floor of 30, yet the result is the cap, 10.
TEST(EnemyCostCapTest, TheCapWinsOverTheFloor) {
    const EnemyCost cost(100, 40, 50, 20, 30, 10);
    EXPECT_EQ(cost.GetGold(1), 20);
    EXPECT_EQ(cost.GetExp(10), 10);
}

// ---- tables ----------------------------------------------------------------------------

class EnemyTablesTest : public EnemyFixture {
protected:
    // Leaves the manager out of the set-up, so that a test can first place tables and choose mode,
    // stage or hero level, and then call MakeManager.
    bool MakeManagerAtSetUp() const override { return false; }

    // Keeps the order of the stored rows, so comparisons check the order too. A type without rows
    // gives an empty list.
    static std::vector<std::string> Names(const EnemyInterpreter& interpreter, const std::string& type) {
        std::vector<std::string> names;
        const auto found = interpreter.Types().find(type);
        if (found == interpreter.Types().end()) return names;
        for (const auto& entry : found->second) names.push_back(entry.Enemy());
        return names;
    }
};

// No table is placed, so the bundled ones are read. Only the presence of values is checked, which
// leaves their balance free to change.
TEST_F(EnemyTablesTest, TheBundledTablesRead) {
    GameModeManager::SetCurrentMode(GameModeEnum::Multiplayer);
    MakeManager();
    const EnemyCost skeleton = manager->GetCost("Skeleton");
    EXPECT_GT(skeleton.Gold(), 0);
    EXPECT_GT(skeleton.Exp(), 0);
    ASSERT_NE(manager->CurrentEnemyInterpreter(), nullptr);
    EXPECT_FALSE(manager->CurrentEnemyInterpreter()->Types().empty());
}

TEST_F(EnemyTablesTest, CostRowsAreReadByNameAndABadRowIsLoggedAndLeftOut) {
    PlaceTable("enemy_costs",
               "Enemy,Gold,Exp,MinGold,MaxGold,MinExp,MaxExp\n"
               "Orc,100,40,10,60,5,30\n"
               "Imp,1x,2,3,4,5,6\n"
               "Bat,1,2,3\n"
               "Orc,7,8,1,9,2,9\n");
    MakeManager();
    const EnemyCost orc = manager->GetCost("Orc");
    // The later row of a name wins.
    EXPECT_EQ(orc.Gold(), 7);
    // The later row replaces the earlier one as a whole; nothing of the first Orc's limits is
    // kept.
    EXPECT_EQ(orc.MaxGold(), 9);
    EXPECT_EQ(orc.MinExp(), 2);
    EXPECT_EQ(manager->EnemyCosts().count("Imp"), 0u);
    EXPECT_EQ(manager->EnemyCosts().count("Bat"), 0u);
    EXPECT_TRUE(LogCapture().Contains("enemy_costs line 3"));
    EXPECT_TRUE(LogCapture().Contains("enemy_costs line 4"));
    // A name without a row pays nothing.
    const EnemyCost nobody = manager->GetCost("Nobody");
    EXPECT_EQ(nobody.GetGold(1), 0);
    EXPECT_EQ(nobody.GetExp(1), 0);
}

// An empty first cell continues the pack above. With stage A chosen, Orc and the row below it are
// taken, while B and its continuation are left out.
TEST_F(EnemyTablesTest, ContinuationRowsBelongToThePackAboveThem) {
    PlaceTable("enemy_types",
               "WavesPack,Type,Enemy,Weight,ChestId\n"
               "A,Melee,Orc,1,\n"
               ",Melee,Imp,\"0,5\",chest_a\n"
               "B,Melee,Bat,1,\n"
               ",Melee,Rat,1,\n");
    SelectAdventureStage("A");
    MakeManager();
    const EnemyInterpreter* interpreter = manager->CurrentEnemyInterpreter();
    ASSERT_NE(interpreter, nullptr);
    EXPECT_EQ(Names(*interpreter, "Melee"), (std::vector<std::string>{"Orc", "Imp"}));
    const auto& entries = interpreter->Types().at("Melee");
    // The quotes keep "0,5" together as one cell, and its comma is read as a decimal point.
    EXPECT_FLOAT_EQ(entries[1].Value(), 0.5f);
    EXPECT_EQ(entries[1].ChestId(), "chest_a");
}

// Code that asks for the current interpreter must be ready for null here. That differs from a hero
// level without rows, which gives an interpreter that is merely empty.
TEST_F(EnemyTablesTest, WithoutAStageTheAdventureHasNoSelectionTable) {
    GameModeManager::SetCurrentMode(GameModeEnum::Adventure);
    MakeManager();
    EXPECT_EQ(manager->CurrentEnemyInterpreter(), nullptr);
}

struct RangeCase {
    const char* name;
    int heroLevel;
    std::vector<std::string> melee;
};

class EnemyLevelRangeTest : public EnemyTablesTest, public ::testing::WithParamInterface<RangeCase> {};

// Both ends of a range belong to it: level 5 still takes the 1-5 block and level 6 already the
// next. Level 11 lies outside both blocks and leaves no rows. The level is set on the selected
// hero type, before the manager reads the table.
TEST_P(EnemyLevelRangeTest, OnlyTheRowsUnderTheHerosRangeAreAdded) {
    PlaceTable("multiplayer_enemy_types",
               "LevelRange,Type,Enemy,Weight,ChestId\n"
               "1-5,Melee,Orc,1,\n"
               ",Melee,Imp,1,\n"
               "6-10,Melee,Bat,1,\n"
               ",Melee,Rat,1,\n");
    PlayersManager::ExistingInstance()->SetHeroLevel(SelectHeroManager::SelectedHeroType(), GetParam().heroLevel);
    MakeManager();
    const EnemyInterpreter* interpreter = manager->CurrentEnemyInterpreter();
    ASSERT_NE(interpreter, nullptr);
    EXPECT_EQ(Names(*interpreter, "Melee"), GetParam().melee);
    // The old text proves that a draw without candidates clears the chest id instead of leaving it
    // as it was.
    std::string chest = "stale";
    const std::string picked = interpreter->GetEnemy("Melee", chest);
    if (GetParam().melee.empty()) {
        EXPECT_EQ(picked, "");
        EXPECT_EQ(chest, "");
    } else {
        // The draw may return either row of the block, so only membership can be checked.
        EXPECT_NE(std::find(GetParam().melee.begin(), GetParam().melee.end(), picked), GetParam().melee.end());
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EnemyLevelRangeTest,
                         ::testing::Values(RangeCase{"Level5", 5, {"Orc", "Imp"}},
                                           RangeCase{"Level6", 6, {"Bat", "Rat"}}, RangeCase{"Level11", 11, {}}),
                         [](const ::testing::TestParamInfo<RangeCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(EnemyTablesTest, BadSelectionRowsAreLoggedAndLeftOut) {
    PlaceTable("multiplayer_enemy_types",
               "LevelRange,Type,Enemy,Weight,ChestId\n"
               "1-65,Melee,../Secrets,1,\n"
               ",Melee,Orc,heavy,\n"
               ",Melee,Imp,-1,\n"
               ",Melee,Bat,2,\n"
               "seven,Melee,Rat,1,\n");
    MakeManager();
    const EnemyInterpreter* interpreter = manager->CurrentEnemyInterpreter();
    ASSERT_NE(interpreter, nullptr);
    EXPECT_EQ(Names(*interpreter, "Melee"), (std::vector<std::string>{"Bat"}));
    EXPECT_TRUE(LogCapture().Contains("multiplayer_enemy_types line 2"));
    EXPECT_TRUE(LogCapture().Contains("multiplayer_enemy_types line 3"));
    EXPECT_TRUE(LogCapture().Contains("multiplayer_enemy_types line 4"));
    EXPECT_TRUE(LogCapture().Contains("multiplayer_enemy_types line 6"));
}

// Both refused names contain a slash. The second one shows that a subfolder of the models is as
// much out of bounds as a step up and out of them.
TEST_F(EnemyTablesTest, AnEnemyNameBecomesATemplateOnlyWhenPlain) {
    EXPECT_EQ(EnemyManager::LoadEnemyTemplate("../templates/EnemyModels/Skeleton"), nullptr);
    EXPECT_EQ(EnemyManager::LoadEnemyTemplate("Classes/SkeletonClass"), nullptr);
    EXPECT_TRUE(LogCapture().Contains("is not a plain name"));
    EXPECT_NE(EnemyManager::LoadEnemyTemplate("Skeleton"), nullptr);
}

// ---- the bundled models and their rows -------------------------------------------------------

// Every enemy and boss model the data folder holds, by template name.
std::vector<std::string> BundledEnemyModels() {
    std::vector<std::string> names;
    const std::filesystem::path folder = std::filesystem::path(TARNVALE_TEST_DATA_ROOT) / "templates/EnemyModels";
    // The iterator does not go down into subfolders, so the templates under Classes are not taken
    // for models. Its order is unspecified; the sort below keeps the order of the tests stable.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class BundledEnemyTablesTest : public EnemyTablesTest {
protected:
    // The mode has to be set before the manager is made, since it decides which selection table is
    // read.
    void SetUp() override {
        EnemyTablesTest::SetUp();
        GameModeManager::SetCurrentMode(GameModeEnum::Multiplayer);
        MakeManager();
    }

    // Cell 0 of every row of a bundled selection table that starts a block.
    static std::vector<std::string> BlockHeads(const char* table) {
        const std::vector<std::uint8_t> bytes = PreloadCSVConfigsManager::LoadCsvFile(table);
        CsvFileReader reader(bytes);
        CsvRow row;
        std::vector<std::string> heads;
        // Drops the header row, which would otherwise count as a block head. An empty table ends
        // here with no heads.
        if (!reader.ReadRow(row)) return heads;
        while (reader.ReadRow(row)) {
            // An empty first cell marks a row that continues the block above, so it adds no head.
            if (!row.empty() && !row[0].empty()) heads.push_back(row[0]);
        }
        return heads;
    }

    // Adds to the caller's map instead of returning one, because the ASSERT macro needs a function
    // that returns void. When it fails, only this call ends; the loops in Drawable go on.
    void AddDrawable(std::map<std::string, std::set<std::string>>& byType) const {
        const EnemyInterpreter* interpreter = manager->CurrentEnemyInterpreter();
        ASSERT_NE(interpreter, nullptr);
        for (const auto& [type, entries] : interpreter->Types()) {
            for (const auto& entry : entries) byType[type].insert(entry.Enemy());
        }
    }

    // What the factory can draw, by type: over every waves pack of the
    // adventure and every hero level of the other modes.
    std::map<std::string, std::set<std::string>> Drawable() {
        std::map<std::string, std::set<std::string>> byType;
        // Each pack is selected in turn and the same manager reads its selection anew, which saves
        // making a manager per pack.
        for (const std::string& pack : BlockHeads(EnemyManager::kTypesTable)) {
            SelectAdventureStage(pack);
            manager->InitInterpreter();
            AddDrawable(byType);
        }
        GameModeManager::SetCurrentMode(GameModeEnum::Multiplayer);
        // A level outside every block adds nothing. Afterwards the mode stays Multiplayer and the
        // selected hero stays at level 100, so a test that needs other values must set them again
        // after calling Drawable.
        for (int level = 1; level <= 100; ++level) {
            PlayersManager::ExistingInstance()->SetHeroLevel(SelectHeroManager::SelectedHeroType(), level);
            manager->InitInterpreter();
            AddDrawable(byType);
        }
        return byType;
    }
};

class BundledEnemyModelTest : public BundledEnemyTablesTest, public ::testing::WithParamInterface<std::string> {};

// Ties three sources together for one model: its template file, its cost row and a selection row
// that can draw it. Adding a model file without the two rows fails here under the model's name.
TEST_P(BundledEnemyModelTest, PaysARewardAndCanBeDrawn) {
    const std::string& name = GetParam();
    ASSERT_NE(EnemyManager::LoadEnemyTemplate(name), nullptr);
    ASSERT_EQ(manager->EnemyCosts().count(name), 1u) << name << " has no row in " << EnemyManager::kCostsTable;
    const EnemyCost cost = manager->GetCost(name);
    EXPECT_GT(cost.Gold(), 0);
    EXPECT_GT(cost.Exp(), 0);
    // The cap wins over the floor, so a row with the two swapped would pay less than its floor
    // promises.
    EXPECT_LE(cost.MinGold(), cost.MaxGold());
    EXPECT_LE(cost.MinExp(), cost.MaxExp());
    EXPECT_GT(cost.GetGold(1), 0);
    EXPECT_GT(cost.GetExp(1), 0);

    bool drawn = false;
    for (const auto& [type, names] : Drawable()) drawn = drawn || names.count(name) == 1;
    EXPECT_TRUE(drawn) << name << " has no row in " << EnemyManager::kTypesTable << " nor in "
                       << EnemyManager::kMultiplayerTypesTable;
    // Counts errors from the whole test, so a bad row met while Drawable goes through the packs
    // and levels fails it too.
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

// The file name without its extension becomes the test name, so it must be one that gtest accepts:
// letters and digits, and no duplicates.
INSTANTIATE_TEST_SUITE_P(Models, BundledEnemyModelTest, ::testing::ValuesIn(BundledEnemyModels()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

// Asks for more than the name says: a boss must pay over twice the highest common reward, in gold
// and in exp. If the best common row paid 30 gold, a boss would need at least 61.
TEST_F(BundledEnemyTablesTest, EveryBossPaysMoreThanAnyCommonEnemy) {
    const auto drawable = Drawable();
    ASSERT_EQ(drawable.count("Boss"), 1u);
    const std::set<std::string>& bosses = drawable.at("Boss");
    int commonGold = 0;
    int commonExp = 0;
    for (const auto& [name, cost] : manager->EnemyCosts()) {
        // Whatever cannot be drawn as a Boss counts as common, including cost rows that no
        // selection table uses.
        if (bosses.count(name) == 1) continue;
        commonGold = std::max(commonGold, cost.Gold());
        commonExp = std::max(commonExp, cost.Exp());
    }
    // Without this, a table holding nothing but bosses would set the bar at 0 and the comparison
    // would mean little.
    ASSERT_GT(commonGold, 0);
    for (const std::string& boss : bosses) {
        EXPECT_GT(manager->GetCost(boss).Gold(), 2 * commonGold) << boss;
        EXPECT_GT(manager->GetCost(boss).Exp(), 2 * commonExp) << boss;
    }
}

// ---- the factory ----------------------------------------------------------------------------

class EnemyManagerTest : public EnemyFixture {};

// The number in the name is the count of enemies in game at the spawn, the new one included. The
// health sum of 300 comes from three enemies with 100 each.
TEST_F(EnemyManagerTest, EachEnemyIsNumberedByTheEnemiesInGame) {
    Enemy& first = SpawnEnemy();
    SpawnEnemy({2, 0, 0});
    Enemy& third = SpawnEnemy({4, 0, 0});
    EXPECT_EQ(first.GetGameObject().Name(), "Body 1");
    EXPECT_EQ(third.GetGameObject().Name(), "Body 3");
    EXPECT_EQ(manager->EnemiesInScene(), 3);
    EXPECT_EQ(manager->HealthOnScene(), 300);
}

// No frame runs between an action and its check, so the events and the count must be settled
// within the spawn and the KillSelf call themselves.
TEST_F(EnemyManagerTest, SpawnsAndDeathsAreRelayedAsStaticEvents) {
    int spawned = 0;
    int killed = 0;
    std::string killedType;
    auto onSpawn = EnemyManager::OnEnemySpawned.Subscribe([&spawned](Enemy&) { ++spawned; });
    auto onKill = EnemyManager::OnEnemyKilled.Subscribe([&killed](Enemy&) { ++killed; });
    auto onLife = EnemyLifeEvents::OnEnemyKilled.Subscribe(
        [&killedType](GamePerson&, const std::string& type) { killedType = type; });
    Enemy& enemy = SpawnEnemy();
    EXPECT_EQ(spawned, 1);
    enemy.KillSelf();
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(killedType, "Skeleton");
    EXPECT_EQ(manager->EnemiesInScene(), 0);
}

// The hidden enemy goes through the same Init and KillSelf as a common one, so the zeros come from
// how it was created and not from a step left out.
TEST_F(EnemyManagerTest, HiddenEnemiesStayOffTheStaticEvents) {
    int spawned = 0;
    int killed = 0;
    auto onSpawn = EnemyManager::OnEnemySpawned.Subscribe([&spawned](Enemy&) { ++spawned; });
    auto onKill = EnemyManager::OnEnemyKilled.Subscribe([&killed](Enemy&) { ++killed; });
    Enemy* enemy = manager->CreateHideEnemy(*engine::Resources::Load(test::kTestEnemyPath));
    ASSERT_NE(enemy, nullptr);
    enemy->Init(engine::Resources::Load(test::kTestEnemyClassPath).get(), {}, 8, nullptr, {}, {});
    enemy->KillSelf();
    EXPECT_EQ(spawned, 0);
    EXPECT_EQ(killed, 0);
    EXPECT_EQ(manager->EnemiesInScene(), 0);
}

// An enemy's spawn and death reach the class-level events once, hidden ones
// not at all; its health is relayed while it lives, hidden or not, and no
// more once it has died.
struct EnemyRelayCase {
    const char* name;
    bool hidden;
    bool dieFirst;
    int spawned;
    int killed;
    int healthChanged;
};

class EnemyManagerRelayTest : public EnemyFixture, public ::testing::WithParamInterface<EnemyRelayCase> {};

TEST_P(EnemyManagerRelayTest, EachFactOnceAndValuesOnlyWhileAlive) {
    int spawned = 0;
    int killed = 0;
    int healthChanged = 0;
    Enemy* relayedAs = nullptr;
    auto onSpawn = EnemyManager::OnEnemySpawned.Subscribe([&spawned](Enemy&) { ++spawned; });
    auto onKill = EnemyManager::OnEnemyKilled.Subscribe([&killed](Enemy&) { ++killed; });
    auto onHealth = EnemyManager::OnEnemyHealthChanged.Subscribe([&](Enemy& enemy, int health, int) {
        relayedAs = &enemy;
        EXPECT_EQ(health, enemy.Health());
        ++healthChanged;
    });
    const auto templ = engine::Resources::Load(test::kTestEnemyPath);
    Enemy* enemy = GetParam().hidden ? manager->CreateHideEnemy(*templ) : manager->CreateEnemy(*templ);
    ASSERT_NE(enemy, nullptr);
    enemy->Init(engine::Resources::Load(test::kTestEnemyClassPath).get(), {}, 8, nullptr,
                Enemy::SpawnPoint{{0, 0, 0}, engine::Quaternion(1, 0, 0, 0)}, {});
    if (GetParam().dieFirst) enemy->KillSelf();
    // Forgets health changes relayed during the set-up, so that only the SetHealth below is
    // counted.
    healthChanged = 0;
    enemy->SetHealth(enemy->Health() - 1);
    EXPECT_EQ(spawned, GetParam().spawned);
    EXPECT_EQ(killed, GetParam().killed);
    EXPECT_EQ(healthChanged, GetParam().healthChanged);
    // The pointer is not reset along with the counter and may still hold an earlier relay, so it
    // is checked only where one is expected.
    if (GetParam().healthChanged > 0) {
        EXPECT_EQ(relayedAs, enemy);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnemyManagerRelayTest,
                         ::testing::Values(EnemyRelayCase{"Alive", false, false, 1, 0, 1},
                                           EnemyRelayCase{"Dead", false, true, 1, 1, 0},
                                           EnemyRelayCase{"HiddenAlive", true, false, 0, 0, 1},
                                           EnemyRelayCase{"HiddenDead", true, true, 0, 0, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Preloading puts one instance into the pool, and creating takes that one out, so the count goes
// from 1 back to 0. The enemy sits on the body, its parent is the model's root, and that root
// hangs under the manager.
TEST_F(EnemyManagerTest, APreloadedEnemyIsHandedOutFirst) {
    const auto templ = engine::Resources::Load(test::kTestEnemyPath);
    manager->PreloadEnemy(*templ);
    EXPECT_EQ(manager->PooledCount(*templ), 1);
    Enemy* enemy = manager->CreateEnemy(*templ);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(manager->PooledCount(*templ), 0);
    EXPECT_TRUE(enemy->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(enemy->GetTransform().Parent()->Parent(), &manager->GetTransform());
}

// The build function adds nothing, so the new object has no enemy on it. The caller gets null, and
// no trace may stay in the list of instances.
TEST_F(EnemyManagerTest, ATemplateWithoutAnEnemyIsLoggedAndMakesNothing) {
    engine::Template empty;
    empty.name = "Empty";
    empty.build = [](engine::GameObject&) {};
    EXPECT_EQ(manager->CreateEnemy(empty), nullptr);
    EXPECT_TRUE(LogCapture().Contains("holds no enemy"));
    EXPECT_TRUE(manager->EnemyInstances().empty());
}

// The nearest comes first, and the two at distance 3 are both kept, in the order they were
// spawned. A lookup keyed by distance alone would lose one of them. The dead enemy at 0.5 would
// head the list if it were not left out.
TEST_F(EnemyManagerTest, NearestEnemiesKeepEveryEnemyAtTheSameDistance) {
    Enemy& a = SpawnEnemy({3, 0, 0});
    Enemy& b = SpawnEnemy({-3, 0, 0});
    Enemy& c = SpawnEnemy({1, 0, 0});
    Enemy& dead = SpawnEnemy({0.5f, 0, 0});
    dead.KillSelf();
    const auto nearest = manager->GetNearestEnemies({0, 0, 0});
    ASSERT_EQ(nearest.size(), 3u);
    EXPECT_EQ(nearest[0].Get(), &c);
    EXPECT_EQ(nearest[1].Get(), &a);
    EXPECT_EQ(nearest[2].Get(), &b);
}

// A distance equal to the range still counts as inside; 4.01 is already out.
TEST_F(EnemyManagerTest, TheRangeQueryIncludesItsEdge) {
    Enemy& edge = SpawnEnemy({0, 0, 4});
    SpawnEnemy({0, 0, 4.01f});
    const auto inRange = manager->GetEnemiesInRange({0, 0, 0}, 4);
    ASSERT_EQ(inRange.size(), 1u);
    EXPECT_EQ(inRange[0].Get(), &edge);
}

// Selecting first hides the marker and then shows the chosen one, which is why the first call
// gives false, then true. For an ally or a dead enemy only the hiding happens. The last list has
// two entries because it is not cleared after the ally's turn.
TEST_F(EnemyManagerTest, SelectionShowsOneMarkerAndNeverForAnAlly) {
    Enemy& a = SpawnEnemy({2, 0, 0});
    Enemy& b = SpawnEnemy({4, 0, 0});
    std::vector<bool> aShown;
    auto onA = a.OnSelectionChanged.Subscribe([&aShown](bool shown) { aShown.push_back(shown); });
    manager->SelectEnemy(&a);
    EXPECT_EQ(aShown, (std::vector<bool>{false, true}));
    manager->SelectEnemy(&b);
    EXPECT_EQ(aShown.back(), false);
    test::RewardedPerson& ally = MakeAttacker(PersonType::Ally);
    aShown.clear();
    manager->SelectEnemy(&ally);
    EXPECT_EQ(aShown, (std::vector<bool>{false}));
    b.KillSelf();
    manager->SelectEnemy(&b);
    EXPECT_EQ(aShown, (std::vector<bool>{false, false}));
}

TEST_F(EnemyManagerTest, TheGamesPauseAndResumeReachEveryEnemy) {
    Enemy& enemy = SpawnEnemy();
    Step();
    GameManager::OnPauseGame.Raise();
    EXPECT_TRUE(enemy.IsPaused());
    EXPECT_TRUE(enemy.Mind()->IsPaused());
    GameManager::OnResumeGame.Raise();
    EXPECT_FALSE(enemy.IsPaused());
    // After a restart the manager no longer passes the pause on, so the enemy stays unpaused.
    GameManager::OnRestartGame.Raise();
    GameManager::OnPauseGame.Raise();
    EXPECT_FALSE(enemy.IsPaused());
}

// The manager follows every enemy it hands out: a long fight must not leave
// a trail of handlers behind it, neither at the deaths nor when the bodies go.
TEST_F(EnemyManagerTest, AThousandEnemiesThatDieAndGoLeaveNoSubscriptionBehind) {
    // The timer manager keeps its own note of every timer it hands an enemy;
    // the count here is the enemy manager's, so the level does without one.
    engine::DestroyNow(&TimerManager::ExistingInstance()->GetGameObject());
    // A first enemy brings up what the level sets up once, on first use.
    Enemy& first = SpawnEnemy();
    first.KillSelf();
    first.DestroySelfForce();
    Step();
    // Taken only after a first enemy has come and gone, so that subscriptions made once per level
    // belong to the baseline and do not look like a leak.
    const int tokensBefore = engine::Subscription::LiveTokens();
    std::vector<engine::Ref<Enemy>> enemies;
    for (int i = 0; i < 1000; ++i) {
        // Lays the enemies out in rows of 40, three units apart, so no two share a spot: number 41
        // stands at (3, 0, 3).
        enemies.emplace_back(SpawnEnemy({static_cast<float>(i % 40) * 3, 0, static_cast<float>(i / 40) * 3}));
    }
    ASSERT_EQ(manager->EnemiesInScene(), 1000);
    int healthRelayed = 0;
    {
        // The inner block ends this subscription before the final count; otherwise the test's own
        // token would show up as one left behind.
        auto onHealth = EnemyManager::OnEnemyHealthChanged.Subscribe([&](Enemy&, int, int) { ++healthRelayed; });
        for (const engine::Ref<Enemy>& enemy : enemies) enemy->KillSelf();
        // Dead, the bodies still stand: nothing of them is relayed any more.
        for (const engine::Ref<Enemy>& enemy : enemies) enemy->SetHealth(1);
    }
    EXPECT_EQ(healthRelayed, 0);
    EXPECT_EQ(manager->EnemiesInScene(), 0);

    for (const engine::Ref<Enemy>& enemy : enemies) enemy->DestroySelfForce();
    Step();
    // The bodies are gone after the step, so these references must read as empty. Only then does
    // the token count below say something about what the manager keeps.
    for (const engine::Ref<Enemy>& enemy : enemies) EXPECT_FALSE(enemy);
    EXPECT_TRUE(manager->EnemyInstances().empty());
    EXPECT_EQ(engine::Subscription::LiveTokens(), tokensBefore);

    // Still at work for the next one.
    Enemy& next = SpawnEnemy();
    EXPECT_EQ(manager->EnemiesInScene(), 1);
    next.KillSelf();
    EXPECT_EQ(manager->EnemiesInScene(), 0);
}

// A cleaned enemy is recognised by its missing base parameters. The idle one loses them while the
// event is being raised, whereas the one with an attack target is spared.
TEST_F(EnemyManagerTest, AtTheGameOverEnemiesWithoutATargetAreCleaned) {
    Enemy& idle = SpawnEnemy();
    Enemy& busy = SpawnEnemy({2, 0, 0});
    test::RewardedPerson& target = MakeAttacker(PersonType::Hero, {3, 0, 0});
    Step();
    ASSERT_TRUE(busy.SetAttackTarget(&target));
    GameManager::OnGameOver.Raise();
    EXPECT_EQ(idle.BaseParameters(), nullptr);
    EXPECT_NE(busy.BaseParameters(), nullptr);
}

TEST_F(EnemyManagerTest, AnEnemyMadeFromTheBundledTemplateComesToLife) {
    const auto templ = EnemyManager::LoadEnemyTemplate("Skeleton");
    ASSERT_NE(templ, nullptr);
    Enemy* enemy = manager->CreateEnemy(*templ);
    ASSERT_NE(enemy, nullptr);
    // The marker sits on the model's root, the parent of the enemy's body. It has to be read
    // before the Step below, which takes it off, and must not be used afterwards.
    const TemplateOfEnemy* marker = enemy->GetTransform().Parent()->GetGameObject().GetComponent<TemplateOfEnemy>();
    ASSERT_NE(marker, nullptr);
    const auto stats = marker->Preferences().Load();
    ASSERT_NE(stats, nullptr);
    enemy->SetControlType(ControlTypeEnum::Client);
    enemy->Init(stats.get(), manager->GetCost("Skeleton"), 8, nullptr, {}, {});
    Step();
    EXPECT_EQ(enemy->Type(), "Skeleton");
    EXPECT_GT(enemy->MaxHealth(), 0);
    EXPECT_EQ(enemy->Health(), enemy->MaxHealth());
    // The 8 is the value handed to Init above, so this shows that it reaches the enemy's sensor.
    EXPECT_EQ(enemy->Mind()->GetSensor("VisibleArea")->Range(), 8);
    // Living enemies do not carry the template's marker.
    EXPECT_EQ(enemy->GetTransform().Parent()->GetGameObject().GetComponent<TemplateOfEnemy>(), nullptr);
    EXPECT_FALSE(LogCapture().Contains("Error"));
}

}  // namespace
}  // namespace tarnvale
