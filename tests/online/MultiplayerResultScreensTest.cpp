/*
 * Shows the win, result and pause panels on small hand-built object trees and reads back their
 * labels, bar, icons and the stored profile values. The server's verdict comes in by raising the
 * request event directly, so no connection is needed. The mode manager keeps that verdict until
 * the win panel is shown, so a test sets the stored profile first, then declares the result, then
 * calls Show. The win panel's bar then advances frame by frame, and its last effect is to write
 * the new share to the profile.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameModeManager.h"
#include "net/RequestManager.h"
#include "online/MultiplayerModeManager.h"
#include "online/MultiplayerPausePanelControl.h"
#include "online/ResultMultiplaerGamePanel.h"
#include "online/WinMultiplayerGamePanelConrol.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "presentation/AudioManager.h"
#include "profile/PlayersManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// The screens that close a player-against-player game, with the mode manager
// holding what the server declared.
class MultiplayerResultScreensTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        GameModeManager::SetCurrentMode(GameModeEnum::Multiplayer);
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        game = &engine::GameObject::Create("Game").AddComponent<GameManager>();
        engine::GameObject::Create("Requests").AddComponent<RequestManager>();
        mode = &engine::GameObject::Create("Mode").AddComponent<MultiplayerModeManager>();

        engine::GameObject& root = engine::GameObject::Create("Win");
        root.AddComponent<ui::Panel>().SetAlpha(0);
        auto child = [&root](const char* name) -> engine::GameObject& {
            return engine::GameObject::Create(name, &root.GetTransform());
        };
        WinMultiplayerGamePanelConrol::Settings settings;
        // Each chained assignment puts one pointer in both the settings and the fixture, so the
        // tests read the very widgets that the panel writes to.
        settings.rankLbl = rank = &child("Rank").AddComponent<ui::Label>();
        settings.newRankLbl = caption = &child("NewRank");
        settings.rankPrg = bar = &child("Bar").AddComponent<ui::ProgressBar>();
        settings.winsCountLbl = wins = &child("Wins").AddComponent<ui::Label>();
        win = &root.AddComponent<WinMultiplayerGamePanelConrol>(settings);
        Step();
        game->StartGame();
    }

    // Stands in for the server's win message. It fixes the rank rate at 0.3, the value the win
    // test later expects in the profile. Raising it also counts the win, which is why the panel
    // shows "1".
    void Declare(int newRank, float percentToNextRank) {
        InProtoYouAreWin record;
        record.currentMultiplayerRank = newRank;
        record.rankRatePercent = 0.3f;
        record.percentToNextRank = percentToNextRank;
        RequestManager::OnYouAreWin.Raise(record);
    }

    GameManager* game = nullptr;
    MultiplayerModeManager* mode = nullptr;
    WinMultiplayerGamePanelConrol* win = nullptr;
    ui::Label* rank = nullptr;
    engine::GameObject* caption = nullptr;
    ui::ProgressBar* bar = nullptr;
    ui::Label* wins = nullptr;
};

struct WinCase {
    const char* name;
    int storedRank;
    float storedShare;  // < 0: never stored (the default 1)
    int rank;
    float share;
    bool newRank;
    float from;
    float to;
};

class WinPanelTest : public MultiplayerResultScreensTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinPanelTest, TheBarRunsForASecondAndTheServersValuesAreStored) {
    const WinCase& c = GetParam();
    // A stored rank of 1 and a negative share are not written, so FirstWin runs on the profile's
    // defaults. Both writes come before Show, which overwrites the rank and takes the bar's start
    // from the old share.
    if (c.storedRank > 1) PlayersManager::SetMultiplayerRank(c.storedRank);
    if (c.storedShare >= 0) PlayersManager::SetMultiplayerPercentToNextRank(c.storedShare);
    Declare(c.rank, c.share);
    win->Show();

    EXPECT_EQ(caption->ActiveSelf(), c.newRank);
    EXPECT_EQ(rank->Text(), std::to_string(c.rank));
    EXPECT_EQ(wins->Text(), "1") << "the win is counted before the panel shows";
    EXPECT_FLOAT_EQ(bar->Value(), c.from);
    EXPECT_FLOAT_EQ(PlayersManager::MultiplayerRankRatePercent(), 0.3f);
    EXPECT_FLOAT_EQ(PlayersManager::MultiplayerPercentToNextRank(), c.storedShare >= 0 ? c.storedShare : 1.0f)
        << "the share is stored when the bar ends";

    float last = bar->Value();
    int frames = 0;
    // The stored share becoming equal to the declared one is the sign that the bar has ended. This
    // needs every case to declare a share that differs from the stored one, or the loop would end
    // at once. The limit of 120 frames, twice the expected run, stops a bar that never ends.
    while (PlayersManager::MultiplayerPercentToNextRank() != c.share && frames < 120) {
        Step();
        ++frames;
        // The small margin absorbs float rounding between two frames.
        EXPECT_GE(bar->Value() + 1e-6f, last) << "the bar only runs forwards";
        last = bar->Value();
    }
    EXPECT_NEAR(frames, 60, 1) << "about one second at 60 frames a second";
    // The last step isn't drawn. From 0.5 to 0.75 in 60 frames a step is about 0.004, so the bar
    // stops near 0.746; the largest step here, 0.4 / 60 or about 0.007, still fits the tolerance
    // of 0.02.
    EXPECT_LT(last, c.to) << "the bar ends one step short";
    EXPECT_NEAR(last, c.to, 0.02f);
    EXPECT_EQ(PlayersManager::MultiplayerRank(), c.rank);
    RunFor(0.6f);
    EXPECT_EQ(rank->Text(), std::to_string(c.rank)) << "the new-rank effect ends on the new rank";
}

INSTANTIATE_TEST_SUITE_P(Wins, WinPanelTest,
                         ::testing::Values(WinCase{"FirstWin", 1, -1.0f, 2, 0.75f, true, 0.0f, 0.25f},
                                           WinCase{"SameRank", 4, 0.5f, 4, 0.25f, false, 0.5f, 0.75f},
                                           WinCase{"RecordShareAboveStored", 4, 0.2f, 4, 0.6f, false, 0.0f, 0.4f}),
                         [](const ::testing::TestParamInfo<WinCase>& tested) {
                             return std::string(tested.param.name);
                         });

// Ten frames are well short of the sixty or so that the bar needs, so Hide comes in mid-run. The
// two seconds afterwards would be enough for a routine that was still alive to finish and write
// 0.1.
TEST_F(MultiplayerResultScreensTest, AWinPanelHiddenEarlyLeavesTheShareItHadNotWritten) {
    PlayersManager::SetMultiplayerPercentToNextRank(0.5f);
    Declare(3, 0.1f);
    win->Show();
    Step(10);
    win->Hide();
    RunFor(2.0f);
    EXPECT_FLOAT_EQ(PlayersManager::MultiplayerPercentToNextRank(), 0.5f);
    EXPECT_EQ(PlayersManager::MultiplayerRank(), 3) << "the rank was written by the show";
    EXPECT_EQ(win->RoutineCount(), 0);
}

// Nothing is declared here, so Show has no record to work from: the label text and stored rank
// must stay as they were, and no routine may start.
TEST_F(MultiplayerResultScreensTest, WithoutTheServersResultTheWinPanelOnlyShows) {
    rank->SetText("before");
    PlayersManager::SetMultiplayerRank(5);
    win->Show();
    RunFor(0.3f);
    EXPECT_TRUE(win->IsVisible());
    EXPECT_EQ(rank->Text(), "before");
    EXPECT_EQ(PlayersManager::MultiplayerRank(), 5);
    EXPECT_EQ(win->RoutineCount(), 0);
}

TEST_F(MultiplayerResultScreensTest, AFrameOfZeroDurationCountsAsASixtiethOfASecond) {
    // A stopped clock gives frames of no duration: the bar must neither divide by zero nor hang.
    engine::Time::SetTimeScale(0);
    // One frame has to pass under the new scale before DeltaTime reads zero, and the panel must
    // meet that zero when it is shown.
    Step();
    ASSERT_EQ(engine::Time::DeltaTime(), 0.0f);
    Declare(2, 0.5f);
    win->Show();
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
    // No share was stored, so the bar runs from 1 - 1 = 0 to 1 - 0.5 = 0.5. Thirty of sixty frames
    // bring it to about 0.25, and the forty that follow take it past the end, where the share is
    // written.
    Step(30);
    EXPECT_NEAR(bar->Value(), 0.25f, 0.02f) << "half way after half the frames";
    Step(40);
    EXPECT_FLOAT_EQ(PlayersManager::MultiplayerPercentToNextRank(), 0.5f);
    EXPECT_LT(bar->Value(), 0.5f);
}

struct ResultCase {
    const char* name;
    int outcome;  // 0 none yet, 1 win, 2 lose, 3 give-up
    const char* text;
};

class ResultPanelTest : public MultiplayerResultScreensTest, public ::testing::WithParamInterface<ResultCase> {};

// The panel has only two texts: having no outcome yet and giving up both read as a loss.
TEST_P(ResultPanelTest, TheCaptionSaysWinOnlyForAWin) {
    engine::GameObject& object = engine::GameObject::Create("Result");
    ResultMultiplaerGamePanel::Settings settings;
    ui::Label* info = &engine::GameObject::Create("Info", &object.GetTransform()).AddComponent<ui::Label>();
    settings.infoLbl = info;
    ResultMultiplaerGamePanel& result = object.AddComponent<ResultMultiplaerGamePanel>(settings);
    // Switched off first, so that the later check proves that Show itself activates the object.
    object.SetActive(false);
    // The outcome is settled before Show, and the caption is read straight after it. Outcome 0
    // takes the default branch and leaves the game undecided.
    switch (GetParam().outcome) {
        case 1: game->WinGame(); break;
        case 2: game->LoseGame(); break;
        case 3: game->GiveUp(); break;
        default: break;
    }
    result.Show();
    EXPECT_EQ(info->Text(), GetParam().text);
    EXPECT_TRUE(object.ActiveSelf());
    result.Hide();
    EXPECT_FALSE(object.ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Results, ResultPanelTest,
    ::testing::Values(ResultCase{"NoResultYet", 0, "You Lose Game!"}, ResultCase{"Win", 1, "You Win Game!"},
                      ResultCase{"Lose", 2, "You Lose Game!"}, ResultCase{"GiveUp", 3, "You Lose Game!"}),
    [](const ::testing::TestParamInfo<ResultCase>& tested) { return std::string(tested.param.name); });

// A starting volume, whether the "on" icon shows for it, and the volume after one click.
struct VolumeCase {
    const char* name;
    float volume;
    bool onBefore;
    float after;
};

class PauseVolumeTest : public MultiplayerResultScreensTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(PauseVolumeTest, TheSoundButtonSwitchesAroundAVolumeOf005) {
    engine::GameObject& root = engine::GameObject::Create("Pause");
    root.AddComponent<ui::Panel>().SetAlpha(0);
    MultiplayerPausePanelControl::Settings settings;
    engine::GameObject* on = &engine::GameObject::Create("On", &root.GetTransform());
    engine::GameObject* off = &engine::GameObject::Create("Off", &root.GetTransform());
    ui::Button* volume = &engine::GameObject::Create("Volume", &root.GetTransform()).AddComponent<ui::Button>();
    settings.volumeOnSprt = on;
    settings.volumeOffSprt = off;
    settings.volumeBtn = volume;
    MultiplayerPausePanelControl& pause = root.AddComponent<MultiplayerPausePanelControl>(settings);
    // Set before Show, because the icons are compared with this volume as soon as the panel is
    // shown.
    AudioManager::SetGlobalVolume(SoundCategories::Global, GetParam().volume);
    pause.Show();
    EXPECT_EQ(on->ActiveSelf(), GetParam().onBefore);
    EXPECT_EQ(off->ActiveSelf(), !GetParam().onBefore);
    // One click must change the volume and swap both icons, with no frame in between.
    volume->Click();
    EXPECT_FLOAT_EQ(AudioManager::GetVolume(SoundCategories::Global), GetParam().after);
    EXPECT_EQ(on->ActiveSelf(), !GetParam().onBefore);
    EXPECT_EQ(off->ActiveSelf(), GetParam().onBefore);
    EXPECT_FALSE(GameManager::CurrentState() == GameStateEnum::Pause) << "showing the pause pauses nothing";
}

INSTANTIATE_TEST_SUITE_P(Volumes, PauseVolumeTest,
                         ::testing::Values(VolumeCase{"Exactly005IsOff", 0.05f, false, 1.0f},
                                           VolumeCase{"Above005IsOn", 0.06f, true, AudioManager::kMinVolume},
                                           VolumeCase{"FullIsOn", 1.0f, true, AudioManager::kMinVolume},
                                           VolumeCase{"FloorIsOff", 0.001f, false, 1.0f}),
                         [](const ::testing::TestParamInfo<VolumeCase>& tested) {
                             return std::string(tested.param.name);
                         });

}  // namespace
}  // namespace tarnvale::test
