/*
 * Drives the multiplayer main screen and the search screen behind it. The main screen's tests
 * cover the social login prompt, the figures taken from the profile, and the editing of the
 * player's name. For a search, FindGame moves the menu to its search state, the search screen is
 * shown, and then a match, a failure or a cancel ends it, each checked through the menu state, the
 * game mode and the requests sent. The last test leaves the server out and ticks the background
 * lights by hand.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/GameModeManager.h"
#include "foundation/ui/UIManager.h"
#include "net/RequestManager.h"
#include "online/LightBursts.h"
#include "online/MultiplayerMainInfoPanelControl.h"
#include "online/MultiplayerTimerPanelControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/services/SocialNetworkSdk.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "tests/online/OnlineMenuScreensFixture.h"

namespace tarnvale::test {
namespace {

using RM = RequestManager;

// The multiplayer main screen and the search screen in the menu, against the
// loopback game server.
class FindGameScreensTest
    : public OnlineMenuScreensFixture<MultiplayerMainInfoPanelControl, MultiplayerTimerPanelControl> {
protected:
    void SetUp() override { SetUpScreens("MS_Multiplayer_rankRate", "MS_Multiplayer_searching"); }

    // The main screen, then the battle: the search screen shows as the menu's state machine would.
    void StartSearch() {
        menu->OnShowMultiplayer();
        main->Show();
        // Calls the search directly instead of clicking the battle button. It needs Connect(true)
        // before it, or the state asserted next is not reached.
        main->FindGame();
        ASSERT_EQ(MenuManager::CurrentState(), MenuStateEnum::FindMultiplayerTimer);
        timer->Show();
        RunFor(0.2f);
    }
};

TEST_F(FindGameScreensTest, WithoutASocialLoginThePromptShowsAndTheScreenFollowsTheLogin) {
    platform::SocialNetworkSdk::SetLoggedIn(false);
    // The same Show call has two outcomes: without a login it puts up the prompt in place of the
    // screen, and with one it shows the screen itself.
    main->Show();
    RunFor(0.2f);
    EXPECT_FALSE(main->IsVisible());
    EXPECT_TRUE(prompt->IsVisible());
    ASSERT_TRUE(prompt->HasCallback()) << "the prompt holds the screen's show for after the login";

    // What the prompt runs after a successful login: the screen's own show.
    platform::SocialNetworkSdk::SetLoggedIn(true);
    main->Show();
    RunFor(0.2f);
    EXPECT_TRUE(main->IsVisible());
    EXPECT_EQ(input->Value(), "Stored");
}

TEST_F(FindGameScreensTest, TheScreenShowsTheStoredNameWinsAndRank) {
    PlayersManager::SetMultiplayerRank(7);
    main->Show();
    RunFor(0.2f);
    EXPECT_TRUE(main->IsVisible());
    EXPECT_EQ(input->Value(), "Stored");
    EXPECT_EQ(wins->Text(), "0");
    EXPECT_EQ(rank->Text(), "7");
    // The two icons change places with the edit: this one shows while the name is at rest, the
    // other while the field has the focus.
    EXPECT_TRUE(beginIcon->ActiveSelf());
    EXPECT_FALSE(endIcon->ActiveSelf());
}

struct RateCase {
    const char* name;
    float rate;
    // Looked for within the caption, not compared with the whole of it, so the words around the
    // number may change.
    const char* shown;  // the whole percent in the caption, or nullptr for none
};

class RankRateCaptionTest : public FindGameScreensTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RankRateCaptionTest, TheRateShowsAsAWholePercentOnlyWhenAbove0) {
    // The stored value is clamped to 0..1; -1 is the default before the server sends one.
    if (GetParam().rate >= 0) PlayersManager::SetMultiplayerRankRatePercent(GetParam().rate);
    main->Show();
    if (GetParam().shown == nullptr) {
        EXPECT_EQ(info->Text(), "");
    } else {
        EXPECT_NE(info->Text().find(GetParam().shown), std::string::npos) << info->Text();
        // 0.456 is 45.6 percent: cutting gives 45 and rounding 46, so a 46 anywhere in the caption
        // means the rate was rounded.
        EXPECT_EQ(info->Text().find("46"), std::string::npos) << "truncated, not rounded: " << info->Text();
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, RankRateCaptionTest,
                         ::testing::Values(RateCase{"Truncated", 0.456f, "45"}, RateCase{"Zero", 0.0f, nullptr},
                                           RateCase{"NoneYet", -1.0f, nullptr}, RateCase{"Full", 1.0f, "100"}),
                         [](const ::testing::TestParamInfo<RateCase>& tested) {
                             return std::string(tested.param.name);
                         });

TEST_F(FindGameScreensTest, EditingTheNameStoresItAndAnEmptyTextKeepsTheStoredOne) {
    main->Show();
    input->SetFocus(true);
    EXPECT_FALSE(beginIcon->ActiveSelf());
    EXPECT_TRUE(endIcon->ActiveSelf());
    input->SetValue("");
    // Submitting an empty text is refused on both sides: the profile keeps its name, and the field
    // gets that name back in place of the blank.
    input->Submit();
    EXPECT_EQ(PlayersManager::UserName(), "Stored");
    EXPECT_EQ(input->Value(), "Stored");

    input->SetValue("Ann");
    // NewPlayerName follows the field while the edit is still open; the profile is checked once
    // the loss of focus has ended it.
    EXPECT_EQ(main->NewPlayerName(), "Ann");
    input->SetFocus(false);  // a press elsewhere ends the edit
    EXPECT_EQ(PlayersManager::UserName(), "Ann");
    EXPECT_TRUE(beginIcon->ActiveSelf());
    EXPECT_FALSE(endIcon->ActiveSelf());
}

TEST_F(FindGameScreensTest, TheBattleButtonWithoutTheServersLoginDoesNothing) {
    Connect(false);
    menu->OnShowMultiplayer();
    main->Show();
    battle->Click();
    Step();
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::Multiplayer);
    EXPECT_FALSE(timer->IsSearching());
}

TEST_F(FindGameScreensTest, TheSearchAsksWithRankMinus1AndCountsWholeSecondsPast25) {
    Connect(true);
    StartSearch();
    // The space before the digit matters: without it the search for 0 s would also match 10 s or
    // 30 s.
    EXPECT_NE(searchText->Text().find(" 0 s (about 25 s)"), std::string::npos) << searchText->Text();
    ASSERT_TRUE(StepUntilSent(3));
    Flush();
    const std::vector<Json> asked = Sent("fastStartMultiplayerGame");
    ASSERT_EQ(asked.size(), 1u);
    // A rank that is absent is read as 0, not -1, so the client has to send the -1 explicitly.
    EXPECT_EQ(asked[0]["record"]["userInfo"].value("rank", 0), -1);
    EXPECT_EQ(asked[0]["record"]["userInfo"].value("userName", ""), "Stored");

    // The time already spent counts too: 0.2 seconds from StartSearch, plus the frames spent
    // waiting for the request, plus 1.0 reads as 1, and 29 more read as 30. Those waiting frames
    // must stay under 0.8 seconds for this to hold.
    RunFor(1.0f);
    EXPECT_NE(searchText->Text().find(" 1 s (about 25 s)"), std::string::npos) << searchText->Text();
    RunFor(29.0f);
    EXPECT_NE(searchText->Text().find(" 30 s (about 25 s)"), std::string::npos) << "the client sets no limit";
    EXPECT_TRUE(timer->IsSearching());
}

TEST_F(FindGameScreensTest, AFailedSearchGoesBackAndStopsListening) {
    Connect(true);
    StartSearch();
    ASSERT_TRUE(ServerSendsBare("fastStartMultiplayerGameFailed"));
    ASSERT_TRUE(StepUntil([&] { return !timer->IsSearching(); }));
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::Multiplayer);
    int modes = 0;
    auto counting = GameModeManager::OnCurrentGameModeChange.Subscribe([&] { ++modes; });
    // The same message starts a game during a search, as the match test shows, so no mode change
    // here means that the screen has stopped listening.
    ASSERT_TRUE(Deliver("runMultiplayerGame", "InProtoRunMultiplayerGame", {{"gameId", 5}}));
    EXPECT_EQ(modes, 0) << "a match after the failure starts nothing here";
}

TEST_F(FindGameScreensTest, CancelSendsTheCancelAndGoesBack) {
    Connect(true);
    StartSearch();
    cancel->Click();
    EXPECT_FALSE(timer->IsSearching());
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::Multiplayer);
    Flush();
    EXPECT_EQ(Sent("cancelFastStartMultiplayerGame").size(), 1u);
}

TEST_F(FindGameScreensTest, AMatchStartsTheMultiplayerGame) {
    Connect(true);
    StartSearch();
    ASSERT_TRUE(Deliver("runMultiplayerGame", "InProtoRunMultiplayerGame", {{"gameId", 5}}));
    EXPECT_FALSE(timer->IsSearching());
    EXPECT_EQ(GameModeManager::CurrentMode(), GameModeEnum::Multiplayer);
    EXPECT_EQ(RM::GameId().value_or(0), 5);
}

TEST_F(FindGameScreensTest, TheSearchShownTwiceAnswersTheServerOnce) {
    Connect(true);
    StartSearch();
    // Shown again during the search, and still the one failure message must lead back only once.
    timer->Show();
    int backs = 0;
    auto counting = MenuManager::NeedShowMultiplayer.Subscribe([&] { ++backs; });
    ASSERT_TRUE(ServerSendsBare("fastStartMultiplayerGameFailed"));
    ASSERT_TRUE(StepUntil([&] { return !timer->IsSearching(); }));
    Step();
    EXPECT_EQ(backs, 1) << "one way back, however often the screen showed";
}

// The lights of the search screen: bursts of 0..3 lights a half second, each gone with its pulse.
TEST_F(FindGameScreensTest, LightBurstsComeEachIntervalAndEachLightGoesWithItsPulse) {
    LightBursts* lights = timer->Lights();
    ASSERT_NE(lights, nullptr);
    timer->GetGameObject().SetActive(true);  // lights pulse only on a screen that is up
    // A fixed seed gives the same draws on each run, so the 40 bursts either always include an
    // empty one and one of three lights or never do.
    engine::Random::Seed(5);
    bool sawEmptyBurst = false;
    std::size_t most = 0;
    for (int burst = 0; burst < 40; ++burst) {
        const std::size_t before = lights->Lights().size();
        // Each tick is one full interval and so makes one burst. No frames run in this loop, so
        // the lights do not pulse and simply pile up.
        lights->Tick(0.5f);
        // The sizes are unsigned: if a tick removed more lights than it made, the difference would
        // wrap to a huge number and fail the limit of 3.
        const std::size_t made = lights->Lights().size() - before;
        EXPECT_LE(made, 3u);
        if (made == 0) sawEmptyBurst = true;
        most = std::max(most, made);
    }
    EXPECT_TRUE(sawEmptyBurst) << "a burst can have no lights";
    EXPECT_EQ(most, 3u);
    // Positions are measured from the centre of the screen object that holds the lights, so half
    // the scaled width bounds them on either side. The small tolerance allows for float rounding.
    const engine::Vector2 half = UIManager::HalfScreen() * UIManager::ScreenCoef();
    for (LightEffectOnTimerBackground* light : lights->Lights()) {
        EXPECT_LE(std::abs(light->GetTransform().LocalPosition().x), half.x + 1e-3f);
        EXPECT_GE(light->Duration(), 0.75f);
        EXPECT_LE(light->Duration(), 1.25f);
        EXPECT_LE(light->Delay(), 0.5f);
        EXPECT_EQ(&light->GetTransform().Parent()->GetGameObject(), &timer->GetGameObject());
    }
    ASSERT_FALSE(lights->Lights().empty());
    // At most 0.5 of delay and 1.25 of pulse make 1.75 seconds, so 2.0 outlasts every light. The
    // list can be empty afterwards only if no new burst came meanwhile.
    RunFor(2.0f);  // the longest pulse with the longest delay
    EXPECT_TRUE(lights->Lights().empty());

    // The time reads exactly 0.25, so the earlier full intervals left no remainder behind.
    lights->Tick(0.25f);
    EXPECT_FLOAT_EQ(lights->CurrentTime(), 0.25f) << "no burst before a full interval";
}

}  // namespace
}  // namespace tarnvale::test
