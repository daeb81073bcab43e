/*
 * Plays games through GameManager's public calls and compares three results: the order of its
 * static events, the per-mode counters in the profile, and the analytics recorded on two channels.
 * State, result and events belong to the class, so they are read statically while the calls go
 * through the fixture's instance. The mode set before a game decides which counters move. Tests
 * that check event order start recording late or clear the log, so that just the step under test
 * is in it.
 */
#include "foundation/flow/GameManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureModeManager.h"
#include "foundation/flow/GameModeManager.h"
#include "levels/RespawnHeroManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "profile/PlayersManager.h"
#include "social/AnalyticsManager.h"
#include "tests/profile/PlayersManagerTestSupport.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/StageRows.h"
#include "tests/support/TestHero.h"
#include "units/HeroManager.h"

namespace tarnvale::test {
namespace {

using Json = nlohmann::ordered_json;

// A level scene: profile, mode and game managers, analytics recorded.
class GameManagerTest : public PlayersManagerFixture {
protected:
    // The profile comes first, then the mode manager, then the game manager. The recorders are
    // made last but before the test body, so everything sent from StartGame onwards is caught.
    void SetUp() override {
        PlayersManagerFixture::SetUp();
        engine::GameObject::Create("Mode").AddComponent<GameModeManager>();
        game_ = &engine::GameObject::Create("Game").AddComponent<GameManager>();
        recorders_.emplace();
    }

    GameManager& Game() { return *game_; }
    RecordingAnalytics& Analytics() { return *recorders_->analytics; }
    RecordingAnalytics& Social() { return *recorders_->social; }

    // Every event of the game manager, by name, in the order raised.
    std::vector<engine::Subscription> RecordEvents(std::vector<std::string>& log) {
        // The handlers write into the caller's log, so the log must outlive the returned tokens.
        // The tests declare the log first, which makes it the last of the two to be destroyed.
        std::vector<engine::Subscription> tokens;
        auto add = [&](engine::StaticEvent<void()>& event, const char* name) {
            // The name is captured by value because it is a parameter of this lambda and is gone
            // once the call returns.
            tokens.push_back(event.Subscribe([&log, name] { log.emplace_back(name); }));
        };
        add(GameManager::OnStateChange, "StateChange");
        add(GameManager::OnStartGame, "StartGame");
        add(GameManager::OnSpawnHero, "SpawnHero");
        add(GameManager::OnWinGameSession, "Win");
        add(GameManager::OnLeaveGameSession, "Leave");
        add(GameManager::OnLoseGameSession, "Lose");
        add(GameManager::OnRestartGame, "Restart");
        add(GameManager::OnGameOver, "GameOver");
        add(GameManager::OnPauseGame, "Pause");
        add(GameManager::OnResumeGame, "Resume");
        add(GameManager::OnOpenMenu, "OpenMenu");
        return tokens;
    }

