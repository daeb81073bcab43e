/*
 * Feeds finished games into a daily quest's statistics record and reads back its current progress,
 * target, bar fraction, done state and award. A test fills a condition's settings, wraps the
 * condition in a quest with AddQuest, opens the record through Record and then adds games one by
 * one. Conditions can be chained through nextCondition, so several tests check how the numbers of
 * two linked conditions combine. The award tests go on from a done quest to the profile's gold and
 * the recorded analytics events.
 */
#include "adventure/DailyQuestConditions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "profile/DailyQuestDoneReasonChange.h"
#include "tests/adventure/DailyQuestsTestSupport.h"
#include "tests/support/RecordingAnalytics.h"

namespace tarnvale {
namespace {

class DailyQuestConditionsTest : public test::DailyQuestsFixture {
protected:
    // The base fixture is set up first. The day is then pinned, so nothing here depends on the
    // date of the run.
    void SetUp() override {
        DailyQuestsFixture::SetUp();
        SetDay("2026-03-10");
        catalogue_ = &engine::GameObject::Create("Catalogue");
    }

    // The quest's record, opened before the games it is to count.
    static DailyStatistics& Record(const DailyQuest& quest) {
        (void)quest.Progress();
        // The record is looked up by quest id, so repeated calls for one quest keep adding to the
        // same counts.
        return DailyStatisticsManager::StatisticsPerDailyQuest(quest.Id());
    }
};

// One fox win and one lost bear game give 1 of 2 wins and 2 of 3 games. Currents and targets are
// summed, 1 + 2 = 3 and 2 + 3 = 5, but the bar is the mean of the two fractions, about 0.583, and
// not 3 / 5 = 0.6.
TEST_F(DailyQuestConditionsTest, AFoxWinChainedToThreeGamesAddsCurrentsTargetsAndMeansTheFractions) {
    PlayGameDailyCondition::Settings games;
    games.count = 3;
    // The tail of the chain is created first, because the fox settings need a reference to it.
    PlayGameDailyCondition& then = AddCondition<PlayGameDailyCondition>("Then", games);
    WinHeroDailyCondition::Settings fox;
    fox.heroType = HeroType::Fox;
    fox.needWinTimes = 2;
    fox.nextCondition = engine::Ref<DailyQuestConditionBase>(&then);
    DailyQuest& quest = AddQuest("win_fox", QuestType::WinTheHero, AddCondition<WinHeroDailyCondition>("Fox", fox));

    DailyStatistics& record = Record(quest);
    record.AddPlayedGame(Game(HeroType::Fox, GameResultEnum::Win));
    // A lost game with another hero moves the games condition and leaves the fox wins at 1.
    record.AddPlayedGame(Game(HeroType::Bear, GameResultEnum::Lose));

    EXPECT_EQ(quest.CurrentProgress(), 3);
    EXPECT_EQ(quest.TargetProgress(), 5);
    EXPECT_FLOAT_EQ(quest.Progress(), (1.0f / 2.0f + 2.0f / 3.0f) / 2.0f);
    EXPECT_FALSE(quest.IsDone());
    // The second fox win brings the chain to 2 of 2 wins and 3 of 3 games, and the quest is done
    // once both are met.
    record.AddPlayedGame(Game(HeroType::Fox, GameResultEnum::Win));
    EXPECT_TRUE(quest.IsDone());
    // The win count is capped at what the condition asks for.
    record.AddPlayedGame(Game(HeroType::Fox, GameResultEnum::Win));
    // The fourth game is the third fox win. Wins stay at 2 while the games condition goes past its
    // target to 4, so the current of 6 exceeds the target of 5.
    EXPECT_EQ(quest.CurrentProgress(), 2 + 4);
}

// The enemy kind is left unset. Two kills of different kinds would more than cover a target of 1
// if an unset kind matched everything, so the zero shows that neither was counted.
TEST_F(DailyQuestConditionsTest, AKillConditionWithoutAnEnemyKindIsNeverDoneAndShowsNothing) {
    KillEnemiesDailyCondition::Settings settings;
    settings.killTimes = 1;
    DailyQuest& quest =
        AddQuest("kill", QuestType::KillEnemies, AddCondition<KillEnemiesDailyCondition>("Kill", settings));
    GameSessionStatistics game = Game(HeroType::Fox, GameResultEnum::Win);
    game.EnemyKill("Orc");
    game.EnemyKill("Wolf");
    Record(quest).AddPlayedGame(game);
    EXPECT_FALSE(quest.IsDone());
    EXPECT_EQ(quest.CurrentProgress(), 0);
    EXPECT_FLOAT_EQ(quest.Progress(), 0.0f);
}

// One row of the star filter: the stars asked for, the stars the game was played with, and the
// progress expected after one win and one loss.
struct StarsCase {
    const char* name;
    StarEnum needStars;
    int stars;
    int counted;
};

class DailyQuestStarsTest : public DailyQuestConditionsTest, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(DailyQuestStarsTest, ASeriesCountsOnlyWinsWithTheStarsAskedFor) {
    SeriesEpisodesDailyCondition::Settings settings;
    settings.count = 2;
    settings.needStars = GetParam().needStars;
    DailyQuest& quest =
        AddQuest("series", QuestType::Other, AddCondition<SeriesEpisodesDailyCondition>("Series", settings));
    DailyStatistics& record = Record(quest);
    record.AddPlayedGame(Game(HeroType::Fox, GameResultEnum::Win, GetParam().stars));
    // The loss carries the same stars as the win, so a condition that looked at stars alone would
    // count 2 for a matching row instead of 1.
    record.AddPlayedGame(Game(HeroType::Fox, GameResultEnum::Lose, GetParam().stars));
    EXPECT_EQ(quest.CurrentProgress(), GetParam().counted);
}

// Two and One match exactly, while TwoOrMore also accepts three stars. Hence three stars count 0
// for Two and 1 for TwoOrMore.
INSTANTIATE_TEST_SUITE_P(Stars, DailyQuestStarsTest,
                         ::testing::Values(StarsCase{"TwoSkipsThree", StarEnum::Two, 3, 0},
                                           StarsCase{"TwoOrMoreCountsThree", StarEnum::TwoOrMore, 3, 1},
                                           StarsCase{"TwoCountsTwo", StarEnum::Two, 2, 1},
                                           StarsCase{"OneSkipsTwo", StarEnum::One, 2, 0}),
                         [](const ::testing::TestParamInfo<StarsCase>& tested) {
                             // The row's name becomes part of the test's name, so it must be
                             // unique and hold no spaces or punctuation.
                             return std::string(tested.param.name);
                         });

// The count stays at its default, which one win without a death meets. The first win is therefore
// rejected for the death alone.
TEST_F(DailyQuestConditionsTest, ASeriesWithoutDeathsSkipsAWinInWhichTheHeroDied) {
    SeriesEpisodesDailyCondition::Settings settings;
    settings.dontDie = true;
    DailyQuest& quest =
        AddQuest("series", QuestType::Other, AddCondition<SeriesEpisodesDailyCondition>("Series", settings));
    GameSessionStatistics died = Game(HeroType::Fox, GameResultEnum::Win);
    died.AddHeroDeath();
    Record(quest).AddPlayedGame(died);
    EXPECT_FALSE(quest.IsDone());
    Record(quest).AddPlayedGame(Game(HeroType::Fox, GameResultEnum::Win));
    EXPECT_TRUE(quest.IsDone());
}

TEST_F(DailyQuestConditionsTest, AGoldAwardIsCreditedWithTheQuestReasonAndReported) {
    test::AnalyticsRecorders recorders;
    WinHeroDailyCondition::Settings bear;
    // The number of wins is left at its default, which a single bear win meets.
    bear.heroType = HeroType::Bear;
    DailyQuest& quest = AddQuest("win_bear", QuestType::WinTheHero, AddCondition<WinHeroDailyCondition>("Bear", bear),
                                 PriceTypeEnum::Gold, 1500);
    const int before = Manager().Gold();
    // An award asked for before the quest is done is refused and leaves the gold untouched.
    EXPECT_FALSE(quest.TryGetAward());
    EXPECT_EQ(Manager().Gold(), before);

    Record(quest).AddPlayedGame(Game(HeroType::Bear, GameResultEnum::Win));
    ASSERT_TRUE(quest.TryGetAward());
    EXPECT_EQ(Manager().Gold(), before + 1500);
    PlayersManager::SaveProfile();
    // The stored reason holds its type, the gold before the credit, the amount and the quest id. A
    // balance of 200 would give DailyQuestDoneReasonChange,200,1500,win_bear.
    EXPECT_EQ(OnDisk(Device()).GetString("goldReasons").value_or(""),
              "DailyQuestDoneReasonChange," + std::to_string(before) + ",1500,win_bear");
    const auto events = recorders.analytics->Events("Daily quest get award");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].properties["awardType"], "Gold");
    EXPECT_EQ(events[0].properties["award"], 1500);
    EXPECT_EQ(recorders.social->Events("Daily quest get award").size(), 1u);
    // Collected: the record starts again, so the quest is not done twice.
    EXPECT_FALSE(quest.IsDone());
}

