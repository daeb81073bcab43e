// The shipped adventure: every stage's level scene as the game builds it, and
// the stage catalogue that opens them one after another.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureModeManager.h"
#include "adventure/StageSettings.h"
#include "foundation/flow/GameScenes.h"
#include "foundation/flow/LevelLoader.h"
#include "foundation/tools/CsvFileReader.h"
#include "levels/AltarHero.h"
#include "levels/BonusLevelManager.h"
#include "levels/DialogScenarioManager.h"
#include "levels/EnemySpawnPoint.h"
#include "levels/FireEvent.h"
#include "levels/HeroSpawnPoint.h"
#include "levels/LevelBounds.h"
#include "levels/MapManager.h"
#include "levels/NeutralSpawnPoint.h"
#include "levels/StarQuest.h"
#include "levels/StarQuestConditions.h"
#include "levels/StarQuestsManager.h"
#include "levels/Trap.h"
#include "levels/WavesManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/nav/NavGrid.h"
#include "profile/PlayersManager.h"
#include "profile/PreloadCSVConfigsManager.h"
#include "tests/foundation/flow/SceneSwitchFixture.h"
#include "units/SelectHeroManager.h"
#include "units/ai/Route.h"

namespace tarnvale::test {
namespace {

// The 34 stage scenes, in the order the loader lists them.
std::vector<std::string> LevelScenesContentNames() {
    std::vector<std::string> names;
    // The number is padded to three digits, so 9 gives "Level_009" and 10 gives "Level_010". These
    // strings are used as scene names and as test names, so the padding must match exactly.
    for (int n = 1; n <= 16; ++n) names.push_back("Level_" + std::string(n < 10 ? "00" : "0") + std::to_string(n));
    for (int n = 1; n <= 11; ++n) {
        names.push_back("Level_" + std::string(n < 10 ? "00" : "0") + std::to_string(n) + "_winter");
    }
    // The count stays below ten, so two fixed zeros are enough. An eighth to ninth bonus scene
    // would still fit, a tenth would need the padding switch used above.
    for (int n = 1; n <= 7; ++n) names.push_back("Level_Bonus_00" + std::to_string(n));
    return names;
}

// The rows of a bundled table, header left out.
std::vector<CsvRow> LevelScenesContentRows(const std::string& table) {
    std::vector<CsvRow> rows;
    const std::optional<std::vector<std::uint8_t>> bytes = engine::Resources::LoadBytes(table);
    // EXPECT and not ASSERT, because a gtest ASSERT can only be used in a function returning void.
    // A missing table is reported here and the caller goes on with an empty list.
    EXPECT_TRUE(bytes.has_value()) << table;
    if (!bytes) return rows;
    CsvFileReader reader(*bytes);
    CsvRow row;
    // This read consumes the header row. A table without even that gives an empty list.
    if (!reader.ReadRow(row)) return rows;
    while (reader.ReadRow(row)) rows.push_back(row);
    return rows;
}

// The enemies "enemy_types" lets a pack draw, by pack.
std::map<std::string, std::vector<std::string>> LevelScenesContentEnemies() {
    std::map<std::string, std::vector<std::string>> out;
    // Holds the pack name across rows: a row with an empty first cell belongs to the pack named
    // last above it. With rows (A, _, x), (empty, _, y), (B, _, z) the result is A: x, y and B: z.
    std::string pack;
    for (const CsvRow& row : LevelScenesContentRows("enemy_types")) {
        // The enemy name is read from the third cell, so a shorter row is skipped before it can
        // change the current pack.
        if (row.size() < 3) continue;
        if (!row[0].empty()) pack = row[0];
        out[pack].push_back(row[2]);
    }
    return out;
}

// Runs its test once per scene name. The catalogue row is looked up first, then the scene is
// loaded with that row selected, and the loaded level is compared with what the row asks for.
class LevelScenesContentTest : public SceneSwitchFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        // The base fixture is set up first, and the scenes are registered before the test body
        // asks for one by name.
        SceneSwitchFixture::SetUp();
        GameScenes::Register();
    }