    // Sets up a single stage, E1_S2_N, with its table placed before the manager is created. The
    // given stars belong to the current reward and are separate from the stars stored in the
    // profile.
    AdventureModeManager& AddAdventure(std::vector<bool> rewardStars) {
        test::PlaceStageTable(DataDir(), {{.id = "E1_S2_N", .episode = "1", .stage = "2", .level = "Level_002"}});
        auto& adventure = engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
        adventure.CurrentReward().stars = std::move(rewardStars);
        return adventure;
    }

private:
    GameManager* game_ = nullptr;
    // Empty until SetUp fills it, so Analytics() and Social() must not be called earlier.
    std::optional<AnalyticsRecorders> recorders_;
};

TEST_F(GameManagerTest, WinSetsTheResultCountsTheModeRaisesTheEventsThenSendsGameOver) {
    GameModeManager::SetCurrentMode(GameModeEnum::Adventure);
    AddAdventure({true, false, true});
    // The stored stars are the exact opposite of the reward's, so the check on gettedStarsCount
    // proves that the event reports the reward.
    Manager().SetStarsForStage("E1_S2_N", {false, true, false});
    Game().StartGame();
    // Two and a half seconds, so that the hero's time of 2 shows the fraction is cut off and not
    // rounded up to 3.
    RunFor(2.5f);

    std::vector<std::string> order;
    bool resultBeforeEvent = false;
    // The starting values are ones no correct run can give, so a handler that was never called
    // fails the checks below.
    int winsAtEvent = -1;
    int heroTimeAtGameOver = -1;
    int profileUpdatesAtGameOver = -1;
    std::size_t gameOversBeforeEnd = 99;
    // Samples the state while the event is being raised; after WinGame returns, nothing would tell
    // whether the result and the counter were set before or after it.
    engine::Subscription onWin = GameManager::OnWinGameSession.Subscribe([&] {
        order.emplace_back("Win");
        resultBeforeEvent = GameManager::ResultGame() == GameResultEnum::Win && GameManager::IsGameOver();
        winsAtEvent = Manager().AdventureModeGamesWinned();
    });
    engine::Subscription onOver = GameManager::OnGameOver.Subscribe([&] {
        order.emplace_back("GameOver");
        heroTimeAtGameOver = AnalyticsManager::HeroGameTime(HeroType::Lion);
        profileUpdatesAtGameOver = Analytics().ProfileUpdates();
        gameOversBeforeEnd = Analytics().Events("Game over").size();
    });

    Game().WinGame();

    EXPECT_EQ(order, (std::vector<std::string>{"Win", "GameOver"}));
    EXPECT_TRUE(resultBeforeEvent);
    EXPECT_EQ(winsAtEvent, 1);
    EXPECT_EQ(Manager().AdventureModeGamesPlayed(), 1);
    EXPECT_EQ(heroTimeAtGameOver, 2) << "whole seconds since the level loaded, cut down";
    EXPECT_EQ(profileUpdatesAtGameOver, 1);
    EXPECT_EQ(gameOversBeforeEnd, 0u) << "\"Game over\" goes out after OnGameOver";

    const auto sent = Analytics().Events("Game over");
    ASSERT_EQ(sent.size(), 1u);
    // The JSON type keeps the order of insertion, so this compares the order of the fields as well
    // as their names.
    EXPECT_EQ(RecordingAnalytics::Keys(sent[0].properties),
              (std::vector<std::string>{"mode", "result", "hero", "heroLevel", "spendGold", "spendRune",
                                        "useRespawnTimes", "deadHeroTimes", "useBottleTimes", "useScrollTimes",
                                        "location", "gettedStarsCount"}));
    const Json& p = sent[0].properties;
    EXPECT_EQ(p["mode"], "Adventure");
    EXPECT_EQ(p["result"], "Win");
    EXPECT_EQ(p["hero"], "Lion");
    EXPECT_EQ(p["heroLevel"], 1);
    EXPECT_EQ(p["location"], "E1_S2_N");
    EXPECT_EQ(p["gettedStarsCount"], Json::array({true, false, true}));
    EXPECT_EQ(Social().Events("Game over").size(), 1u) << "both channels";
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Game) << "ending a game leaves the state alone";
}

TEST_F(GameManagerTest, StartLocationCarriesTheStageAndItsStoredStars) {
    GameModeManager::SetCurrentMode(GameModeEnum::Adventure);
    AddAdventure({});
    // Stored before StartGame, which sends the event at once; currentStarsCount is read from the
    // profile and the empty reward plays no part.
    Manager().SetStarsForStage("E1_S2_N", {true, true, false});

    Game().StartGame();

    const auto sent = Analytics().Events("Start location");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(RecordingAnalytics::Keys(sent[0].properties),
              (std::vector<std::string>{"mode", "hero", "heroLevel", "location", "currentStarsCount"}));
    EXPECT_EQ(sent[0].properties["currentStarsCount"], Json::array({true, true, false}));
}

TEST_F(GameManagerTest, RestartFromPauseCountsALossAndSendsRestartWithoutStars) {
    GameModeManager::SetCurrentMode(GameModeEnum::Adventure);
    // The reward has all its stars, so their absence from the event below comes from the restart
    // and not from a lack of stars.
    AddAdventure({true, true, true});
    Game().StartGame();
    Game().Pause();
    std::vector<std::string> log;
    const auto tokens = RecordEvents(log);

    Game().Restart();

    // The running game is closed first, with Leave and GameOver; only then does the state go from
    // Pause back to Game and the restart is announced.
    EXPECT_EQ(log, (std::vector<std::string>{"Leave", "GameOver", "StateChange", "Restart"}));
    EXPECT_EQ(GameManager::ResultGame(), GameResultEnum::Leave);
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Game);
    EXPECT_EQ(Manager().AdventureModeGamesLosses(), 1);
    EXPECT_EQ(Manager().AdventureModeGamesPlayed(), 1);
    const auto sent = Analytics().Events("Game over");
    ASSERT_EQ(sent.size(), 1u);
    // The event names the way out more closely than ResultGame, which says Leave here; giving up
    // is sent as "GiveUp" instead.
    EXPECT_EQ(sent[0].properties["result"], "Restart");
    EXPECT_FALSE(sent[0].properties.contains("gettedStarsCount"));
    EXPECT_TRUE(sent[0].properties.contains("location"));
}