TEST_F(DailyQuestConditionsTest, ARealAwardIsReportedAndCreditsNothing) {
    test::AnalyticsRecorders recorders;
    UseAbilityDailyCondition::Settings settings;
    // A target of 0 makes the quest done without any game, so the award can be collected at once.
    settings.useAbilityTimes = 0;
    DailyQuest& quest = AddQuest("real", QuestType::Other, AddCondition<UseAbilityDailyCondition>("A", settings),
                                 PriceTypeEnum::Real, 5);
    const int gold = Manager().Gold();
    const int rune = Manager().Rune();
    ASSERT_TRUE(quest.TryGetAward());
    EXPECT_EQ(Manager().Gold(), gold);
    EXPECT_EQ(Manager().Rune(), rune);
    ASSERT_EQ(recorders.analytics->Events("Daily quest get award").size(), 1u);
    EXPECT_EQ(recorders.analytics->Events("Daily quest get award")[0].properties["awardType"], "Real");
}

// Dividing by a zero target would give no usable fraction, so the bar is expected to read 1. The
// log entry is already there once the quest has been added.
TEST_F(DailyQuestConditionsTest, ATargetOfZeroCountsAsReachedWithAFullBarAndIsLogged) {
    UseAbilityDailyCondition::Settings settings;
    settings.useAbilityTimes = 0;
    DailyQuest& quest = AddQuest("zero", QuestType::Other, AddCondition<UseAbilityDailyCondition>("Zero", settings));
    EXPECT_TRUE(LogCapture().Contains("zero has a condition target of 0"));
    EXPECT_TRUE(quest.IsDone());
    EXPECT_FLOAT_EQ(quest.Progress(), 1.0f);
}