    // Returns the texts and not a count, so that comparing with an empty list prints the offending
    // messages when a check fails.
    std::vector<std::string> ErrorLines() {
        std::vector<std::string> out;
        for (const auto& line : LogCapture().Lines()) {
            if (line.level == engine::LogLevel::Error) out.push_back(line.text);
        }
        return out;
    }

    // The catalogue's row playing `scene`, read in a bare scene.
    std::optional<StageSettings> RowOf(const std::string& scene) {
        // The manager lives just for this lookup and is destroyed before the function returns. The
        // row is therefore handed back as a copy, not as a pointer into the manager's list.
        engine::GameObject& adventure = engine::GameObject::Create("Catalogue");
        adventure.AddComponent<AdventureModeManager>();
        std::optional<StageSettings> found;
        // The loop goes on after a match, which is how a second row for the same scene is noticed.
        // In that case the failure is recorded and the later row is returned.
        for (const StageSettings& stage : AdventureModeManager::Instance()->Stages()) {
            if (LevelLoader::GetNameScene(stage.Level()) == scene) {
                EXPECT_FALSE(found) << "one stage per scene: " << scene;
                found = stage;
            }
        }
        engine::DestroyNow(&adventure);
        return found;
    }
};

TEST_P(LevelScenesContentTest, LoadsCleanlyWithEverythingItsStageNeeds) {
    const std::string& name = GetParam();
    // Menu is taken as the sign that the name is not a level. Turning the value back into a name
    // then catches two scene names that share one value, since the value can give back just one of
    // them.
    const Scenes scene = LevelLoader::GetSceneByName(name);
    ASSERT_NE(scene, Scenes::Menu) << name << " is a level of its own";
    EXPECT_EQ(LevelLoader::GetNameScene(scene), name);
    const std::optional<StageSettings> row = RowOf(name);
    ASSERT_TRUE(row) << "a catalogue row plays " << name;
    const bool bonus = row->Type() == StageType::Bonus;
    // The selection is written as episode, stage and bonus flag, so the normal stage 2 of episode
    // 3 becomes "3|2|0". It has to be stored before the scene is loaded, because the level is
    // opened for the stage selected here.
    engine::StoredPreferences::SetString(
        AdventureModeManager::kSelectedStageKey,
        std::to_string(row->Episode()) + "|" + std::to_string(row->Stage()) + "|" + (bonus ? "1" : "0"));

    ASSERT_NE(engine::SceneManager::LoadSceneAsync(name), nullptr);
    // Loading is asynchronous, so frames are run until the new scene is the active one. The object
    // searches below would otherwise look at the previous scene.
    ASSERT_TRUE(RunUntil([&] { return engine::SceneManager::ActiveSceneName() == name; }));
    Step(32);  // half a second, well inside the fly-over: the waves are not built yet
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});

    // Route 1 with a spawn point on it, a start point for the hero, an altar.
    const std::vector<Route*> routes = engine::FindActiveComponents<Route>();
    EXPECT_TRUE(std::any_of(routes.begin(), routes.end(), [](const Route* r) { return r->RouteNumber() == 1; }));
    const std::vector<EnemySpawnPoint*> spawns = engine::FindActiveComponents<EnemySpawnPoint>();
    EXPECT_TRUE(
        std::any_of(spawns.begin(), spawns.end(), [](const EnemySpawnPoint* s) { return s->RouteNumber() == 1; }));
    const std::vector<HeroSpawnPoint*> heroPoints = engine::FindActiveComponents<HeroSpawnPoint>();
    // Hero points that are not start points are allowed, but exactly one must be the start.
    EXPECT_EQ(std::count_if(heroPoints.begin(), heroPoints.end(), [](const HeroSpawnPoint* p) { return p->IsStart(); }),
              1);
    const std::vector<AltarHero*> altars = engine::FindActiveComponents<AltarHero>();
    // An ASSERT, because the first altar is dereferenced for the path checks at the end.
    ASSERT_FALSE(altars.empty());
    for (const AltarHero* altar : altars) EXPECT_FALSE(altar->IsDeath()) << "the altar stands at the start";

    // The quest its row names, described in the player's language.
    StarQuestsManager* quests = StarQuestsManager::ExistingInstance();
    ASSERT_NE(quests, nullptr);
    StarQuest* quest = quests->GetByQuestBy(row->StarQuestId());
    ASSERT_NE(quest, nullptr) << row->StarQuestId();
    for (const std::string& text : quest->Description()) {
        EXPECT_FALSE(text.empty()) << row->StarQuestId();
        // The text "not_find" is treated as the mark of a failed text lookup, so a string that is
        // merely non-empty is not enough.
        EXPECT_EQ(text.find("not_find"), std::string::npos) << row->StarQuestId() << ": " << text;
    }
    EXPECT_EQ(row->StageTitle().find("not_find"), std::string::npos) << row->StageTitleKey();

    // A bonus stage plays its row's hero, and its goal has what it counts on the level.
    if (bonus) {
        ASSERT_NE(BonusLevelManager::ExistingInstance(), nullptr);
        const SelectHeroManager::HeroInfoContainer* played = SelectHeroManager::SelectedHero();
        ASSERT_NE(played, nullptr);
        EXPECT_EQ(played->heroType, row->CurrentBonusStageSettings().BonusStageHero()) << ToString(played->heroType);
        EXPECT_NE(played->HeroParameters(), nullptr) << ToString(played->heroType);
        // The kind of goal decides which objects the level must contain at least one of. A null
        // goal fails all three casts and ends in the failure branch, just like a condition type
        // not listed here. A new kind of bonus goal needs its own branch.
        const StarQuestConditionBase* goal = quest->FisrtStarQuestCondition();
        if (dynamic_cast<const KillAllNeutralsStarCondition*>(goal) != nullptr) {
            EXPECT_FALSE(engine::FindActiveComponents<NeutralSpawnPoint>().empty());
        } else if (dynamic_cast<const LightAllFireplacesStarCondition*>(goal) != nullptr) {
            EXPECT_FALSE(engine::FindActiveComponents<FireEvent>().empty());
        } else if (dynamic_cast<const ActivateAllTrapsStarCondition*>(goal) != nullptr) {
            EXPECT_FALSE(engine::FindActiveComponents<Trap>().empty());
        } else {
            ADD_FAILURE() << "the bonus goal of " << row->StarQuestId() << " counts nothing on the level";
        }
    } else {
        EXPECT_EQ(BonusLevelManager::ExistingInstance(), nullptr);
    }

    // The pack has waves at the first, a middle and the last hero level, of enemies that exist.
    WavesManager* waves = WavesManager::Instance();
    PlayersManager* players = PlayersManager::Instance();
    ASSERT_NE(waves, nullptr);
    ASSERT_NE(players, nullptr);
    for (int level : {1, 30, 65}) {
        (void)players->SetHeroLevel(SelectHeroManager::SelectedHeroType(), level);
        // Init is repeated after each change of hero level, so the two counts below belong to the
        // level just set and not to the previous round.
        waves->Init(row->WavesPackName(), std::nullopt);
        EXPECT_GT(waves->WavesCount(), 0) << row->WavesPackName() << " at hero level " << level;
        EXPECT_GT(waves->EnemiesCount(), 0) << row->WavesPackName() << " at hero level " << level;
    }
    // Indexing the map with an unknown pack yields an empty list and no error, which is why
    // emptiness is checked next. The list is copied because the map is a temporary.
    const std::vector<std::string> enemies = LevelScenesContentEnemies()[row->WavesPackName()];
    EXPECT_FALSE(enemies.empty()) << row->WavesPackName();
    std::set<std::string> paid;
    for (const CsvRow& cost : LevelScenesContentRows("enemy_costs")) {
        if (!cost.empty()) paid.insert(cost[0]);
    }
    // An enemy must be known in two places: a model resource under its own name, and a row in the
    // cost table starting with that name.
    for (const std::string& enemy : enemies) {
        EXPECT_NE(engine::Resources::Load("EnemyModels/" + enemy), nullptr) << enemy;
        EXPECT_TRUE(paid.contains(enemy)) << enemy << " pays gold and experience";
    }
    // Repeats the earlier log check, now covering the wave building and model loading done since.
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});

    // The bounds are the minimap's extent of the scene and hold the walkable
    // grid; every spawn point is reachable from the altar.
    const std::vector<nav::NavGrid*> grids = engine::FindActiveComponents<nav::NavGrid>();
    ASSERT_EQ(grids.size(), 1u);
    nav::Grid* grid = grids.front()->GetGrid();
    ASSERT_NE(grid, nullptr);
    const LevelBounds* bounds = LevelBounds::ExistingInstance();
    ASSERT_NE(bounds, nullptr);
    // The map scale is a flat pair: its x is compared with the width along X, its y with the depth
    // along Z.
    const engine::Vector2 extent = MapManager::MapOfScene(scene).mapScale;
    EXPECT_NEAR(bounds->MaxX() - bounds->MinX(), extent.x, 1e-3f) << "the minimap's width";
    EXPECT_NEAR(bounds->MaxZ() - bounds->MinZ(), extent.y, 1e-3f) << "the minimap's depth";
    // The layout's origin is the grid's low corner, and its width and depth are cell counts. With
    // an origin x of -20 and 40 cells of size 1 the far edge is at 20, so MaxX must be at least
    // 20.
    const nav::GridLayout& layout = grid->Layout();
    EXPECT_LE(bounds->MinX(), layout.origin.x);
    EXPECT_LE(bounds->MinZ(), layout.origin.z);
    EXPECT_GE(bounds->MaxX(), layout.origin.x + layout.width * layout.cellSize);
    EXPECT_GE(bounds->MaxZ(), layout.origin.z + layout.depth * layout.cellSize);
    // Enemy and neutral spawn points are gathered into one list, as both must reach the altar.
    std::vector<engine::Vector3> targets;
    for (const EnemySpawnPoint* s : spawns) targets.push_back(s->GetGameObject().GetTransform().Position());
    for (const NeutralSpawnPoint* s : engine::FindActiveComponents<NeutralSpawnPoint>()) {
        targets.push_back(s->GetGameObject().GetTransform().Position());
    }
    const engine::Vector3 altar = altars.front()->GetGameObject().GetTransform().Position();
    std::vector<engine::Vector3> path;
    // Searches run from the spawn point towards the first altar. The path vector is reused as an
    // output buffer, and just the outcome is checked.
    for (const engine::Vector3& target : targets) {
        EXPECT_EQ(grid->FindPath(target, altar, nav::kAllAttributes, path), nav::PathOutcome::Found)
            << "from " << target.x << "," << target.z;
    }
}

