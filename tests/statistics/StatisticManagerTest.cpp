/*
 * Checks the per-hero record of a level: kills, deaths, waves, gold, rune and time. Records come
 * into being when something is reported for a hero, while wallet changes are credited to
 * HeroManager's current hero. GameManager's start, pause and end decide which seconds count, both
 * for the records and for the level clock.
 */
#include "statistics/StatisticManager.h"

#include <gtest/gtest.h>

#include "foundation/flow/GameManager.h"
#include "foundation/flow/TimerManager.h"
#include "platform/engine/GameObject.h"
#include "profile/CheatsReasonChange.h"
#include "tests/profile/PlayersManagerTestSupport.h"
#include "tests/support/TestHero.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale {
namespace {

// A level: profile, timers, game, hero manager and the statistics.
class StatisticManagerTest : public test::PlayersManagerFixture {
protected:
    void SetUp() override {
        PlayersManagerFixture::SetUp();
        engine::GameObject::Create("Timers").AddComponent<TimerManager>();
        game_ = &engine::GameObject::Create("Game").AddComponent<GameManager>();
        engine::GameObject::Create("Heroes").AddComponent<HeroManager>();
        statistics_ = &engine::GameObject::Create("Statistics").AddComponent<StatisticManager>();
        Step();
    }

    // Makes the hero current, so later gold and rune changes go to it, but creates no record by
    // itself.
    Hero& SpawnHero() {
        Hero& hero = engine::GameObject::Create("Hero").AddComponent<test::TestHero>();
        HeroManager::SetCurrentHero(&hero);
        return hero;
    }
    // The arguments are evaluated before the call, so the reason carries the balance from before
    // the credit.
    void Credit(int amount) { Manager().CreditGold(amount, CheatsReasonChange(Manager().Gold(), amount, "test")); }

    GameManager& Game() { return *game_; }
    StatisticManager& Statistics() { return *statistics_; }

private:
    GameManager* game_ = nullptr;
    StatisticManager* statistics_ = nullptr;
};

// The first wave end finds no record and is lost. After the kill has made one, WaveEnded(2) gives
// 1, so the field counts ended waves and does not take over the wave number.
TEST_F(StatisticManagerTest, AWaveEndBeforeAnyRecordChangesNothing) {
    Statistics().WaveEnded(1);
    Hero& hero = SpawnHero();
    EXPECT_EQ(Statistics().GetStatistic(hero).waves, 0);
    Statistics().EnemyIsDead(hero);
    Statistics().WaveEnded(2);
    EXPECT_EQ(Statistics().GetStatistic(hero).waves, 1);
    EXPECT_EQ(Statistics().GetStatistic(hero).kills, 1);
}

// The record holds the net change since the hero became current, 100 - 40 = 60. The 30 credited
// earlier is in the wallet but belongs to no hero.
TEST_F(StatisticManagerTest, GoldCreditsAndDebitsGoToTheCurrentHeroAndAreSkippedWithoutOne) {
    Credit(30);  // no hero yet: no record is made
    Hero& hero = SpawnHero();
    EXPECT_EQ(Statistics().GetStatistic(hero).gold, 0);
    Credit(100);
    ASSERT_TRUE(Manager().TryDebitGold(40, CheatsReasonChange(Manager().Gold(), -40, "test")));
    Manager().CreditRune(5, CheatsReasonChange(Manager().Rune(), 5, "test"));
    const GameSessionStatistic record = Statistics().GetStatistic();
    EXPECT_EQ(record.gold, 60);
    EXPECT_EQ(record.rune, 5);
}

TEST_F(StatisticManagerTest, ReadingTheRecordCountsEverySecondOnceAndPausedTimeNotAtAll) {
    Hero& hero = SpawnHero();
    // Creates the record before the game starts, so there is one for the seconds to be added to.
    // The start clears the death but keeps the record.
    Statistics().HeroIsDead(hero);
    Game().StartGame();
    RunFor(2.0f);
    EXPECT_NEAR(Statistics().GetStatistic(hero).time, 2.0f, 0.05f);
    // A second read with no frame in between must give the same time, so a read may not add
    // seconds that were already added.
    EXPECT_NEAR(Statistics().GetStatistic(hero).time, 2.0f, 0.05f);
    Game().Pause();
    RunFor(3.0f);
    Game().Resume();
    RunFor(1.0f);
    Game().WinGame();
    RunFor(2.0f);
    const GameSessionStatistic record = Statistics().GetStatistic(hero);
    // 2 s before the pause + 1 s after it. The 3 paused seconds and the 2 s after the win are left
    // out.
    EXPECT_NEAR(record.time, 3.0f, 0.05f);
    EXPECT_EQ(record.deaths, 0);  // cleared at the game's start
}

// The extra 0.05 s lets the third tick fall inside the run. Starting at -1 tells a missing tick
// apart from a tick of 0.
TEST_F(StatisticManagerTest, TheLevelSecondsTickForTheHudUntilTheGameIsOver) {
    int last = -1;
    auto token = Statistics().OnUpdateGameSessionTime.Subscribe([&last](int seconds) { last = seconds; });
    Game().StartGame();
    RunFor(3.05f);
    EXPECT_EQ(last, 3);
    EXPECT_EQ(Statistics().GameSessionTime(), 3);
    Game().LoseGame();
    RunFor(2.0f);
    EXPECT_EQ(Statistics().GameSessionTime(), 3);
}

// The first read answers an empty record without storing it. Time then counts from the kill that
// creates the real one, giving 1 s and not the 2 s since the start.
TEST_F(StatisticManagerTest, AHeroWithoutARecordGetsAnEmptyOneThatIsNotKept) {
    Hero& hero = SpawnHero();
    Game().StartGame();
    RunFor(1.0f);
    EXPECT_EQ(Statistics().GetStatistic(hero).time, 0.0f);
    Statistics().EnemyIsDead(hero);
    RunFor(1.0f);
    EXPECT_NEAR(Statistics().GetStatistic(hero).time, 1.0f, 0.05f);
}

}  // namespace
}  // namespace tarnvale