// After a win or a loss the game was already reported: leaving it afterwards
// neither counts it again nor sends a second "Game over".
struct LeaveAfterEnd {
    const char* name;
    bool won;
    bool restart;
};

// GameManagerTest is already a test class, so the parameter is added through WithParamInterface;
// TestWithParam would bring in a second test base.
class GameManagerLeaveAfterEndTest : public GameManagerTest, public ::testing::WithParamInterface<LeaveAfterEnd> {};

TEST_P(GameManagerLeaveAfterEndTest, SendsOneGameOverPerGame) {
    const LeaveAfterEnd c = GetParam();
    GameModeManager::SetCurrentMode(GameModeEnum::Cooperative);
    Game().StartGame();
    if (c.won) {
        Game().WinGame();
    } else {
        Game().LoseGame();
    }
    // Recording begins after the game has ended, so its own Win or Lose and GameOver are not in
    // the log.
    std::vector<std::string> log;
    const auto tokens = RecordEvents(log);

    if (c.restart) {
        Game().Restart();
    } else {
        Game().GiveUp();
    }

    const auto sent = Analytics().Events("Game over");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].properties["result"], c.won ? "Win" : "Lose");
    EXPECT_EQ(Manager().CooperativeModeGamesPlayed(), 1);
    EXPECT_EQ(GameManager::ResultGame(), c.won ? GameResultEnum::Win : GameResultEnum::Lose);
    // Neither list has Leave or GameOver, as the game is already over. Ending a game leaves the
    // state at Game, so a restart changes no state, while giving up moves to the menu and raises
    // StateChange first.
    const std::vector<std::string> expected =
        c.restart ? std::vector<std::string>{"Restart"} : std::vector<std::string>{"StateChange", "OpenMenu"};
    EXPECT_EQ(log, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, GameManagerLeaveAfterEndTest,
    ::testing::Values(LeaveAfterEnd{"GiveUpAfterWin", true, false}, LeaveAfterEnd{"GiveUpAfterLoss", false, false},
                      LeaveAfterEnd{"RestartAfterWin", true, true}, LeaveAfterEnd{"RestartAfterLoss", false, true}),
    [](const ::testing::TestParamInfo<LeaveAfterEnd>& param) { return std::string(param.param.name); });

TEST_F(GameManagerTest, GiveUpOfARunningGameCountsALossAndGoesToTheMenu) {
    GameModeManager::SetCurrentMode(GameModeEnum::Multiplayer);
    Game().StartGame();
    std::vector<std::string> log;
    const auto tokens = RecordEvents(log);

    Game().GiveUp();

    EXPECT_EQ(log, (std::vector<std::string>{"Leave", "GameOver", "StateChange", "OpenMenu"}));
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Menu);
    EXPECT_EQ(GameManager::PreviousState(), GameStateEnum::Game);
    // Giving up counts as a loss in the profile although the event raised is Leave, not Lose.
    EXPECT_EQ(Manager().MultiplayerModeGamesLosses(), 1);
    const auto sent = Analytics().Events("Game over");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].properties["result"], "GiveUp");
}

TEST_F(GameManagerTest, WinWithoutAnAdventureManagerCarriesNoLocationNorStars) {
    GameModeManager::SetCurrentMode(GameModeEnum::Multiplayer);
    Game().StartGame();
    Game().WinGame();

    const auto sent = Analytics().Events("Game over");
    ASSERT_EQ(sent.size(), 1u);
    // The keys are left out altogether, not sent as empty values.
    EXPECT_FALSE(sent[0].properties.contains("location"));
    EXPECT_FALSE(sent[0].properties.contains("gettedStarsCount"));
    EXPECT_EQ(sent[0].properties["mode"], "Multiplayer");
    EXPECT_EQ(Manager().MultiplayerModeGamesWinned(), 1);
}

