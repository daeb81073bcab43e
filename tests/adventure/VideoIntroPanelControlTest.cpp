/*
 * Builds the intro panel in a small object tree, raises the scene-loaded event on it, then
 * advances time with RunFor and counts how often the static OnVideoEnd event fires. Intro() does
 * the building and leaves the skip listener and the tap label in the fixture, so a test can tap
 * and look at the prompt. Whether the video was already played is static too, so it carries over
 * from one panel to the next within a test.
 */
#include "adventure/VideoIntroPanelControl.h"

#include <string>

#include <gtest/gtest.h>

#include "foundation/flow/TimerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/VideoPlayer.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "presentation/AudioManager.h"
#include "profile/Locale.h"
#include "profile/PlayersManager.h"
#include "tests/profile/PlayersManagerTestSupport.h"

namespace tarnvale {
namespace {

class VideoIntroTest : public test::PlayersManagerFixture {
protected:
    void SetUp() override {
        PlayersManagerFixture::SetUp();
        engine::GameObject::Create("Timers").AddComponent<TimerManager>();
        ends_.push_back(VideoIntroPanelControl::OnVideoEnd.Subscribe([this] { ++ended_; }));
    }
    // OnVideoEnd is static while its handler captures this fixture, so the subscription is dropped
    // first, before the base fixture is taken down.
    void TearDown() override {
        ends_.clear();
        PlayersManagerFixture::TearDown();
    }

    // The panel as the menu lays it out; its scene then finishes loading.
    VideoIntroPanelControl& Intro(const std::string& clip = "Intro", bool isPlay = true) {
        engine::GameObject& object = engine::GameObject::Create("IntroVideo");
        engine::GameObject& video = engine::GameObject::Create("Video", &object.GetTransform());
        video.SetActive(false);
        VideoIntroPanelControl::Settings s;
        s.intro = &object.AddComponent<engine::VideoPlayer>();
        s.panel = &video.AddComponent<ui::Panel>();
        skip_ = &ui::EventListener::Get(engine::GameObject::Create("Skip", &object.GetTransform()));
        s.skipBtn = skip_;
        tap_ = &engine::GameObject::Create("Tap", &object.GetTransform()).AddComponent<ui::Label>();
        tap_->GetGameObject().SetActive(false);
        s.tapLabel = tap_;
        s.introVideoKey = clip;
        s.introMusicKey = "Intro";
        s.isPlay = isPlay;
        // The component must exist before SceneLoaded is raised, since that event sets it going.
        // An intro with nothing to play has already ended when this function returns.
        VideoIntroPanelControl& intro = object.AddComponent<VideoIntroPanelControl>(s);
        (void)engine::SceneManager::SceneLoaded.Raise(std::string("Menu"));
        return intro;
    }

