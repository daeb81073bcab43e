/*
 * Presses the cheat buttons and the frame-rate display through their public methods and checks
 * what reaches the player profile, the stored preferences, the counter screen and the labels. The
 * cheats fixture builds the label, the panel and a screen registered for gold and rune; a test
 * that needs stages adds a stage table and an AdventureModeManager itself. Results are read either
 * from the live manager or from the device's saved data, and the saved data shows a change only
 * once something has written it. The display's own tests run in a separate, plainer fixture.
 */
#include "diagnostics/CheatsPanelControl.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureModeManager.h"
#include "adventure/DailyQuestsManager.h"
#include "diagnostics/FPSdisplay.h"
#include "foundation/ui/CountersManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "platform/ui/Panel.h"
#include "profile/CheatsReasonChange.h"
#include "tests/profile/PlayersManagerTestSupport.h"
#include "tests/support/StageRows.h"

namespace tarnvale {
namespace {

// A screen with a gold and rune counter, logging the refreshes it is asked for.
class CounterScreen final : public engine::Component, public ICounterControl {
public:
    // Kept in call order with duplicates, so one comparison checks which counters were refreshed,
    // how often and in what order.
    std::vector<CouterValueType> updates;
    void UpdateManual(CouterValueType type) override { updates.push_back(type); }
    void SetManualUpdateMode() override {}
    void SetAutomaticalUpdateMode() override {}
};

class CheatsPanelControlTest : public test::PlayersManagerFixture {
protected:
    // The label is created before the panel because the panel's settings take a pointer to it. The
    // closing Step lets one frame pass, so each test body starts on a scene that has already run.
    void SetUp() override {
        PlayersManagerFixture::SetUp();
        label_ = &engine::GameObject::Create("FpsButtonLabel").AddComponent<ui::Label>();
        engine::GameObject& object = engine::GameObject::Create("Cheats");
        object.AddComponent<ui::Panel>();
        CheatsPanelControl::Settings s;
        s.fpsButtonTile = label_;
        cheats_ = &object.AddComponent<CheatsPanelControl>(s);
        screen_ = &engine::GameObject::Create("Shop").AddComponent<CounterScreen>();
        CountersManager::RegistrationCounter(CouterValueType::Gold, screen_);
        CountersManager::RegistrationCounter(CouterValueType::Rune, screen_);
        Step();
    }

    // Builds stages E1_S1_N up to E1_S<count>_N, all in episode 1; a count of 2 gives E1_S1_N and
    // E1_S2_N. The table is placed before the manager is created, so it is there from the
    // manager's first moment.
    AdventureModeManager& AddStages(int count) {
        std::vector<test::StageRow> rows;
        for (int i = 1; i <= count; ++i) {
            rows.push_back({.id = "E1_S" + std::to_string(i) + "_N",
                            .episode = "1",
                            .stage = std::to_string(i),
                            .level = "MenuScene"});
        }
        test::PlaceStageTable(DataDir(), rows);
        return engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
    }
    // Asks the profile, not the adventure manager, so it also answers in a test that never calls
    // AddStages.
    std::vector<bool> Stars(const std::string& id) { return Manager().GetAdventureStars(id); }