// The scene name serves as the test name, which works because the names are unique and made of
// letters, digits and underscores. A scene name with another character, such as a dash, would not
// be a valid gtest name.
INSTANTIATE_TEST_SUITE_P(Shipped, LevelScenesContentTest, ::testing::ValuesIn(LevelScenesContentNames()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

// The catalogue alone, on a fresh profile in the menu.
class StageCatalogueContentTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        adventure_ = &engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
        // One step is run after both components are added, so they have been through a frame
        // before a test reads them.
        Step();
    }

    // A stage without an unlock condition counts as open from the beginning.
    bool IsOpen(const StageSettings& stage) const {
        const ConditionUnlockStage* condition = stage.ConditionUnlock();
        return condition == nullptr || condition->IsDone();
    }

    AdventureModeManager* adventure_ = nullptr;
};

TEST_F(StageCatalogueContentTest, HoldsSevenEpisodesOfNormalStagesAndOneBonusEach) {
    const std::vector<StageSettings>& stages = adventure_->Stages();
    // The scene tests require exactly one row for each of their 34 scenes. Together with this
    // size, no row is left over that plays a scene outside that list.
    ASSERT_EQ(stages.size(), 34u);
    std::map<int, int> normal;
    std::map<int, int> bonus;
    for (const StageSettings& stage : stages) {
        (stage.Type() == StageType::Bonus ? bonus : normal)[stage.Episode()]++;
        // Each ordered pair is compared, so containment is found in both directions. Equal ids
        // fail too, since a string contains itself. An id ending in 1 next to one that continues
        // with 10 would also be caught.
        for (const StageSettings& other : stages) {
            if (&other != &stage) {
                EXPECT_EQ(other.Id().find(stage.Id()), std::string::npos) << stage.Id() << " in " << other.Id();
            }
        }
    }
    // Six episodes of 4 and one of 3 make 27 normal stages, matching the 16 plain and 11 winter
    // scenes. The 7 bonus stages bring the total to 34.
    EXPECT_EQ(normal, (std::map<int, int>{{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 3}}));
    EXPECT_EQ(bonus, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}));
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