// Both targets are 0, which would count as reached in a plain chain, so the quest is not done
// because of the loop itself. Its target and bar read 0 as well.
TEST_F(DailyQuestConditionsTest, AChainThatComesBackOnItselfIsLoggedAndNeverDone) {
    UseAbilityDailyCondition::Settings settings;
    settings.useAbilityTimes = 0;
    UseAbilityDailyCondition& first = AddCondition<UseAbilityDailyCondition>("First", settings);
    UseAbilityDailyCondition::Settings looping = settings;
    looping.nextCondition = engine::Ref<DailyQuestConditionBase>(&first);
    UseAbilityDailyCondition& second = AddCondition<UseAbilityDailyCondition>("Second", looping);
    settings.nextCondition = engine::Ref<DailyQuestConditionBase>(&second);
    // The loop can't be built in one pass, since a condition must exist before another can refer
    // to it. First is created without a successor, Second points to it, and First is then
    // configured again to point back.
    first.Configure(settings);
    DailyQuest& quest = AddQuest("loop", QuestType::Other, first);
    EXPECT_TRUE(LogCapture().Contains("loop has a condition chain that comes back on itself"));
    EXPECT_FALSE(quest.IsDone());
    EXPECT_EQ(quest.TargetProgress(), 0);
    EXPECT_FLOAT_EQ(quest.Progress(), 0.0f);
}

// Unlike the fox chain above, the pair condition adds the next condition's current to its own wins
// before the cap of 3 is applied.
TEST_F(DailyQuestConditionsTest, PairWinsCountBothHeroesAndTheNextCurrentInsideTheCap) {
    WinHeroDailyCondition::Settings next;
    next.heroType = HeroType::Crow;
    next.needWinTimes = 5;
    WinHeroDailyCondition& crow = AddCondition<WinHeroDailyCondition>("Crow", next);
    WinAnyHeroFromPairDailyCondition::Settings pair;
    pair.firstHeroType = HeroType::Fox;
    pair.secondHeroType = HeroType::Bear;
    pair.needWinTimes = 3;
    pair.nextCondition = engine::Ref<DailyQuestConditionBase>(&crow);
    DailyQuest& quest =
        AddQuest("pair", QuestType::WinTheHero, AddCondition<WinAnyHeroFromPairDailyCondition>("Pair", pair));
    DailyStatistics& record = Record(quest);
    record.AddPlayedGame(Game(HeroType::Fox, GameResultEnum::Win));
    record.AddPlayedGame(Game(HeroType::Crow, GameResultEnum::Win));
    EXPECT_EQ(quest.CurrentProgress(), 2);  // min(3, 1 + 1)
    record.AddPlayedGame(Game(HeroType::Bear, GameResultEnum::Win));
    record.AddPlayedGame(Game(HeroType::Crow, GameResultEnum::Win));
    EXPECT_EQ(quest.CurrentProgress(), 3);  // min(3, 2 + 2)
    // The targets are summed without a cap, 3 + 5, so the current stays at 3 while the target
    // shows 8.
    EXPECT_EQ(quest.TargetProgress(), 8);
}

}  // namespace
}  // namespace tarnvale
