/*
 * Checks the per-game facts that star conditions are judged by: altar damage, time played, result,
 * items used and hero deaths. The fixture builds a small level in which GameManager starts, pauses
 * and ends games, and StarStatisticsManager follows through static events and direct calls.
 * StartGame opens the session, so what is reported before it is dropped. Most tests therefore
 * start a game first and then query the manager.
 */
#include "statistics/StarStatisticsManager.h"

#include <array>

#include <gtest/gtest.h>

#include "foundation/flow/GameManager.h"
#include "foundation/flow/TimerManager.h"
#include "platform/engine/GameObject.h"
#include "tests/profile/PlayersManagerTestSupport.h"
#include "tests/support/TestHero.h"
#include "units/Hero.h"
#include "units/HeroManager.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {
namespace {

class StarStatisticsManagerTest : public test::PlayersManagerFixture {
protected:
    // The manager objects come first, then the last selected hero in the profile and the selected
    // hero entry, both naming the crow. The closing Step runs one frame with all of this in place
    // before a test body begins.
    void SetUp() override {
        PlayersManagerFixture::SetUp();
        engine::GameObject::Create("Timers").AddComponent<TimerManager>();
        game_ = &engine::GameObject::Create("Game").AddComponent<GameManager>();
        stars_ = &engine::GameObject::Create("Stars").AddComponent<StarStatisticsManager>();
        hero_ = &engine::GameObject::Create("Hero").AddComponent<test::TestHero>();
        Manager().SetLastSelectHero(HeroType::Crow);
        // No stats template: the entry's class is the crow's own (Range).
        auto entry = std::make_shared<SelectHeroManager::HeroInfoContainer>();
        entry->heroType = HeroType::Crow;
        SelectHeroManager::SetSelectedHero(entry);
        Step();
    }

