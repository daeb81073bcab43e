/*
 * Covers what happens between a hero's death and its return: the countdown, the purchase with
 * runes, and the cases where neither goes ahead. HeroDeath starts a countdown and takes a
 * callback, and the tests count the calls of that callback while they run scene time forward. One
 * group uses waits authored in the settings; the other parses a small table and adds a game, a
 * price, the rune store and the dialog windows. The number of deaths so far selects the row, so
 * the order and number of deaths in a test decide both wait and cost.
 */
#include "levels/RespawnHeroManager.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureModeManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameModeManager.h"
#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "items/ShopsManager.h"
#include "items/StoreHeroRespawnPrice.h"
#include "items/StorePricesManager.h"
#include "platform/engine/GameObject.h"
#include "profile/CheatsReasonChange.h"
#include "tests/levels/DialogTestSupport.h"
#include "tests/profile/PlayersManagerTestSupport.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/StageRows.h"
#include "tests/support/TestHero.h"
#include "units/Hero.h"

namespace tarnvale::test {
namespace {

// The manager takes its table as raw bytes, so the text is copied into them. The braces choose the
// vector's range constructor, since the iterators cannot be byte elements themselves.
std::vector<std::uint8_t> RespawnTableBytes(std::string_view text) { return {text.begin(), text.end()}; }

class RespawnHeroManagerTest : public SceneFixture {};

// An expectedSeconds of 0 stands for a hero that comes back at once.
struct CountdownCase {
    std::string name;
    std::vector<float> respawnTimes;
    int deaths;  // the one under test is the last
    float expectedSeconds;
};

class RespawnCountdownTest : public SceneFixture, public ::testing::WithParamInterface<CountdownCase> {};

// The scene's own waits, where it authors them. The callback must not come
// before the row's time, and must come right after it.
TEST_P(RespawnCountdownTest, TheCountdownOfEachDeathUsesItsRowAndTheLastRepeats) {
    engine::GameObject::Create("Timers").AddComponent<TimerManager>();
    RespawnHeroManager::Settings settings;
    settings.respawnTimes = GetParam().respawnTimes;
    auto& manager = engine::GameObject::Create("Respawn").AddComponent<RespawnHeroManager>(settings);
    // Empty bytes leave the authored waits in force, which is what the expected seconds of the
    // cases rest on.
    manager.Init({}, "no table");
    Hero& hero = engine::GameObject::Create("Hero").AddComponent<TestHero>();
    int calls = 0;
    for (int i = 0; i < GetParam().deaths; ++i) {
        // Cleared for each death so that only the calls of the last one are counted. The counter
        // lives outside the loop because the callback holds a reference to it after the loop has
        // ended.
        calls = 0;
        manager.HeroDeath(hero, [&calls, &hero](Hero& revived) {
            EXPECT_EQ(&revived, &hero);
            ++calls;
        });
        // Twenty seconds outlast the longest wait in the cases, 9, so the next death does not
        // interrupt a running countdown. The last death is left running for the checks below.
        if (i + 1 < GetParam().deaths) RunFor(20);
    }
    EXPECT_EQ(manager.DeathTimes(), GetParam().deaths);
    // For a wait of 3 s this runs 2.9 s in silence, and the 0.2 s after it reach 3.1 s, where the
    // call must have come. A wait of 0 skips this half, as it would ask for a negative run.
    if (GetParam().expectedSeconds > 0.1f) {
        RunFor(GetParam().expectedSeconds - 0.1f);
        EXPECT_EQ(calls, 0);
    }
    RunFor(0.2f);
    EXPECT_EQ(calls, 1);
    // A further long run shows that the countdown does not call again.
    RunFor(20);
    EXPECT_EQ(calls, 1);
}

// In the case beyond the rows, waits of 3 and 6 s serve four deaths as 3, 6, 6, 6.
INSTANTIATE_TEST_SUITE_P(Deaths, RespawnCountdownTest,
                         ::testing::Values(CountdownCase{"FirstDeath", {3, 6, 9}, 1, 3},
                                           CountdownCase{"SecondDeath", {3, 6, 9}, 2, 6},
                                           CountdownCase{"BeyondTheRowsRepeatsTheLast", {3, 6}, 4, 6},
                                           CountdownCase{"NoRowsIsImmediate", {}, 1, 0}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(RespawnHeroManagerTest, ADeathDuringACountdownRestartsIt) {
    engine::GameObject::Create("Timers").AddComponent<TimerManager>();
    RespawnHeroManager::Settings settings;
    settings.respawnTimes = {4};
    auto& manager = engine::GameObject::Create("Respawn").AddComponent<RespawnHeroManager>(settings);
    Hero& hero = engine::GameObject::Create("Hero").AddComponent<TestHero>();
    std::vector<std::string> calls;
    manager.HeroDeath(hero, [&calls](Hero&) { calls.push_back("first"); });
    RunFor(3);
    manager.HeroDeath(hero, [&calls](Hero&) { calls.push_back("second"); });
    // Six seconds have passed in all. The first countdown would have ended at 4, but the second
    // has run only 3 of its 4, so neither callback may have come.
    RunFor(3);
    EXPECT_TRUE(calls.empty());
    // Takes the second countdown to 4.5 s. Only its callback is heard; the first was dropped, not
    // postponed.
    RunFor(1.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

// A level's respawn as the table sets it: rows (10 runes, 5 s), (20, 10),
// (40, 20), a respawn price, the rune store and the dialog windows.
class RespawnByTableTest : public PlayersManagerFixture {
protected:
    static constexpr std::string_view kTable = "runeCost,timeCost\n10,5\n20,10\n40,20\n";

    // Builds the level before the hero can die: the base fixture's players first, then timers,
    // game, price and shops, then the manager with its table. The game is started last, so the
    // tests begin in a running game.
    void SetUp() override {
        PlayersManagerFixture::SetUp();
        engine::GameObject& level = engine::GameObject::Create("Level");
        level.AddComponent<TimerManager>();
        game_ = &level.AddComponent<GameManager>();
        engine::GameObject& prices = engine::GameObject::Create("Prices");
        prices.AddComponent<StorePricesManager>();
        StoreHeroRespawnPrice::Settings price;
        // Must equal the priceId given to the manager below; with an id that matches no price, a
        // purchase is refused.
        price.id = "respawn";
        prices.AddComponent<StoreHeroRespawnPrice>(price);
        shops_ = &engine::GameObject::Create("Shops").AddComponent<ShopsManager>();
        rig_ = DialogRig::Make("");
        RespawnHeroManager::Settings settings;
        settings.priceId = "respawn";
        manager_ = &engine::GameObject::Create("Respawn").AddComponent<RespawnHeroManager>(settings);
        manager_->Init(RespawnTableBytes(kTable), "test rows");
        hero_ = &engine::GameObject::Create("Hero").AddComponent<TestHero>();
        game_->StartGame();
        Step();
    }

    // Counts in the fixture, so a test can read the total over several deaths or reset it.
    void Die() {
        manager_->HeroDeath(*hero_, [this](Hero&) { ++respawns_; });
    }
    // Debits the difference to leave exactly this many: from the 200 runes the tests start with,
    // KeepRunes(5) takes 195. The number asked for must therefore not exceed the balance.
    void KeepRunes(int runes) {
        PlayersManager& players = Manager();
        ASSERT_TRUE(players.TryDebitRune(players.Rune() - runes, CheatsReasonChange(players.Rune(), 0, "test")));
    }

    // The components belong to their game objects; these pointers only refer to them and are null
    // until SetUp has run.
    GameManager* game_ = nullptr;
    ShopsManager* shops_ = nullptr;
    DialogRig rig_;
    RespawnHeroManager* manager_ = nullptr;
    TestHero* hero_ = nullptr;
    int respawns_ = 0;
};

struct RowCase {
    std::string name;
    int deaths;
    float seconds;
    int runes;
};

class RespawnRowTest : public RespawnByTableTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RespawnRowTest, EachDeathWaitsOrCostsItsRowAndLaterDeathsTheLast) {
    // Plays the earlier deaths to their end. The 21 s exceed the longest row, 20 s, so each hero
    // is back before the next death.
    for (int i = 1; i < GetParam().deaths; ++i) {
        Die();
        RunFor(21);
    }
    Die();
    // Drops the respawns of the earlier deaths. The last one cannot be among them, as its shortest
    // wait is 5 s.
    respawns_ = 0;
    // Read after the death, because the cost belongs to the row of the current one: 20 runes at
    // the second.
    EXPECT_EQ(manager_->RespawnByRuneCost(), GetParam().runes);
    RunFor(GetParam().seconds - 0.1f);
    EXPECT_EQ(respawns_, 0);
    RunFor(0.2f);
    EXPECT_EQ(respawns_, 1);
}

// The fourth death has no row of its own and stays on the third: 20 s or 40 runes.
INSTANTIATE_TEST_SUITE_P(Rows, RespawnRowTest,
                         ::testing::Values(RowCase{"FirstDeath", 1, 5, 10}, RowCase{"SecondDeath", 2, 10, 20},
                                           RowCase{"FourthDeathTakesTheLastRow", 4, 20, 40}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(RespawnByTableTest, TheRemainingTimeCountsDownAndEndsAtZero) {
    std::vector<float> remaining;
    // Subscribed before the death so that the first value, close to the full 5 s, is heard.
    auto heard = manager_->OnRespawnRemainingTime.Subscribe([&remaining](float left) { remaining.push_back(left); });
    Die();
    RunFor(6);
    // Over 100 values in a 5 s countdown show a steady report, and the assert protects front() and
    // back() below.
    ASSERT_GT(remaining.size(), 100u);
    EXPECT_NEAR(remaining.front(), 5.0f, 0.05f);
    for (std::size_t i = 1; i < remaining.size(); ++i) EXPECT_LE(remaining[i], remaining[i - 1]);
    // Compared exactly: listeners must end on zero, not on a small remainder or a negative
    // overshoot.
    EXPECT_EQ(remaining.back(), 0.0f);
    EXPECT_EQ(respawns_, 1);
}

TEST_F(RespawnByTableTest, RunesBringTheHeroBackAtOnceAndCountTheRespawn) {
    Die();
    RunFor(1);
    manager_->RespawnByRune();
    EXPECT_EQ(respawns_, 1);
    // The first row costs 10 of the 200 runes.
    EXPECT_EQ(Manager().Rune(), 190);
    EXPECT_EQ(manager_->UseRespawnTimes(), 1);
    EXPECT_TRUE(LogCapture().Contains("RespawnByRune() the hero is bought back for 10 runes; 190 left"));
    // Seven seconds after the death the 5 s wait would be over, so a countdown that survived the
    // purchase would call a second time.
    RunFor(6);
    EXPECT_EQ(respawns_, 1) << "the countdown is over too";
}

TEST_F(RespawnByTableTest, TheRuneButtonDoesNothingWhileTheGameIsPaused) {
    Die();
    game_->Pause();
    manager_->RespawnByRune();
    EXPECT_EQ(respawns_, 0);
    EXPECT_EQ(Manager().Rune(), 200);
    RunFor(10);
    EXPECT_EQ(respawns_, 0) << "nor does the countdown run";
    game_->Resume();
    // The pause came right after the death, so the whole 5 s are still to run although 10 s have
    // passed.
    RunFor(5.1f);
    EXPECT_EQ(respawns_, 1);
}

TEST_F(RespawnByTableTest, AStageWithoutStarsRespawnsFreeAtOnce) {
    engine::GameObject& adventure = engine::GameObject::Create("Adventure");
    adventure.AddComponent<GameModeManager>();
    GameModeManager::SetCurrentMode(GameModeEnum::Adventure);
    adventure.AddComponent<AdventureModeManager>();
    AdventureModeManager::SetSelectedStage(test::MakeStage({.id = "1-1"}));
    Die();
    // The stage has no star yet: the hero returns with the balance untouched, and the use count
    // stays 0 because nothing was bought.
    manager_->RespawnByRune();
    EXPECT_EQ(respawns_, 1);
    EXPECT_EQ(Manager().Rune(), 200);
    EXPECT_EQ(manager_->UseRespawnTimes(), 0);
    EXPECT_TRUE(LogCapture().Contains("RespawnByRune() the hero comes back free"));
    // Has to be checked here, since the paid respawn below writes that very text to the same log.
    EXPECT_FALSE(LogCapture().Contains("bought back"));
    // Once the stage has a star, the respawn is paid.
    Manager().SetStarsForStage("1-1", {true, false, false});
    RunFor(1);
    Die();
    manager_->RespawnByRune();
    // The free respawn still counted as a death, so this second one costs the second row's 20
    // runes: 200 - 20 = 180.
    EXPECT_EQ(Manager().Rune(), 180);
    EXPECT_EQ(manager_->UseRespawnTimes(), 1);
    EXPECT_TRUE(LogCapture().Contains("the hero is bought back for 20 runes; 180 left"));
}

TEST_F(RespawnByTableTest, ShortOfRunesTheStoreIsOfferedAndTheCountdownGoesOn) {
    KeepRunes(5);
    std::vector<StoreType> opened;
    auto store = shops_->OnOpenStore.Subscribe([&opened](StoreType type) { opened.push_back(type); });
    Die();
    manager_->RespawnByRune();
    EXPECT_EQ(respawns_, 0);
    EXPECT_EQ(Manager().Rune(), 5);
    ASSERT_EQ(rig_.windows->Current(), rig_.notEnoughRune);
    // A second press while the notice is up waits behind it, as asked: 2 s.
    manager_->RespawnByRune();
    // The second request neither replaces the open window nor is dropped.
    ASSERT_EQ(rig_.windows->QueuedCount(), 1);
    const DialogInfo& queued = rig_.windows->Requests().front();
    EXPECT_EQ(queued.type, DialogWindowType::ShopNotEnoughRune);
    EXPECT_EQ(queued.showDuration, std::optional<float>(2.0f));
    EXPECT_TRUE(queued.sample.title.empty() && queued.sample.description.empty());
    RunFor(0.3f);
    DialogRig::PressOk(*rig_.notEnoughRune);
    EXPECT_EQ(opened, std::vector<StoreType>{StoreType::Rune});
    // With the 0.3 s before, this passes the 5 s wait counted from the death; neither the notice
    // nor the store held it up.
    RunFor(5);
    EXPECT_EQ(respawns_, 1) << "the countdown went on";
    // A return by countdown is not a respawn by runes.
    EXPECT_EQ(manager_->UseRespawnTimes(), 0);
}

TEST_F(RespawnByTableTest, TheGameEndingDuringACountdownLeavesTheHeroDead) {
    Die();
    RunFor(2);
    game_->LoseGame();
    RunFor(10);
    // Once the game is lost, runes cannot bring the hero back either, and none are taken.
    manager_->RespawnByRune();
    EXPECT_EQ(respawns_, 0);
    EXPECT_EQ(Manager().Rune(), 200);
}

TEST_F(RespawnByTableTest, AnUnknownPriceIsLoggedAndNeitherRespawnsNorDebits) {
    RespawnHeroManager::Settings settings;
    settings.priceId = "no_such_price";
    // Replaces the settings after the table was read, so only the price lookup can fail.
    manager_->Configure(settings);
    Die();
    manager_->RespawnByRune();
    EXPECT_EQ(respawns_, 0);
    EXPECT_EQ(Manager().Rune(), 200);
    EXPECT_TRUE(LogCapture().Contains("no hero-respawn price no_such_price in the store"));
    // An unknown price is not a shortage of runes, so the store notice must not appear.
    EXPECT_FALSE(rig_.windows->IsShow());
}

TEST_F(RespawnByTableTest, AnEmptyTableIsLoggedAndTheHeroComesBackFreeOnTheNextFrame) {
    // A second Init replaces the rows from SetUp; a header alone leaves none, and no waits are
    // authored to take their place.
    manager_->Init(RespawnTableBytes("runeCost,timeCost\n"), "empty rows");
    EXPECT_TRUE(LogCapture().Contains("empty rows holds no respawn row"));
    Die();
    // Even with no wait the callback does not run inside HeroDeath, so a caller can finish its own
    // work first.
    EXPECT_EQ(respawns_, 0);
    Step(2);
    EXPECT_EQ(respawns_, 1);
    EXPECT_EQ(Manager().Rune(), 200);
}

TEST_F(RespawnByTableTest, ARowThatDoesNotParseIsLoggedAndLeftOut) {
    manager_->Init(RespawnTableBytes("runeCost,timeCost\n10,5\nten,10\n40,x\n30,7\n"), "bad rows");
    // Rows are counted with the header as row 1, so "ten,10" is row 3 and "40,x" is row 4.
    EXPECT_TRUE(LogCapture().Contains("bad rows row 3 is not two whole numbers"));
    EXPECT_TRUE(LogCapture().Contains("bad rows row 4 is not two whole numbers"));
    ASSERT_EQ(manager_->RespawnCostSettings().size(), 2u);
    // The good rows close up in order: 10,5 stays at index 0 and 30,7 moves to index 1.
    EXPECT_EQ(manager_->RespawnCostSettings()[1].runeCost, 30);
    EXPECT_EQ(manager_->RespawnCostSettings()[1].timeCost, 7);
}

}  // namespace
}  // namespace tarnvale::test
