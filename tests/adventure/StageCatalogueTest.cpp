/*
 * Checks how the stage table on disk becomes the adventure's catalogue, and what the catalogue
 * then answers from the stars stored in the player's profile. Tests write rows with
 * PlaceStageTable, create an AdventureModeManager that reads them, set stars by stage id, and look
 * at unlock conditions, progress, completion and the restored selection. Bad rows have to be
 * logged and left out without harming their neighbours. The last group does the same for map
 * chests, whose states are kept in the profile as one text. Table, stars or preferences that a
 * manager reads at its start have to be in place before it is created.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureModeManager.h"
#include "adventure/MapChestsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "profile/PlayersManager.h"
#include "tests/profile/PlayersManagerTestSupport.h"
#include "tests/support/StageRows.h"

namespace tarnvale {
namespace {

using test::StageRow;

class StageCatalogueTest : public test::PlayersManagerFixture {
protected:
    // The table is written first because the manager reads it from the data directory; rows keep
    // their order, which several tests rely on.
    AdventureModeManager& Catalogue(const std::vector<StageRow>& rows) {
        test::PlaceStageTable(DataDir(), rows);
        return engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
    }
    // Writes to the profile directly, without asking the catalogue, so a locked stage can be given
    // stars too.
    void Star(const std::string& id, std::vector<bool> stars) { Manager().SetStarsForStage(id, stars); }
    std::string Stored(const std::string& key) {
        PlayersManager::SaveProfile();
        return OnDisk(Device()).GetString(key).value_or("<none>");
    }

    // Leaves the type and the condition at the row's defaults, which makes a normal stage that is
    // open from the start.
    static StageRow Normal(const std::string& id, int episode, int stage) {
        return {.id = id, .episode = std::to_string(episode), .stage = std::to_string(stage)};
    }
    static StageRow Bonus(const std::string& id, int episode, int stage) {
        return {.id = id, .episode = std::to_string(episode), .stage = std::to_string(stage), .type = "Bonus"};
    }
    // Fills the four condition columns for a stage condition: episodes, stages, types and stars
    // needed. Each may be a list joined by dashes, read in parallel, so the second entries of all
    // four describe the second stage.
    static StageRow Needing(StageRow row, std::string v1, std::string v2, std::string v3, std::string v4) {
        row.conditionValue1 = std::move(v1);
        row.conditionValue2 = std::move(v2);
        row.conditionValue3 = std::move(v3);
        row.conditionValue4 = std::move(v4);
        return row;
    }
    // The same four columns mean something else under "Episodes": the star total, then episode and
    // stage of the previous stage, then the episodes whose stars are added up.
    static StageRow AfterEpisodes(StageRow row, std::string stars, std::string episode, std::string stage,
                                  std::string episodes) {
        row.condition = "Episodes";
        return Needing(std::move(row), std::move(stars), std::move(episode), std::move(stage), std::move(episodes));
    }
    static bool Open(const AdventureModeManager& adventure, int episode, int stage,
                     StageType type = StageType::Normal) {
        const StageSettings* found = adventure.FindStage(episode, stage, type);
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns bool. The test runs on after a failure, so the return line has to
        // check found again. A stage without a condition object counts as not open.
        EXPECT_NE(found, nullptr);
        return found != nullptr && found->ConditionUnlock() != nullptr && found->ConditionUnlock()->IsDone();
    }
};

TEST_F(StageCatalogueTest, ARowIsReadIntoItsStageWithAwardsDialogsAndBonusHero) {
    AdventureModeManager& adventure = Catalogue({{.id = "E2_S5_B",
                                                  .episode = "2",
                                                  .stage = "5",
                                                  .type = "Bonus",
                                                  .wavesPackName = "Rush",
                                                  .level = "Level_Bonus_002",
                                                  .firstStarAward = "50-30",
                                                  .secondStarAward = "40-20",
                                                  .thirdStarAward = "60-10",
                                                  .defaultAward = "2-7",
                                                  .questID = "q",
                                                  .scenarioDialogID = "a,b",
                                                  .lastDialogId = "won",
                                                  .lastLoseDialogId = "lost",
                                                  .chestIdReward = "chest_wood",
                                                  .bonusStageHero = "Spider",
                                                  .bonusStageHeroLevel = "7",
                                                  .bonusStageHeroUsableSkillsId = "skills",
                                                  .bonusStageTimer = "90"}});
    // Stops the test here if the row was rejected; front() on an empty list would be undefined.
    ASSERT_EQ(adventure.Stages().size(), 1u);
    const StageSettings& stage = adventure.Stages().front();
    EXPECT_EQ(stage.Type(), StageType::Bonus);
    EXPECT_EQ(stage.Level(), Scenes::AdventureBonusLevel2);
    EXPECT_EQ(stage.WavesPackName(), "Rush");
    // Awards are written gold-experience, so "50-30" gives 50 gold here and 30 experience below.
    // Star 4 does not exist and has to give 0 instead of reading past the third award.
    EXPECT_EQ((std::vector<int>{stage.StarGold(1), stage.StarGold(2), stage.StarGold(3), stage.StarGold(4)}),
              (std::vector<int>{50, 40, 60, 0}));
    EXPECT_EQ((std::vector<int>{stage.StarExperience(1), stage.StarExperience(2), stage.StarExperience(3)}),
              (std::vector<int>{30, 20, 10}));
    // The default award splits in the same way but feeds two different values: "2-7" is 2 gold per
    // enemy and 7 experience.
    EXPECT_EQ(stage.GoldPerEnemy(), 2);
    EXPECT_EQ(stage.DefaultExperience(), 7);
    EXPECT_EQ(stage.ScenarioDialogId(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(stage.LastDialogScenario(), "won");
    EXPECT_EQ(stage.LastLoseDialogScenario(), "lost");
    EXPECT_EQ(stage.ChestIdReward(), "chest_wood");
    EXPECT_EQ(stage.CurrentBonusStageSettings().BonusStageHero(), HeroType::Spider);
    EXPECT_EQ(stage.CurrentBonusStageSettings().BonusStageHeroLevel(), 7);
    EXPECT_EQ(stage.BonusStageTimer(), 90);
}

TEST_F(StageCatalogueTest, StagesAreFoundOnAllThreeKeysAndNumberedAmongTheNormalOnes) {
    AdventureModeManager& adventure = Catalogue(
        {Normal("n11", 1, 1), Bonus("b11", 1, 1), Normal("n12", 1, 2), Bonus("b25", 2, 5), Normal("n21", 2, 1)});
    // Episode and stage alone are not a key: 1-1 exists both as a normal and as a bonus stage, and
    // the type decides between them.
    EXPECT_EQ(adventure.GetStageSettings(1, 1, StageType::Bonus)->Id(), "b11");
    EXPECT_EQ(adventure.GetStageSettings(1, 1, StageType::Normal)->Id(), "n11");
    EXPECT_FALSE(adventure.GetStageSettings(1, 2, StageType::Bonus));
    // Normal stages are counted through the whole adventure: 1-1, 1-2, then 2-1 as the third, with
    // the bonus rows in between skipped. A bonus stage keeps its own stage number, 5, and a stage
    // that is not there gives 0.
    EXPECT_EQ(adventure.GetStageNumber(2, 1, StageType::Normal), 3);
    EXPECT_EQ(adventure.GetStageNumber(2, 5, StageType::Bonus), 5);
    EXPECT_EQ(adventure.GetStageNumber(3, 1, StageType::Normal), 0);
    // Ids come in table order, bonus stages included, not sorted by episode and stage: b25 stands
    // before n21.
    EXPECT_EQ(adventure.StageIds(), (std::vector<std::string>{"n11", "b11", "n12", "b25", "n21"}));
    EXPECT_EQ(adventure.GetStagesSettingsByEpisode(2).size(), 2u);
}

TEST_F(StageCatalogueTest, AStagesConditionNeedsEachListedStageToHaveItsStars) {
    // The last row reads as two demands: normal 1-2 with one star, and normal 1-3 with two.
    AdventureModeManager& adventure = Catalogue({Normal("s11", 1, 1), Normal("s12", 1, 2), Normal("s13", 1, 3),
                                                 Needing(Normal("s14", 1, 4), "1-1", "2-3", "Normal-Normal", "1-2")});
    EXPECT_TRUE(Open(adventure, 1, 1)) << "an empty first value is always open";
    EXPECT_FALSE(Open(adventure, 1, 4));
    // The second star without the first is enough for 1-2: stars are counted, whichever they are.
    // In the same way the first and third together make the two that 1-3 needs.
    Star("s12", {false, true, false});
    EXPECT_FALSE(Open(adventure, 1, 4)) << "1-3 still needs two stars";
    Star("s13", {true, false, false});
    EXPECT_FALSE(Open(adventure, 1, 4));
    Star("s13", {true, false, true});
    EXPECT_TRUE(Open(adventure, 1, 4));
}

TEST_F(StageCatalogueTest, AnEpisodesConditionNeedsItsOpenPreviousStageAStarAndTheEpisodesTotal) {
    // Stage 2-1 wants four stars in episode 1 with 1-2 as its previous stage, and 1-2 itself wants
    // three stars on 1-1.
    AdventureModeManager& adventure =
        Catalogue({Normal("s11", 1, 1), Needing(Normal("s12", 1, 2), "1", "1", "Normal", "3"),
                   AfterEpisodes(Normal("s21", 2, 1), "4", "1", "2", "1")});
    // 3 + 1 = 4 meets the total exactly, and the three on 1-1 keep 1-2 open.
    Star("s11", {true, true, true});
    Star("s12", {true, false, false});
    EXPECT_TRUE(Open(adventure, 2, 1)) << "4 stars in episode 1, 1-2 open and starred";
    // Stars only add up: a reset profile shows the previous stage locked.
    Manager().ResetAdventureProgress();
    // The total is now 2 + 3 = 5, more than before, but 1-1 has one star too few to open 1-2. This
    // separates the rule about the previous stage from the sum.
    Star("s11", {true, true, false});
    Star("s12", {true, true, true});
    EXPECT_FALSE(Open(adventure, 2, 1)) << "1-2 is locked again, whatever the total";
}

TEST_F(StageCatalogueTest, AnEpisodesConditionReachingItselfAgainIsNotDone) {
    // Each stage names the other as its previous one, so asking whether one is open leads back to
    // itself. The check has to notice this and answer no instead of recursing without end.
    AdventureModeManager& adventure = Catalogue(
        {AfterEpisodes(Normal("a", 1, 1), "0", "1", "2", "1"), AfterEpisodes(Normal("b", 1, 2), "0", "1", "1", "1")});
    // Both stages are starred and the total asked for is 0, so the circle is the one thing left
    // that can keep them closed.
    Star("a", {true, false, false});
    Star("b", {true, false, false});
    EXPECT_FALSE(Open(adventure, 1, 1));
    EXPECT_FALSE(Open(adventure, 1, 2));
}

// Rows the catalogue must leave out, the rest kept.
struct BadStageRowCase {
    const char* name;
    StageRow row;
    // A part of the log line, enough to show that the row was refused for the intended reason and
    // not for some other one.
    const char* logged;
};

class StageCatalogueBadRowTest : public StageCatalogueTest, public ::testing::WithParamInterface<BadStageRowCase> {};

TEST_P(StageCatalogueBadRowTest, IsLoggedAndLeftOutAndTheCatalogueIsBuiltOnce) {
    // The bad row stands between two good ones, so "after" proves that reading goes on past it.
    AdventureModeManager& adventure = Catalogue({Normal("good", 1, 1), GetParam().row, Normal("after", 1, 3)});
    EXPECT_EQ(adventure.StageIds(), (std::vector<std::string>{"good", "after"}));
    EXPECT_TRUE(LogCapture().Contains(GetParam().logged));
    // A catalogue that read the table again on each query would log the bad row again, and the
    // line count would grow.
    const std::size_t lines = LogCapture().Lines().size();
    EXPECT_EQ(adventure.StageIds().size(), 2u);
    EXPECT_EQ(LogCapture().Lines().size(), lines) << "read once, not retried on each use";
}

// Each row is wrong in one respect. The repeated id gets stage 2, for example, so that its place
// in the adventure does not collide with the good 1-1 as well. Ids with a colon, bar or percent
// sign are refused because stored texts use these characters between their parts, and such an id
// could not be told from two entries when read back.
INSTANTIATE_TEST_SUITE_P(
    Rows, StageCatalogueBadRowTest,
    ::testing::Values(BadStageRowCase{"RepeatedId", {.id = "good", .stage = "2"}, "repeats the stage id"},
                      BadStageRowCase{"EpisodeNotANumber", {.id = "x", .episode = "one"}, "not a whole number"},
                      BadStageRowCase{"EmptyStage", {.id = "x", .stage = ""}, "not a whole number"},
                      BadStageRowCase{"AwardWithoutDash", {.id = "x", .thirdStarAward = "50"}, "gold-experience"},
                      BadStageRowCase{"ConditionNotANumber",
                                      {.id = "x",
                                       .conditionValue1 = "1",
                                       .conditionValue2 = "two",
                                       .conditionValue3 = "Normal",
                                       .conditionValue4 = "1"},
                                      "condition values"},
                      BadStageRowCase{"BonusTimerNotANumber", {.id = "x", .bonusStageTimer = "soon"}, "bonus level"},
                      BadStageRowCase{"IdWithColon", {.id = "x:1"}, "list separator"},
                      BadStageRowCase{"IdWithBar", {.id = "x|1"}, "list separator"},
                      BadStageRowCase{"IdWithPercent", {.id = "x%1"}, "list separator"}),
    [](const ::testing::TestParamInfo<BadStageRowCase>& p) { return std::string(p.param.name); });

TEST_F(StageCatalogueTest, AChestIdHoldingASeparatorGivesNoChestButKeepsTheStage) {
    // Unlike a bad stage id, a bad reward costs just the reward: the stage stays playable with an
    // empty chest id, and the log tells why.
    AdventureModeManager& adventure = Catalogue({{.id = "s", .chestIdReward = "chest,1"}});
    ASSERT_EQ(adventure.Stages().size(), 1u);
    EXPECT_EQ(adventure.Stages().front().ChestIdReward(), "");
    EXPECT_TRUE(LogCapture().Contains("holding a list separator"));
}

TEST_F(StageCatalogueTest, BonusHeroTextsOtherThanSpiderOrSalamanderGiveTheLion) {
    // The match is exact, including case: "spider" in small letters falls back to the Lion just as
    // an empty text does.
    AdventureModeManager& adventure = Catalogue({{.id = "a", .stage = "1", .bonusStageHero = "spider"},
                                                 {.id = "b", .stage = "2", .bonusStageHero = "Salamander"},
                                                 {.id = "c", .stage = "3", .bonusStageHero = ""}});
    std::vector<HeroType> heroes;
    for (const StageSettings& stage : adventure.Stages()) {
        heroes.push_back(stage.CurrentBonusStageSettings().BonusStageHero());
    }
    EXPECT_EQ(heroes, (std::vector<HeroType>{HeroType::Lion, HeroType::Salamander, HeroType::Lion}));
}

TEST_F(StageCatalogueTest, ProgressQueriesReadTheStoredStarsExactlyByStageId) {
    AdventureModeManager& adventure =
        Catalogue({Normal("s1", 1, 1), Normal("s12", 1, 2), Bonus("b1", 1, 1), Normal("s13", 1, 3)});
    Star("s1", {true, false, true});
    EXPECT_EQ(adventure.GetStageInfo(1, 2, StageType::Normal).StarsCount(), 0) << "s1 is not s12";
    Star("s12", {false, true, false});
    // Two stars on s1 and one on s12. A stage counts as passed from its first star, which makes
    // two.
    EXPECT_EQ(adventure.GetStarsAmount(), 3);
    EXPECT_EQ(adventure.GetPassedStages(), 2);
    // The first normal stage without a star. The bonus stage b1 has none either and comes earlier
    // in the table, but it is passed over.
    EXPECT_EQ(adventure.GetActualStage(), "s13");
    // A stage the catalogue does not know still gives a full set of three unlit stars, so a caller
    // can index them without asking first.
    EXPECT_EQ(adventure.GetStageInfo(5, 5, StageType::Normal).Stars(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(adventure.GetStagesInfoByEpisod(1).size(), 4u);
}

TEST_F(StageCatalogueTest, TheActualStageIsTheLastNormalOneWhenEveryStageHasAStar) {
    // The bonus row is placed last, so simply taking the final row would give b1 and fail.
    AdventureModeManager& adventure = Catalogue({Normal("s1", 1, 1), Normal("s2", 1, 2), Bonus("b1", 1, 1)});
    for (const char* id : {"s1", "s2", "b1"}) Star(id, {true, false, false});
    EXPECT_EQ(adventure.GetActualStage(), "s2");
}

TEST_F(StageCatalogueTest, TheStageInfoHoldsItsEpisodeWithinTheAdventure) {
    // Values outside the range are pulled to its nearest end: episode 9 becomes 7, and 0 becomes 1
    // for episode and stage alike.
    EXPECT_EQ(StageInfo(9, 1, {}, StageType::Normal).Episode(), 7);
    EXPECT_EQ(StageInfo(0, 0, {}, StageType::Normal).Episode(), 1);
    EXPECT_EQ(StageInfo(0, 0, {}, StageType::Normal).Stage(), 1);
    // The list is held at three stars: the fourth flag is dropped, leaving two lit ones, and in
    // the next check a single flag is filled up with unlit stars.
    EXPECT_EQ(StageInfo(1, 1, {true, false, true, true}, StageType::Normal).StarsCount(), 2);
    EXPECT_TRUE(StageInfo(1, 1, {true}, StageType::Normal).IsEqualsStars({true, false, false}));
}

TEST_F(StageCatalogueTest, CompletionIsStoredOnlyWhenEveryStageIsOpenAndOnlyWhenItImproves) {
    AdventureModeManager& adventure =
        Catalogue({Normal("s1", 1, 1), Needing(Normal("s2", 1, 2), "1", "1", "Normal", "1")});
    std::vector<int> raised;
    // raised is declared before sub and so destroyed after it, which keeps the captured reference
    // valid for as long as the handle exists.
    auto sub = AdventureModeManager::OnCompleteAdventure.Subscribe([&raised](int stars) { raised.push_back(stars); });
    adventure.CompleteAdventure();
    // Looks for the completed mark and not for one exact text, so it does not matter whether the
    // record is absent or present without being complete.
    EXPECT_EQ(Stored("adventureComplete").find(":True"), std::string::npos) << "1-2 is locked";
    EXPECT_TRUE(raised.empty());
    Star("s1", {true, false, false});
    adventure.CompleteAdventure();
    // The number is the lowest star count over all stages. 1-2 is open but has no star yet, so the
    // adventure is complete with 0.
    EXPECT_EQ(Stored("adventureComplete"), "0:True");
    adventure.CompleteAdventure();
    EXPECT_EQ(raised, (std::vector<int>{0})) << "a minimum of 0 again raises nothing";
    // The minimum of 1 and 2 is 1, better than the stored 0, so the record is rewritten and the
    // event raised once more.
    Star("s2", {true, true, false});
    adventure.CompleteAdventure();
    EXPECT_EQ(Stored("adventureComplete"), "1:True");
    EXPECT_EQ(AdventureModeManager::AdventureGameStars(), 1);
    EXPECT_EQ(raised, (std::vector<int>{0, 1}));
}

TEST_F(StageCatalogueTest, AnUnreadableCompletionRecordReadsAsNone) {
    // This manager is needed for its table, which stays on disk; the one made after the restart
    // reads it without placing it again.
    Catalogue({Normal("s1", 1, 1)});
    Star("s1", {true, true, false});
    // The stars must reach the disk before the restart, or the new runtime would find none and the
    // minimum at the end would be 0.
    PlayersManager::SaveProfile();
    {
        // Edits the saved file behind the running game's back. The inner scope ends this storage
        // object before the restart, so it is gone when the new runtime opens the file.
        TXTStorageData file = OnDisk(Device());
        file.SetString("adventureComplete", "5:maybe");
        file.Flush();
    }
    RestartRuntime();
    // The profile manager comes back first, since the adventure manager takes stars and the
    // completion record from it.
    AddManager();
    AdventureModeManager& adventure = engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
    EXPECT_EQ(AdventureModeManager::AdventureGameStars(), 0);
    adventure.CompleteAdventure();
    // With two stars on the one stage the minimum is 2. Had the 5 been believed, 2 would be no
    // improvement and the bad text would have stayed.
    EXPECT_EQ(Stored("adventureComplete"), "2:True") << "the bad record counts as none, not as 5";
}

// What the stored "selectedStage" selects when a manager is made.
struct SelectedStageCase {
    const char* name;
    // Episode, stage and kind joined by bars, the kind being 0 for normal and 1 for bonus.
    const char* stored;
    const char* selected;  // nullptr: none
};

class StageSelectionTest : public StageCatalogueTest, public ::testing::WithParamInterface<SelectedStageCase> {};

TEST_P(StageSelectionTest, TheStoredStageIsRestoredWhenTheManagerIsMade) {
    // Set before the catalogue is made, because the manager restores the selection while it is
    // being created.
    engine::StoredPreferences::SetString("selectedStage", GetParam().stored);
    AdventureModeManager& adventure = Catalogue({Normal("s1", 1, 1), Bonus("b1", 1, 1), Normal("s2", 1, 2)});
    const std::optional<StageSettings> selected = AdventureModeManager::SelectedStage();
    if (GetParam().selected == nullptr) {
        EXPECT_FALSE(selected);
        EXPECT_EQ(adventure.CurrentEpisodeSettings()->Id(), "s1") << "the first stage stands in";
    } else {
        ASSERT_TRUE(selected);
        EXPECT_EQ(selected->Id(), GetParam().selected);
    }
}

// "4|1|0" is well formed but matches no row, while "1|1|7" names an existing episode and stage
// with a kind that does not exist. Both have to end as no selection, just like texts that cannot
// be read at all.
INSTANTIATE_TEST_SUITE_P(
    Stored, StageSelectionTest,
    ::testing::Values(SelectedStageCase{"Normal", "1|2|0", "s2"}, SelectedStageCase{"Bonus", "1|1|1", "b1"},
                      SelectedStageCase{"NotInTheCatalogue", "4|1|0", nullptr},
                      SelectedStageCase{"TwoParts", "1|2", nullptr}, SelectedStageCase{"NotNumbers", "a|b|c", nullptr},
                      SelectedStageCase{"UnknownKind", "1|1|7", nullptr}),
    [](const ::testing::TestParamInfo<SelectedStageCase>& p) { return std::string(p.param.name); });

class MapChestsTest : public StageCatalogueTest {
protected:
    // Takes over the states already stored in the profile, so a test that needs some has to set
    // them before this call. The Step lets the manager start before its chests are looked at.
    MapChestsManager& Chests(std::vector<Chest> chests) {
        MapChestsManager::Settings settings;
        settings.chests = std::move(chests);
        auto& manager = engine::GameObject::Create("Chests").AddComponent<MapChestsManager>(settings);
        Step();
        return manager;
    }
};

TEST_F(MapChestsTest, AnEmptyStoreBecomesEveryChestClosedInListOrder) {
    Chests({{.id = "a"}, {.id = "b"}});
    // The stored form is id%state with bars between the chests; closed is written out too and not
    // left away.
    EXPECT_EQ(Manager().MapChests(), "a%False|b%False");
}

TEST_F(MapChestsTest, StoredStatesAreTakenBadEntriesSkippedAndDroppedChestsForgotten) {
    // Entry by entry: b%TRUE opens b, as case does not matter; a%maybe is refused, so a stays
    // closed; gone is no longer in the list; c has no state at all. The text is then written
    // afresh in list order, with a before b although the store had b first.
    Manager().SetMapChests("b%TRUE|a%maybe|gone%True|c");
    MapChestsManager& chests = Chests({{.id = "a"}, {.id = "b"}});
    EXPECT_FALSE(chests.GetChest("a")->IsOpened());
    EXPECT_TRUE(chests.GetChest("b")->IsOpened());
    EXPECT_EQ(Manager().MapChests(), "a%False|b%True");
    EXPECT_TRUE(LogCapture().Contains("is not id%True or id%False"));
}

TEST_F(MapChestsTest, AChestIdHoldingASeparatorIsLeftOut) {
    // Written out, this id would give "a|b%False", which reads back as an entry a without a state
    // and a closed chest b.
    MapChestsManager& chests = Chests({{.id = "a|b"}, {.id = "c"}});
    EXPECT_EQ(chests.Chests().size(), 1u);
    EXPECT_EQ(Manager().MapChests(), "c%False");
}

TEST_F(MapChestsTest, AChestIsDoneOnceItsTargetStageHasTheStars) {
    // The chest judges itself by a stage of the catalogue, so the catalogue has to exist before
    // the chests are asked.
    Catalogue({Bonus("b1", 1, 1)});
    MapChestsManager& chests =
        Chests({{.id = "free"},
                {.id = "two", .targetEpisode = 1, .targetStage = 1, .targetType = StageType::Bonus, .amountStars = 2}});
    // A chest that names no target and no stars has nothing to wait for and is done at once.
    EXPECT_TRUE(chests.GetChest("free")->IsDone());
    EXPECT_FALSE(chests.GetChest("two")->IsDone());
    // The first and third star make the two that are asked for; the chest sees them without being
    // created again.
    Star("b1", {true, false, true});
    EXPECT_TRUE(chests.GetChest("two")->IsDone());
}

}  // namespace
}  // namespace tarnvale