TEST_F(GameManagerTest, HeroCountsComeFromTheHeroAndTheRespawnManager) {
    // The first game runs without a hero manager or a respawn manager, so all four counts have to
    // fall back to 0.
    Game().StartGame();
    Game().LoseGame();
    const Json withoutHero = Analytics().Events("Game over").at(0).properties;

    engine::GameObject::Create("Heroes").AddComponent<HeroManager>();
    Hero& hero = engine::GameObject::Create("Lion").AddComponent<test::TestHero>();
    HeroManager::SetCurrentHero(&hero);
    // The counts are made before the second StartGame and still reach its event, so starting a
    // game must not clear them.
    hero.CountDeath();
    hero.CountDeath();
    hero.CountBottleUsed();
    hero.CountScrollUsed();
    hero.CountScrollUsed();
    hero.CountScrollUsed();
    engine::GameObject::Create("Respawn").AddComponent<RespawnHeroManager>().CountRespawnUsed();
    Game().StartGame();
    Game().LoseGame();
    // Both games were sent to the same recorder, so the second one is at index 1.
    const Json withHero = Analytics().Events("Game over").at(1).properties;

    for (const char* key : {"useRespawnTimes", "deadHeroTimes", "useBottleTimes", "useScrollTimes"}) {
        EXPECT_EQ(withoutHero[key], 0) << key;
    }
    EXPECT_EQ(withHero["useRespawnTimes"], 1);
    EXPECT_EQ(withHero["deadHeroTimes"], 2);
    EXPECT_EQ(withHero["useBottleTimes"], 1);
    EXPECT_EQ(withHero["useScrollTimes"], 3);
}

TEST_F(GameManagerTest, PauseAndResumeRaiseOnlyOnRealChanges) {
    Game().StartGame();
    std::vector<std::string> log;
    const auto tokens = RecordEvents(log);

    Game().Pause();
    Game().Pause();
    Game().Resume();
    Game().Resume();

    // The second Pause and the second Resume leave no trace, and each StateChange comes before the
    // event that names the change.
    EXPECT_EQ(log, (std::vector<std::string>{"StateChange", "Pause", "StateChange", "Resume"}));
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Game);
    // Still Pause after the repeated Resume: a call that changes nothing must not overwrite the
    // previous state with Game.
    EXPECT_EQ(GameManager::PreviousState(), GameStateEnum::Pause);
}

TEST_F(GameManagerTest, StartGameClearsTheResultAndRaisesStateChangeOnlyWhenItChanges) {
    std::vector<std::string> log;
    const auto tokens = RecordEvents(log);
    Game().StartGame();
    Game().LoseGame();
    // The first start did change the state, and its events are dropped here. The loss leaves the
    // state at Game, so the next start has nothing to change.
    log.clear();

    Game().StartGame();

    EXPECT_FALSE(GameManager::IsGameOver());
    EXPECT_EQ(log, (std::vector<std::string>{"StartGame"})) << "already in Game: no state change";
}

TEST_F(GameManagerTest, DestroyingTheManagerEmptiesEveryEvent) {
    std::vector<std::string> log;
    const auto tokens = RecordEvents(log);
    // The object is gone as soon as this returns, so Game() must not be used from here on; the
    // checks below use static members only. The tokens are still held, so it is the manager that
    // empties the events.
    engine::DestroyNow(&Game().GetGameObject());

    // The list is written out by hand, as in RecordEvents, so a new event has to be added in both
    // places.
    for (auto* event : {&GameManager::OnStateChange, &GameManager::OnStartGame, &GameManager::OnSpawnHero,
                        &GameManager::OnWinGameSession, &GameManager::OnLeaveGameSession,
                        &GameManager::OnLoseGameSession, &GameManager::OnRestartGame, &GameManager::OnGameOver,
                        &GameManager::OnPauseGame, &GameManager::OnResumeGame, &GameManager::OnOpenMenu}) {
        EXPECT_FALSE(event->HasSubscribers());
    }
    EXPECT_FALSE(GameManager::IsGameOver());
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Launch);
}

TEST_F(GameManagerTest, ModeManagerStartsInMultiplayerAndRaisesOnlyOnChange) {
    EXPECT_EQ(GameModeManager::CurrentMode(), GameModeEnum::Multiplayer);
    int changes = 0;
    engine::Subscription token = GameModeManager::OnCurrentGameModeChange.Subscribe([&] { ++changes; });

    GameModeManager::SetCurrentMode(GameModeEnum::Multiplayer);
    GameModeManager::SetCurrentMode(GameModeEnum::Adventure);
    GameModeManager::SetCurrentMode(GameModeEnum::Adventure);

    // Only the second call counts: the first repeats the starting mode and the third repeats the
    // second.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(GameModeManager::CurrentMode(), GameModeEnum::Adventure);
}

TEST_F(GameManagerTest, HeroTimeOfAShortLevelAddsNothing) {
    Game().StartGame();
    // Five frames stay below one whole second, so the time comes to 0 and no key is created,
    // rather than a key holding 0.
    Step(5);
    Game().WinGame();
    EXPECT_FALSE(engine::StoredPreferences::HasKey("Lion_game_time"));
}

}  // namespace
}  // namespace tarnvale::test