TEST_F(StageCatalogueContentTest, OnlyTheFirstStageIsOpenAndWinningOpensEveryOtherWithoutACycle) {
    const std::vector<StageSettings> stages = adventure_->Stages();
    for (const StageSettings& stage : stages) {
        const bool first = stage.Episode() == 1 && stage.Stage() == 1 && stage.Type() == StageType::Normal;
        EXPECT_EQ(IsOpen(stage), first) << stage.Id();
    }
    // Win whatever is open until nothing new opens: a cycle or a dead end leaves stages closed.
    std::set<std::string> won;
    // The set answers whether a stage is already won, while this list keeps the sequence of wins
    // for the order check below.
    std::vector<std::string> order;
    // A win can open a stage later in the same pass or one already passed over, so passes repeat
    // until one brings no win. The loop ends because each further pass needs at least one new
    // stage from a finite list.
    for (bool progress = true; progress;) {
        progress = false;
        for (const StageSettings& stage : stages) {
            if (won.contains(stage.Id()) || !IsOpen(stage)) continue;
            // Stages are won with all three stars, so the walk shows what is reachable at the best
            // result, not with fewer stars.
            PlayersManager::Instance()->SetStarsForStage(stage.Id(), {true, true, true});
            won.insert(stage.Id());
            order.push_back(stage.Id());
            progress = true;
        }
    }
    EXPECT_EQ(won.size(), stages.size());
    // Each episode's stages open in their order.
    for (const StageSettings& stage : stages) {
        if (stage.Type() != StageType::Normal || stage.Stage() == 1) continue;
        const StageSettings* before = adventure_->FindStage(stage.Episode(), stage.Stage() - 1, StageType::Normal);
        ASSERT_NE(before, nullptr) << stage.Id();
        const auto at = std::find(order.begin(), order.end(), stage.Id());
        // A stage that was never won is found at the end of the list. If that is the earlier
        // stage, the comparison fails. If just the later one is missing, it passes here and the
        // count of won stages reports it.
        const auto beforeAt = std::find(order.begin(), order.end(), before->Id());
        EXPECT_LT(beforeAt, at) << before->Id() << " before " << stage.Id();
    }
}