    // Both point into the panel built last; a second Intro() call overwrites them.
    ui::EventListener* skip_ = nullptr;
    ui::Label* tap_ = nullptr;
    int ended_ = 0;
    std::vector<engine::Subscription> ends_;
};

// The steps bracket both moments: the video appears between 0.9 s and 1.1 s, and the end comes
// after 37.6 s but by 38.6 s. The last 5 s would reveal a second end.
TEST_F(VideoIntroTest, TheVideoPlaysAfterASecondForItsTimeThenEndsOnce) {
    VideoIntroPanelControl& intro = Intro();
    engine::GameObject& video = intro.GetGameObject().GetTransform().Find("Video")->GetGameObject();
    RunFor(0.9f);
    EXPECT_FALSE(video.ActiveSelf());
    RunFor(0.2f);
    EXPECT_TRUE(video.ActiveSelf());
    EXPECT_EQ(ended_, 0);
    RunFor(36.5f);
    EXPECT_EQ(ended_, 0);
    RunFor(1.0f);
    EXPECT_EQ(ended_, 1);
    EXPECT_TRUE(VideoIntroPanelControl::IsPlayed());
    EXPECT_TRUE(AudioManager::IntroVideoEnded()) << "the menu's music may start";
    EXPECT_FALSE(intro.GetGameObject().ActiveSelf());
    RunFor(5.0f);
    EXPECT_EQ(ended_, 1);
}

TEST_F(VideoIntroTest, TwoTapsWithinTheTimerSkipAndALaterMenuLoadEndsAtOnce) {
    VideoIntroPanelControl& intro = Intro();
    RunFor(2.0f);
    skip_->OnPointerClick();
    EXPECT_TRUE(tap_->GetGameObject().ActiveSelf()) << "the prompt";
    EXPECT_EQ(ended_, 0);
    RunFor(1.0f);
    skip_->OnPointerClick();
    EXPECT_EQ(ended_, 1);
    EXPECT_FALSE(intro.GetGameObject().ActiveSelf());
    // At 3 s the panel is already over; 40 s more runs past the regular end near 38 s, so a
    // playback still waiting would raise the count to 2.
    RunFor(40.0f);
    EXPECT_EQ(ended_, 1) << "the waiting playback ended with its object";

    Intro();
    EXPECT_EQ(ended_, 2) << "already played in this run: over at once";
}

TEST_F(VideoIntroTest, OneTapShowsThePromptForItsTimeThenResets) {
    VideoIntroPanelControl& intro = Intro();
    RunFor(2.0f);
    skip_->OnPointerClick();
    EXPECT_EQ(intro.TapCount(), 1);
    // The prompt outlasts the 1 s between the taps of the skip test but is gone after 4.5 s, so
    // the next tap counts as a first one again.
    RunFor(4.5f);
    EXPECT_FALSE(tap_->GetGameObject().ActiveSelf());
    EXPECT_EQ(intro.TapCount(), 0);
    skip_->OnPointerClick();
    EXPECT_TRUE(tap_->GetGameObject().ActiveSelf()) << "shown again";
    EXPECT_EQ(ended_, 0) << "a lone tap is not a skip";
}

// One way to have no video; an empty `logged` means the log is not checked.
struct EndsAtOnceCase {
    const char* name;
    const char* clip;
    bool isPlay;
    const char* logged;
};

class VideoIntroEndsAtOnceTest : public VideoIntroTest, public ::testing::WithParamInterface<EndsAtOnceCase> {};

TEST_P(VideoIntroEndsAtOnceTest, WithoutAVideoToPlayTheIntroEndsAtOnceAndOnce) {
    VideoIntroPanelControl& intro = Intro(GetParam().clip, GetParam().isPlay);
    EXPECT_EQ(ended_, 1);
    EXPECT_FALSE(intro.GetGameObject().ActiveSelf());
    if (GetParam().logged[0] != '\0') {
        EXPECT_TRUE(LogCapture().Contains(GetParam().logged));
    }
    // Longer than a full playback, so an end that was scheduled as well would be counted here.
    RunFor(40.0f);
    EXPECT_EQ(ended_, 1);
    EXPECT_FALSE(VideoIntroPanelControl::IsPlayed()) << "nothing was played";
}

// A slash alone is enough to refuse a clip name, even without dots. The lambda turns `name` into
// the test's suffix, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, VideoIntroEndsAtOnceTest,
    ::testing::Values(EndsAtOnceCase{"TurnedOff", "Intro", false, ""},
                      EndsAtOnceCase{"MissingClip", "NoSuchClip", true, "no video clip"},
                      EndsAtOnceCase{"PathForAName", "../../profile", true, "not a plain file name"},
                      EndsAtOnceCase{"FolderInTheName", "Video/Intro", true, "not a plain file name"}),
    [](const ::testing::TestParamInfo<EndsAtOnceCase>& p) { return std::string(p.param.name); });

// The language is set before each panel is built. The suffix joins the music key "Intro", and
// German shows that Russian is the fallback rather than a match.
TEST_F(VideoIntroTest, EnglishPlaysTheEnglishMusicAndAnyOtherLanguageTheRussian) {
    PlayersManager::SetLanguage(std::string(Locale::kEnglishLanguage));
    EXPECT_EQ(Intro().LocaleMusic(), "Intro_en");
    PlayersManager::SetLanguage(std::string(Locale::kRussianLanguage));
    EXPECT_EQ(Intro().LocaleMusic(), "Intro_ru");
    PlayersManager::SetLanguage("MS_Settings_Languages_german");
    EXPECT_EQ(Intro().LocaleMusic(), "Intro_ru");
}

}  // namespace
}  // namespace tarnvale
