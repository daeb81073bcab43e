/*
 * Follows the daily quest list through first start, later days, skips, collected awards and a
 * reset. The list, the done list and the day marks live in stored preferences, so a test can seed
 * them before StartManager and read them back after RestartOn. Starting draws quests for the free
 * places according to the days since the last draw. Games and gold changes go into statistics
 * records, and raising OnStatisticsChanged makes the manager look for newly done quests. Pending
 * local notifications show whether a place was left free.
 */
#include "adventure/DailyQuestsManager.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/Random.h"
#include "platform/services/LocalNotifications.h"
#include "profile/DailyQuestDoneReasonChange.h"
#include "tests/adventure/DailyQuestsTestSupport.h"
#include "tests/support/RecordingAnalytics.h"

namespace tarnvale {
namespace {

using engine::StoredPreferences;

class DailyQuestsManagerTest : public test::DailyQuestsFixture {
protected:
    // The pending notifications are the device's, and only the iPhone has them.
    void Configure(engine::RuntimeOptions& options) override { options.application.iPhone = true; }
    // The base fixture comes first, then a fixed day. Tests move the day themselves with SetDay or
    // RestartOn.
    void SetUp() override {
        DailyQuestsFixture::SetUp();
        SetDay("2026-03-10");
    }

    // The set drops repeated types, so a result smaller than the id list means that two quests
    // share a type.
    static std::set<QuestType> Types(const std::vector<std::string>& ids) {
        std::set<QuestType> types;
        for (const std::string& id : ids) types.insert(TypeOf(id));
        return types;
    }
    static bool Holds(const std::vector<std::string>& ids, const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    static std::size_t Pending() { return platform::LocalNotifications::Pending().size(); }
};

// With nothing stored, the start fills three places, one per type. It also sets the first-draw
// flag and marks today as the last draw, and the full list leaves no notification pending.
TEST_F(DailyQuestsManagerTest, AFirstStartDrawsOneQuestOfEachTypeAndLeavesNoNotification) {
    StartManager();
    const std::vector<std::string> ids = DailyQuestsManager::CurrentQuestIds();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(Types(ids), (std::set<QuestType>{QuestType::KillEnemies, QuestType::WinTheHero, QuestType::Other}));
    EXPECT_EQ(StoredPreferences::GetInt(DailyQuestsManager::kFirstInitQuestListDoneKey), 1);
    EXPECT_EQ(StoredPreferences::GetInt(DailyQuestsManager::kLastGetNewQuestDayKey), Mark("2026-03-10"));
    EXPECT_EQ(Pending(), 0u);
    EXPECT_EQ(manager_->CurrentQuests().size(), 3u);
}

// A level that holds the daily records draws its waves from the game's
// source: drawing and replacing quests must not move it.
TEST_F(DailyQuestsManagerTest, DrawingAndReplacingQuestsLeaveTheWavesRandomSourceAsItWas) {
    // Eight values are compared rather than one, so a shifted sequence is very unlikely to pass by
    // chance.
    const auto waveDraws = [] {
        std::vector<int> draws;
        for (int i = 0; i < 8; ++i) draws.push_back(engine::Random::Range(0, 1000));
        return draws;
    };
    // The baseline is what the seed yields with no quest work in between.
    engine::Random::Seed(11);
    const std::vector<int> without = waveDraws();

    // The same seed is set again before the start. A single number taken from engine::Random by
    // the draw or the replacement would shift the waves that follow.
    engine::Random::Seed(11);
    StartManager();
    const std::vector<std::string> drawn = DailyQuestsManager::CurrentQuestIds();
    // Without this check and the next, the test would also pass if no quest had been drawn or
    // replaced.
    ASSERT_EQ(drawn.size(), 3u) << "the quests were drawn";
    ASSERT_NE(Quest(drawn.front()).TryReplace(), "") << "and one replaced";
    EXPECT_EQ(waveDraws(), without);
}

// The mark moves to the 14th although nothing was drawn, so days that pass with a full list are
// not saved up for a later draw.
TEST_F(DailyQuestsManagerTest, AFullListOnALaterStartDrawsNothingAndMovesTheMark) {
    StartManager();
    const std::vector<std::string> first = DailyQuestsManager::CurrentQuestIds();
    RestartOn("2026-03-10");
    EXPECT_EQ(DailyQuestsManager::CurrentQuestIds(), first);
    RestartOn("2026-03-14");
    EXPECT_EQ(DailyQuestsManager::CurrentQuestIds(), first);
    EXPECT_EQ(StoredPreferences::GetInt(DailyQuestsManager::kLastGetNewQuestDayKey), Mark("2026-03-14"));
    EXPECT_EQ(Pending(), 0u);
}

// One start of the manager: the quests held, the day of the last draw, the current day and how
// many new quests are expected.
struct DrawCase {
    const char* name;
    std::vector<std::string> held;
    const char* lastDraw;
    const char* today;
    std::size_t drawn;
};

class DailyQuestsDrawTest : public DailyQuestsManagerTest, public ::testing::WithParamInterface<DrawCase> {};

// The number drawn is the smaller of the days passed and the places free out of three. With
// win_fox held and three days gone, two places are free and two quests are drawn; after one day it
// is one.
TEST_P(DailyQuestsDrawTest, EachDaySinceTheLastDrawAddsOneQuestUpToTheFreePlaces) {
    const DrawCase& c = GetParam();
    SetDay(c.today);
    // The preferences are seeded before StartManager because the draw takes place during the
    // start. The flag says that the first draw is already behind.
    StoredPreferences::SetInt(DailyQuestsManager::kFirstInitQuestListDoneKey, 1);
    StoredPreferences::SetInt(DailyQuestsManager::kLastGetNewQuestDayKey, Mark(c.lastDraw));
    DailyQuestsManager::SetCurrentQuestIds(c.held);
    StartManager();
    const std::vector<std::string> ids = DailyQuestsManager::CurrentQuestIds();
    ASSERT_EQ(ids.size(), c.held.size() + c.drawn);
    // New quests stand before the held ones, and none repeats a held type.
    EXPECT_TRUE(std::equal(c.held.begin(), c.held.end(), ids.end() - static_cast<long>(c.held.size())));
    EXPECT_EQ(Types(ids).size(), ids.size());
}

// The last row crosses from December 31 to January 1, which must count as one day even though the
// day and month numbers fall.
INSTANTIATE_TEST_SUITE_P(
    Days, DailyQuestsDrawTest,
    ::testing::Values(DrawCase{"TwoFreeThreeDaysOn", {"win_fox"}, "2026-03-07", "2026-03-10", 2},
                      DrawCase{"TwoFreeOneDayOn", {"win_fox"}, "2026-03-09", "2026-03-10", 1},
                      DrawCase{"OneFreeTheSameDay", {"win_fox", "kill_orcs"}, "2026-03-10", "2026-03-10", 0},
                      DrawCase{"OverTheEndOfTheYear", {"win_fox", "kill_orcs"}, "2026-12-31", "2027-01-01", 1}),
    [](const ::testing::TestParamInfo<DrawCase>& tested) { return std::string(tested.param.name); });

// A place freed by collecting stays empty on the same day, as no day has passed since the draw,
// and one notification is pending. The next day brings one quest and clears it.
TEST_F(DailyQuestsManagerTest, ACollectedQuestLeavesAFreePlaceWithANotificationUntilTheNextDayFillsIt) {
    StartManager();
    DailyQuest* win = nullptr;
    for (DailyQuest* quest : manager_->CurrentQuests()) {
        if (quest->Type() == QuestType::WinTheHero) win = quest;
    }
    // The draw may give either win quest, so it is found by type and the hero played below is
    // chosen by its id.
    ASSERT_NE(win, nullptr);
    // Asked once, so the record exists before the games it counts.
    (void)win->Progress();
    for (int i = 0; i < 3; ++i) {
        DailyStatisticsManager::StatisticsPerDailyQuest(win->Id()).AddPlayedGame(
            Game(win->Id() == "win_fox" ? HeroType::Fox : HeroType::Bear, GameResultEnum::Win));
    }
    ASSERT_TRUE(win->TryGetAward());
    // The id is taken before RestartOn, so the later checks don't read a quest object from the
    // earlier start.
    const std::string collected = win->Id();

    RestartOn("2026-03-10");
    std::vector<std::string> ids = DailyQuestsManager::CurrentQuestIds();
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_FALSE(Holds(ids, collected));
    EXPECT_EQ(Pending(), 1u);

    RestartOn("2026-03-11");
    ids = DailyQuestsManager::CurrentQuestIds();
    ASSERT_EQ(ids.size(), 3u);
    // The new quest stands at the front, and its type can be known because the two held quests
    // already cover the others.
    EXPECT_EQ(TypeOf(ids.front()), QuestType::WinTheHero);
    EXPECT_EQ(Pending(), 0u);
}

// TryReplace returns the id of the new quest, or an empty string when the quest was removed
// without a successor.
TEST_F(DailyQuestsManagerTest, TheFirstSkipOfADayReplacesByTheSameTypeAndTheSecondRemoves) {
    DailyQuestsManager::SetCurrentQuestIds({"kill_orcs", "win_fox", "spend_gold"});
    StoredPreferences::SetInt(DailyQuestsManager::kFirstInitQuestListDoneKey, 1);
    StoredPreferences::SetInt(DailyQuestsManager::kLastGetNewQuestDayKey, Mark("2026-03-10"));
    StartManager();

    EXPECT_EQ(Quest("win_fox").TryReplace(), "win_bear");
    // The replacement takes the place of the skipped quest in the list, so the order of the others
    // is kept.
    EXPECT_EQ(DailyQuestsManager::CurrentQuestIds(), (std::vector<std::string>{"kill_orcs", "win_bear", "spend_gold"}));
    EXPECT_FALSE(DailyQuestsManager::CanReplace());
    EXPECT_EQ(Pending(), 0u);

    EXPECT_EQ(Quest("win_bear").TryReplace(), "");
    EXPECT_EQ(DailyQuestsManager::CurrentQuestIds(), (std::vector<std::string>{"kill_orcs", "spend_gold"}));
    // The removal leaves a place free, which sets a notification. The replacement before it kept
    // the list full and set none.
    EXPECT_EQ(Pending(), 1u);

    // The next day may replace again.
    SetDay("2026-03-11");
    // The right to replace returns with the change of day alone, without a restart.
    EXPECT_TRUE(DailyQuestsManager::CanReplace());
    EXPECT_EQ(Quest("kill_orcs").TryReplace(), "kill_wolves");
}

TEST_F(DailyQuestsManagerTest, AQuestCollectedDrawnAgainAndCollectedAgainLeavesBothListsEachTime) {
    DailyQuestsManager::SetCurrentQuestIds({"kill_orcs", "win_bear", "spend_gold"});
    StoredPreferences::SetInt(DailyQuestsManager::kFirstInitQuestListDoneKey, 1);
    StoredPreferences::SetInt(DailyQuestsManager::kLastGetNewQuestDayKey, Mark("2026-03-10"));
    StartManager();
    const int goldBefore = Manager().Gold();
    // Plays one bear win from start to finish: Progress opens the record, the game is added to it,
    // and the event lets the manager notice that the quest is done.
    auto winWithBear = [&] {
        (void)Quest("win_bear").Progress();
        DailyStatisticsManager::StatisticsPerDailyQuest("win_bear")
            .AddPlayedGame(Game(HeroType::Bear, GameResultEnum::Win));
        // The event is raised by hand after the game is added, and the done list is checked right
        // after this.
        ActionExtension::SafeInvoke(DailyStatisticsManager::OnStatisticsChanged);
    };
    winWithBear();
    ASSERT_EQ(DailyQuestsManager::DoneQuestIds(), (std::vector<std::string>{"win_bear"}));
    ASSERT_TRUE(Quest("win_bear").TryGetAward());
    EXPECT_FALSE(Holds(DailyQuestsManager::CurrentQuestIds(), "win_bear"));
    EXPECT_TRUE(DailyQuestsManager::DoneQuestIds().empty());

    // The fox quest is skipped with the bear one free again: the bear comes back.
    DailyQuestsManager::SetCurrentQuestIds({"kill_orcs", "win_fox", "spend_gold"});
    // The quest collected earlier can be drawn again, so having been done once doesn't bar its id.
    ASSERT_EQ(Quest("win_fox").TryReplace(), "win_bear");
    EXPECT_FALSE(Quest("win_bear").IsDone());  // a fresh record
    winWithBear();
    ASSERT_TRUE(Quest("win_bear").TryGetAward());
    EXPECT_FALSE(Holds(DailyQuestsManager::CurrentQuestIds(), "win_bear"));
    EXPECT_TRUE(DailyQuestsManager::DoneQuestIds().empty());
    // The two collections pay 100 together, and the refused third try below must leave that sum
    // unchanged.
    EXPECT_EQ(Manager().Gold(), goldBefore + 100);
    // Nothing left to collect: a third try pays nothing.
    EXPECT_FALSE(Quest("win_bear").TryGetAward());
    EXPECT_EQ(Manager().Gold(), goldBefore + 100);
}

// Everything a reset has to clear is first brought into being: saved records, a done list and a
// replacement mark. Otherwise the checks for missing keys would hold without a reset.
TEST_F(DailyQuestsManagerTest, AResetForgetsTheKeysAndRecordsAndTheNextStartDrawsThree) {
    StartManager();
    const std::vector<std::string> ids = DailyQuestsManager::CurrentQuestIds();
    // Asking for progress opens a record for each drawn quest, which gives SaveAllStatistics
    // something to write.
    for (const std::string& id : ids) (void)Quest(id).Progress();
    DailyStatisticsManager::SaveAllStatistics();
    ASSERT_TRUE(StoredPreferences::HasKey(std::string(DailyStatistics::DAILY_STATISTICS_KEY) + ids[0]));
    DailyQuestsManager::SetDoneQuestIds({ids[0]});
    ASSERT_EQ(TypeOf(ids[1]), QuestType::WinTheHero);
    // Replacing a quest is what stores the day of the last replacement.
    ASSERT_FALSE(Quest(ids[1]).TryReplace().empty());
    ASSERT_TRUE(StoredPreferences::HasKey(DailyQuestsManager::kLastReplaceQuestDayKey));

    DailyQuestsManager::Reset();

    for (const char* key : {DailyQuestsManager::kCurrentQuestsKey, DailyQuestsManager::kDoneQuestsKey,
                            DailyQuestsManager::kLastGetNewQuestDayKey, DailyQuestsManager::kLastReplaceQuestDayKey,
                            DailyQuestsManager::kFirstInitQuestListDoneKey}) {
        EXPECT_FALSE(StoredPreferences::HasKey(key)) << key;
    }
    // The ids were read before the replacement, so this also covers the quest that was no longer
    // in the list at the reset.
    for (const std::string& id : ids) {
        EXPECT_FALSE(StoredPreferences::HasKey(std::string(DailyStatistics::DAILY_STATISTICS_KEY) + id)) << id;
    }
    // The day is the same as at the first start, when a normal restart would draw nothing. Three
    // quests appear because the first-draw flag is gone too.
    RestartOn("2026-03-10");
    EXPECT_EQ(DailyQuestsManager::CurrentQuestIds().size(), 3u);
}

TEST_F(DailyQuestsManagerTest, TheDoneCheckReportsANewlyDoneQuestOnceToTheSocialNetworkOnly) {
    test::AnalyticsRecorders recorders;
    DailyQuestsManager::SetCurrentQuestIds({"kill_orcs", "win_bear", "spend_gold"});
    StoredPreferences::SetInt(DailyQuestsManager::kFirstInitQuestListDoneKey, 1);
    StoredPreferences::SetInt(DailyQuestsManager::kLastGetNewQuestDayKey, Mark("2026-03-10"));
    StartManager();
    (void)Quest("win_bear").Progress();
    DailyStatisticsManager::StatisticsPerDailyQuest("win_bear")
        .AddPlayedGame(Game(HeroType::Bear, GameResultEnum::Win));
    // The event is raised twice on purpose: the second pass finds the quest still done and must
    // not report it again.
    ActionExtension::SafeInvoke(DailyStatisticsManager::OnStatisticsChanged);
    ActionExtension::SafeInvoke(DailyStatisticsManager::OnStatisticsChanged);
    const auto events = recorders.social->Events("Daily quest done");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].properties["questId"], "win_bear");
    EXPECT_TRUE(recorders.analytics->Events("Daily quest done").empty());
}

TEST_F(DailyQuestsManagerTest, GoldChangesReachTheOpenRecordsAsGainedOrSpent) {
    StartManager();
    (void)Quest("spend_gold").Progress();
    // The credit comes first, so the debit of 30 is covered whatever the starting balance. The
    // reason for the debit carries a negative amount, while TryDebitGold takes a positive one.
    Manager().CreditGold(40, DailyQuestDoneReasonChange(Manager().Gold(), 40, "x"));
    ASSERT_TRUE(Manager().TryDebitGold(30, DailyQuestDoneReasonChange(Manager().Gold(), -30, "x")));
    const DailyStatistics& record = DailyStatisticsManager::StatisticsPerDailyQuest("spend_gold");
    EXPECT_EQ(record.GettedGold(), 40);
    EXPECT_EQ(record.SpentedGold(), 30);
    // The spending quest counts the 30 spent, neither the 40 gained nor the net change of 10.
    EXPECT_EQ(Quest("spend_gold").CurrentProgress(), 30);
}

}  // namespace
}  // namespace tarnvale