    CheatsPanelControl& Cheats() { return *cheats_; }
    ui::Label* label_ = nullptr;
    CounterScreen* screen_ = nullptr;

private:
    CheatsPanelControl* cheats_ = nullptr;
};

TEST_F(CheatsPanelControlTest, TwoGoldGrantsAddTwentyThousandWithTwoReasonsAndRefreshTheCounters) {
    const int before = Manager().Gold();
    Cheats().Add10000Gold();
    Cheats().Add10000Gold();
    EXPECT_EQ(Manager().Gold(), before + 20000);
    // One refresh for each grant and none for Rune, although the same screen is registered for
    // both counters.
    EXPECT_EQ(screen_->updates, (std::vector<CouterValueType>{CouterValueType::Gold, CouterValueType::Gold}));
    // The reasons are compared in their stored form, so the profile has to be written before the
    // device's data is read.
    PlayersManager::SaveProfile();
    // The second reason starts from the balance the first one left: with 500 gold at the start
    // they would record 500 and 10500. The two are joined by a semicolon, with none at the end.
    const std::string expected = CheatsReasonChange(before, 10000, "use Add10000Gold cheat").Serialize() + ";" +
                                 CheatsReasonChange(before + 10000, 10000, "use Add10000Gold cheat").Serialize();
    EXPECT_EQ(OnDisk(Device()).GetString("goldReasons").value_or(""), expected);
}

TEST_F(CheatsPanelControlTest, ARuneGrantRefreshesOnlyTheRuneCounter) {
    const int before = Manager().Rune();
    Cheats().Add10000Rune();
    EXPECT_EQ(Manager().Rune(), before + 10000);
    EXPECT_EQ(screen_->updates, (std::vector<CouterValueType>{CouterValueType::Rune}));
}

TEST_F(CheatsPanelControlTest, TwoLevelUpsTakeAHeroFromOneToThreeAndLeaveTheOthers) {
    Cheats().LionLevelUp();
    Cheats().LionLevelUp();
    EXPECT_EQ(Manager().GetHeroLevel(HeroType::Lion), 3);
    // Read with the second argument true, the same hero still reports 1, so the two level-ups do
    // not show in that reading.
    EXPECT_EQ(Manager().GetHeroLevel(HeroType::Lion, true), 1);
    EXPECT_EQ(Manager().GetHeroLevel(HeroType::Fox), 1);
}

TEST_F(CheatsPanelControlTest, TheTutorialCheatsKeepEarnedStarsOnLaterStages) {
    AddStages(5);
    // Three stars differ both from an untouched stage and from the two stars the cheats give, so
    // any overwrite of stage 5 would show.
    Manager().SetStarsForStage("E1_S5_N", {true, true, true});
    Cheats().UnlockSecondTutorial();
    // Unlocking a tutorial stage means giving stars to the stage before it: the second cheat marks
    // stage 1 and leaves stage 2 empty, the fourth marks stage 3 and leaves stage 4 empty.
    EXPECT_EQ(Stars("E1_S1_N"), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Stars("E1_S2_N"), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Stars("E1_S5_N"), (std::vector<bool>{true, true, true}));
    Cheats().UnlockFourthTutorial();
    EXPECT_EQ(Stars("E1_S3_N"), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Stars("E1_S4_N"), (std::vector<bool>{false, false, false}));
}

TEST_F(CheatsPanelControlTest, FinishTutorialCoversTheFirstFourStagesOrAsManyAsThereAre) {
    // Two stages are fewer than the four the cheat covers, so it has to stop at the end of the
    // table.
    AddStages(2);
    Cheats().FinishTutorial();
    EXPECT_EQ(Stars("E1_S1_N"), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Stars("E1_S2_N"), (std::vector<bool>{true, true, false}));
}

TEST_F(CheatsPanelControlTest, StageCheatsWithoutAnAdventureManagerChangeNothing) {
    // No AddStages call comes first, so these cheats run with no AdventureModeManager and have to
    // return without touching the profile. A stage without stored stars reads as three false
    // flags, not as an empty list.
    Cheats().UnlockAllLevels();
    Cheats().UnlockFirstTutorial();
    Cheats().FinishTutorial();
    EXPECT_EQ(Stars(CheatsPanelControl::kFirstTutorialStage), (std::vector<bool>{false, false, false}));
}

TEST_F(CheatsPanelControlTest, UnlockAllGivesEveryListedStageItsFirstTwoStars) {
    AddStages(3);
    Cheats().UnlockAllLevels();
    for (const char* id : {"E1_S1_N", "E1_S2_N", "E1_S3_N"}) {
        EXPECT_EQ(Stars(id), (std::vector<bool>{true, true, false})) << id;
    }
}

TEST_F(CheatsPanelControlTest, AResetProfileSendsEveryHeroBackToLevelOneWithoutThingsAndWritesTheFile) {
    Cheats().Add10000Gold();
    Cheats().Add10000Rune();
    // Each hero is moved away from the starting values first; a hero the reset skipped would still
    // show level 7 or 55 experience.
    for (HeroType hero : kAllHeroTypes) {
        (void)Manager().SetHeroLevel(hero, 7);
        (void)Manager().SetHeroExperience(hero, 55);
        Manager().SetHeroThings(hero, "sword_1");
    }
    Manager().SetBagThings("ring_2");
    Manager().AddBoost("shield", 2);
    AddStages(1);
    Cheats().UnlockAllLevels();
    // Drops the refreshes caused by the two grants, so the later check sees just those of the
    // reset.
    screen_->updates.clear();

    Cheats().ResetProfile();

    // No SaveProfile call precedes this read, so the values found here were written by
    // ResetProfile itself.
    TXTStorageData disk = OnDisk(Device());
    for (HeroType hero : kAllHeroTypes) {
        EXPECT_EQ(Manager().GetHeroLevel(hero), 1) << ToString(hero);
        EXPECT_EQ(Manager().GetHeroExperience(hero), 0) << ToString(hero);
        EXPECT_EQ(Manager().GetHeroThings(hero), "") << ToString(hero);
    }
    // The expected amounts come from default settings, so the test follows along when the starting
    // amounts change.
    EXPECT_EQ(Manager().Gold(), PlayersManager::Settings{}.initGoldCount);
    EXPECT_EQ(Manager().Rune(), PlayersManager::Settings{}.initRuneCount);
    EXPECT_EQ(Manager().HowManyBoostsIHave("shield"), 0);
    EXPECT_EQ(Stars("E1_S1_N"), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(screen_->updates, (std::vector<CouterValueType>{CouterValueType::Gold, CouterValueType::Rune}));
    EXPECT_EQ(disk.GetString("goldReasons").value_or("<absent>"), "");
    EXPECT_EQ(disk.GetInt("goldCount"), PlayersManager::Settings{}.initGoldCount);
}

TEST_F(CheatsPanelControlTest, BothResetsForgetTheDailyQuestsAndTheirRecords) {
    for (const bool wholeProfile : {false, true}) {
        // The keys are filled again on each pass, because the reset of the first pass has already
        // removed them. A quest's record is stored under DailyStatistics followed directly by the
        // quest's name, here kill_orcs.
        engine::StoredPreferences::SetString(DailyQuestsManager::kCurrentQuestsKey, "kill_orcs|win_fox");
        engine::StoredPreferences::SetString(DailyQuestsManager::kDoneQuestsKey, "win_fox");
        engine::StoredPreferences::SetInt(DailyQuestsManager::kFirstInitQuestListDoneKey, 1);
        engine::StoredPreferences::SetString("DailyStatisticskill_orcs", "24|x");
        if (wholeProfile) {
            Cheats().ResetProfile();
        } else {
            Cheats().ResetDailyQuest();
        }
        // The streamed flag tells which reset failed: false for ResetDailyQuest, true for
        // ResetProfile.
        EXPECT_FALSE(engine::StoredPreferences::HasKey(DailyQuestsManager::kCurrentQuestsKey)) << wholeProfile;
        EXPECT_FALSE(engine::StoredPreferences::HasKey(DailyQuestsManager::kDoneQuestsKey)) << wholeProfile;
        EXPECT_FALSE(engine::StoredPreferences::HasKey(DailyQuestsManager::kFirstInitQuestListDoneKey)) << wholeProfile;
        EXPECT_FALSE(engine::StoredPreferences::HasKey("DailyStatisticskill_orcs")) << wholeProfile;
    }
}

// The frame-rate display with its labels, in a scene of its own.
class FPSdisplayTest : public test::SceneFixture {
protected:
    // Does not step a frame itself, so the caller decides whether the display is switched on
    // before or after its first frame.
    FPSdisplay& AddDisplay() {
        fps_ = &engine::GameObject::Create("FpsLabel").AddComponent<ui::Label>();
        logs_ = &engine::GameObject::Create("LogsLabel").AddComponent<ui::Label>();
        FPSdisplay::Settings s;
        s.fpsLbl = fps_;
        s.logsLbl = logs_;
        return engine::GameObject::Create("Fps").AddComponent<FPSdisplay>(s);
    }
    ui::Label* fps_ = nullptr;
    ui::Label* logs_ = nullptr;
};

TEST_F(FPSdisplayTest, ItStartsHiddenAndSetsSixtyFramesASecond) {
    FPSdisplay& display = AddDisplay();
    Step();
    EXPECT_FALSE(display.GetGameObject().ActiveSelf());
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
}

TEST_F(FPSdisplayTest, ASteadySixtyFramesASecondReads16Point7MsAnd60Fps) {
    FPSdisplay& display = AddDisplay();
    Step();
    // The display hides itself at the start, so it has to be switched on before it can fill the
    // label. One frame at a steady sixty lasts 1000 / 60 = 16.667 ms, shown as 16.7.
    display.ShowTrigger();
    RunFor(5.0f);
    EXPECT_EQ(fps_->Text(), "16.7 ms (60 fps)");
}

struct FrameTextCase {
    // Becomes the end of the test's name, so it must be unique in the list and hold only letters,
    // digits or underscores.
    const char* name;
    float msec;
    float fps;
    const char* text;
};

class FrameTextTest : public ::testing::TestWithParam<FrameTextCase> {};

TEST_P(FrameTextTest, RoundsToOneDecimalAndAWholeRate) {
    EXPECT_EQ(FPSdisplay::FrameText(GetParam().msec, GetParam().fps), GetParam().text);
}

// The cases sit where rounding shows: 247.5 goes up to 248, 4.04 becomes 4.0 with its zero kept,
// and 16.6667 becomes 16.7. A whole number of milliseconds still gets its decimal, as in 250.0.
INSTANTIATE_TEST_SUITE_P(Frames, FrameTextTest,
                         ::testing::Values(FrameTextCase{"Sixty", 16.6667f, 60.0f, "16.7 ms (60 fps)"},
                                           FrameTextCase{"Thirty", 33.3333f, 30.0f, "33.3 ms (30 fps)"},
                                           FrameTextCase{"Fast", 4.04f, 247.5f, "4.0 ms (248 fps)"},
                                           FrameTextCase{"Slow", 250.0f, 4.0f, "250.0 ms (4 fps)"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(FPSdisplayTest, TheLogKeepsTheLastTwentyNewestFirstAndTheLabelFollows) {
    AddDisplay().ShowTrigger();
    for (int i = 1; i <= 21; ++i) FPSdisplay::Log("line " + std::to_string(i));
    EXPECT_EQ(FPSdisplay::Logs().front(), "line 21");
    EXPECT_EQ(FPSdisplay::Logs().back(), "line 2");
    std::string expected;
    for (int i = 21; i >= 2; --i) expected += "line " + std::to_string(i) + "\n";
    EXPECT_EQ(FPSdisplay::AllLogs(), expected);
    Step(3);
    EXPECT_EQ(logs_->Text(), expected);
}

TEST_F(FPSdisplayTest, AFewMessagesStillMakeTwentyLines) {
    FPSdisplay::Log("only");
    // The text has twenty line breaks however few messages there are: one ends the message and
    // nineteen stand for the unused places.
    EXPECT_EQ(FPSdisplay::AllLogs(), "only\n" + std::string(19, '\n'));
    // Switching the log off discards new messages but keeps those already stored, so "only" stays
    // in front.
    FPSdisplay::SetIsOnLog(false);
    FPSdisplay::Log("ignored");
    EXPECT_EQ(FPSdisplay::Logs().front(), "only");
}

TEST_F(CheatsPanelControlTest, TheFrameRateSwitchTwiceReturnsTheDisplayAndCaptionToTheirFirstState) {
    engine::GameObject::Create("Fps").AddComponent<FPSdisplay>();
    Step();
    // The caption names what the next press will do, not the current state, so a hidden display
    // reads "show".
    EXPECT_EQ(label_->Text(), "show FPS counter");
    Cheats().ShowFPSTrigger();
    EXPECT_TRUE(FPSdisplay::IsOn());
    EXPECT_EQ(label_->Text(), "hide FPS counter");
    Cheats().ShowFPSTrigger();
    EXPECT_FALSE(FPSdisplay::IsOn());
    EXPECT_EQ(label_->Text(), "show FPS counter");
}

}  // namespace
}  // namespace tarnvale