TEST_F(StageCatalogueContentTest, EveryDialogAndBonusPresetItNamesExists) {
    DialogScenarioManager& dialogs = engine::GameObject::Create("Dialogs").AddComponent<DialogScenarioManager>();
    std::set<std::string> presets;
    for (const UsableSkillsContainer& preset :
         BonusLevelManager::ReadSkillsPresets(PreloadCSVConfigsManager::LoadCsvFile(BonusLevelManager::kSkillsTable))) {
        presets.insert(preset.preferencesID);
    }
    for (const StageSettings& stage : adventure_->Stages()) {
        // The win and lose dialogs are added to a local copy of the scenario ids, so that one loop
        // checks them all.
        std::vector<std::string> ids = stage.ScenarioDialogId();
        ids.push_back(stage.LastDialogScenario());
        ids.push_back(stage.LastLoseDialogScenario());
        for (const std::string& id : ids) {
            // An empty id means the stage names no dialog in that place, so it is not looked up.
            if (!id.empty()) {
                EXPECT_NE(dialogs.GetDialogPreset(id), nullptr) << stage.Id() << ": " << id;
            }
        }
        // The remaining checks concern the bonus settings and are skipped for normal stages.
        if (stage.Type() != StageType::Bonus) continue;
        const BonusStageSettings& bonus = stage.CurrentBonusStageSettings();
        EXPECT_TRUE(presets.contains(bonus.bonusStageHeroUsableSkillsId)) << stage.Id();
        EXPECT_GT(bonus.BonusStageHeroLevel(), 0) << stage.Id();
        EXPECT_GT(bonus.BonusStageTimer(), 0) << stage.Id();
    }
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

TEST_F(StageCatalogueContentTest, TheFirstStagesPlayTheLionAndEachBonusStageAHeroItsPresetRaises) {
    // Maps a preset's id to the skill nodes it raises. A preset without skills gets no entry and
    // later looks the same as an unknown one.
    std::map<std::string, std::vector<std::string>> presets;
    for (const UsableSkillsContainer& preset :
         BonusLevelManager::ReadSkillsPresets(PreloadCSVConfigsManager::LoadCsvFile(BonusLevelManager::kSkillsTable))) {
        for (const SkillPreference& skill : preset.skillPeferences) {
            presets[preset.preferencesID].push_back(skill.nodeId);
        }
    }
    std::set<HeroType> bonusHeroes;
    for (const StageSettings& stage : adventure_->Stages()) {
        const BonusStageSettings& settings = stage.CurrentBonusStageSettings();
        // The hero setting is read for normal stages as well, and the first two stages of episode
        // 1 must name the Lion there.
        if (stage.Episode() == 1 && stage.Type() == StageType::Normal && stage.Stage() <= 2) {
            EXPECT_EQ(settings.BonusStageHero(), HeroType::Lion) << stage.Id();
        }
        if (stage.Type() != StageType::Bonus) continue;
        bonusHeroes.insert(settings.BonusStageHero());
        // A preset raises the nodes of its own hero's tree.
        std::string prefix = ToString(settings.BonusStageHero());
        // Lowers the first letter by ASCII arithmetic, so 'L' (76 - 65 + 97 = 108) becomes 'l'.
        // This relies on the hero's name being non-empty and starting with a capital letter.
        prefix[0] = static_cast<char>(prefix[0] - 'A' + 'a');
        // An unknown preset id inserts an empty list here, which the next check reports.
        const std::vector<std::string>& nodes = presets[settings.bonusStageHeroUsableSkillsId];
        EXPECT_FALSE(nodes.empty()) << stage.Id();
        // Searching backwards from position 0 can match at the very start alone, so a result of 0
        // means that the node id begins with the prefix.
        for (const std::string& node : nodes) EXPECT_EQ(node.rfind(prefix, 0), 0u) << stage.Id() << ": " << node;
    }
    // Collected in a set, so the seven bonus stages may share heroes, but together they must use
    // exactly these three.
    EXPECT_EQ(bonusHeroes, (std::set<HeroType>{HeroType::Lion, HeroType::Spider, HeroType::Salamander}));
}

}  // namespace
}  // namespace tarnvale::test