    GameManager& Game() { return *game_; }
    StarStatisticsManager& Stars() { return *stars_; }
    Hero& TheHero() { return *hero_; }

private:
    GameManager* game_ = nullptr;
    StarStatisticsManager* stars_ = nullptr;
    Hero* hero_ = nullptr;
};

// Half is inclusive: 60 of 100 is only damage, 50 of 100 sets the second flag, and 51 clears it
// again. The plain damage flag is not cleared by a better hit.
TEST_F(StarStatisticsManagerTest, AnAltarAtExactlyHalfHealthCountsAsHalfDamagedUntilAHigherHit) {
    Game().StartGame();
    EXPECT_FALSE(Stars().IsBaseDamaged());
    Stars().BaseHitted(60, 100);
    EXPECT_TRUE(Stars().IsBaseDamaged());
    EXPECT_FALSE(Stars().IsBaseDamagedMoreThanHalf());
    Stars().BaseHitted(50, 100);
    EXPECT_TRUE(Stars().IsBaseDamagedMoreThanHalf());
    Stars().BaseHitted(51, 100);  // healed in between: the flag follows the last hit
    EXPECT_FALSE(Stars().IsBaseDamagedMoreThanHalf());
    EXPECT_TRUE(Stars().IsBaseDamaged());
}

// With a maximum of 0 there is no share of health to work out, so the hit is logged and neither
// counted nor treated as damage.
TEST_F(StarStatisticsManagerTest, AnAltarWithoutMaximumHealthIsLoggedAndIgnored) {
    Game().StartGame();
    Stars().BaseHitted(0, 0);
    EXPECT_FALSE(Stars().IsBaseDamaged());
    EXPECT_TRUE(LogCapture().Contains("altar without maximum health"));
}

// 240 s + 59 s = 299 s, which is 4 whole minutes. Had the 90 paused seconds counted, it would be
// 389 s and 6 minutes. The last 1.5 s carry the time past 300 s and end the condition.
TEST_F(StarStatisticsManagerTest, FourMinutesFiftyNineOfPlayIsUnderFiveAndPausedTimeDoesNotCount) {
    Game().StartGame();
    RunFor(4.0f * 60.0f);
    Game().Pause();
    RunFor(90.0f);
    Game().Resume();
    RunFor(59.0f);
    EXPECT_EQ(Stars().CurrentGameSession()->minutesInGame, 4);
    EXPECT_TRUE(Stars().IsGamePassedLessThanFiveMinutes());
    RunFor(1.5f);
    EXPECT_FALSE(Stars().IsGamePassedLessThanFiveMinutes());
}

TEST_F(StarStatisticsManagerTest, TheResultIsKnownOnlyAtTheEndOfTheGame) {
    int changed = 0;
    // Subscribed before StartGame, so the single change expected below covers the start and the
    // loss together.
    auto token = StarStatisticsManager::OnStatisticsChanged.Subscribe([&changed] { ++changed; });
    Game().StartGame();
    // While the game runs there is no result, so even WinOrLose is refused and only Any matches.
    EXPECT_FALSE(Stars().IsGameResultEquals(GameResultEnum::WinOrLose));
    EXPECT_TRUE(Stars().IsGameResultEquals(GameResultEnum::Any));
    Game().LoseGame();
    EXPECT_TRUE(Stars().IsGameResultEquals(GameResultEnum::WinOrLose));
    EXPECT_FALSE(Stars().IsGameResultEquals(GameResultEnum::Win));
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(Stars().IsCharacterClassEquals(CharacterClassEnum::Range | CharacterClassEnum::Mage));
    EXPECT_TRUE(Stars().IsHeroTypeEquals(HeroType::Crow));
}

// Without a session the handlers have nothing to write to, and the getters answer 0. Starting a
// game must not bring the earlier calls back. The same kinds of call after the start do count,
// which shows that the zeros came from the missing session.
TEST_F(StarStatisticsManagerTest, BeforeTheFirstGameStartTheHandlersCountNothing) {
    Stars().ScrollUsed();
    Stars().BottleUsed();
    Stars().WireTrapUsed();
    Stars().BaseHitted(10, 100);
    HeroManager::OnHeroKilled.Raise(TheHero());
    EXPECT_FALSE(Stars().CurrentGameSession().has_value());
    EXPECT_EQ(Stars().ScrollUseTimes(), 0);
    EXPECT_EQ(Stars().DeathHeroTimes(), 0);
    Game().StartGame();
    EXPECT_EQ(Stars().ScrollUseTimes(), 0);
    EXPECT_FALSE(Stars().IsWireTrapUsed());
    EXPECT_FALSE(Stars().IsBaseDamaged());
    Stars().ScrollUsed();
    Stars().TowerTrapUsed();
    HeroManager::OnHeroKilled.Raise(TheHero());
    EXPECT_EQ(Stars().ScrollUseTimes(), 1);
    EXPECT_TRUE(Stars().IsTowerTrapUsed());
    EXPECT_EQ(Stars().DeathHeroTimes(), 1);
}

// The events are static and outlive the component, so a subscription left behind would call into a
// destroyed object.
TEST_F(StarStatisticsManagerTest, ADestroyedManagerHearsNoMoreEvents) {
    Game().StartGame();
    auto count = [] {
        return std::array<int, 4>{
            GameManager::OnStartGame.SubscriberCount(), GameManager::OnWinGameSession.SubscriberCount(),
            GameManager::OnLoseGameSession.SubscriberCount(), HeroManager::OnHeroKilled.SubscriberCount()};
    };
    // Other objects in the scene may listen to the same events, so the counts are compared with
    // their earlier values instead of with zero.
    const std::array<int, 4> before = count();
    engine::Destroy(&Stars().GetGameObject());
    // Destruction is completed by running a frame, so the counts are taken only after it.
    Step();
    const std::array<int, 4> after = count();
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i] - 1) << i;
}

}  // namespace
}  // namespace tarnvale
