/*
 * Checks the short texts that rise over a unit's head and the countdown label of the bonus stage.
 * A static ShowInfo call sends its text to the subscribers of OnShowInfo, and the panel control
 * shows it on a title taken from its pool or newly made. The title stays in the active list while
 * its tween lifts it, then goes back to the pool. The timer is tested apart from this: Init sets
 * the count, and the tests call UpdateTimer by hand for each second.
 */
#include "levels/TitleInfoBar.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/GamePersonInfoPanelControl.h"
#include "levels/TimerInfoBarControl.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "presentation/PositionTweening.h"
#include "presentation/TweensPlayer.h"
#include "tests/levels/InfoBarsTestSupport.h"
#include "tests/support/SceneFixture.h"
#include "tests/units/GamePersonTestSupport.h"

namespace tarnvale::test {
namespace {

// The default screen is 1080 pixels high; the camera looks down on the origin,
// where the unit stands with its head two units up.
class TitleInfoBarTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The expected rise is a fixed figure that holds for the default screen, so another height
        // stops the test here rather than failing later with puzzling numbers.
        ASSERT_EQ(engine::Application::ScreenHeight(), 1080);
        MakeInfoBarsCamera();
        GamePerson::Settings person;
        unit = &MakeUnit(Warrior::Settings{}, person);
        bars = &engine::GameObject::Create("InfoBars").AddComponent<GamePersonInfoPanelControl>(InfoBarTemplates());
        // The returned subscription is kept in the fixture, since the tests need it to stay in
        // force for their whole length.
        subscriptions.push_back(GamePersonInfoPanelControl::OnShowInfo.Subscribe(
            [this](GamePerson* owner, const std::string& text, const engine::Color&) {
                // The prefix records whether the event named the right unit, so a wrong owner
                // shows up in the comparison of texts.
                heard.push_back((owner == unit ? "unit:" : "other:") + text);
            }));
    }
    void TearDown() override {
        // The event is static and outlasts the scene, so the listeners are dropped before the
        // scene is taken down.
        subscriptions.clear();
        SceneFixture::TearDown();
    }

    // Finds the tween registered for position and y together and takes the first. It may be used
    // only on a title known to have one, as neither an empty result nor another tween type is
    // handled.
    static PositionTweening& RiseOf(TitleInfoBar& title) {
        auto found = (*title.Tweens())[TweeningParameter::Type::Position | TweeningParameter::Type::Y];
        return *dynamic_cast<PositionTweening*>(found.at(0));
    }

    PlainPerson* unit = nullptr;
    GamePersonInfoPanelControl* bars = nullptr;
    std::vector<std::string> heard;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(TitleInfoBarTest, ARedTitleRisesATenthOfTheUiHeightOpaqueAndDoesNotFollowItsUnit) {
    GamePersonInfoPanelControl::ShowInfo(unit, "-25", engine::Color(1, 0, 0, 0));
    ASSERT_EQ(bars->ActiveTitleInfo().size(), 1u);
    TitleInfoBar& title = *bars->ActiveTitleInfo()[0];
    EXPECT_EQ(title.Title()->Text(), "-25");
    EXPECT_EQ(title.Title()->Color(), engine::Color(1, 0, 0, 1)) << "the given alpha is not used";
    // From over the head at the screen's centre, with no offset.
    const PositionTweening& rise = RiseOf(title);
    EXPECT_NEAR(glm::length(rise.From()), 0, 1e-3f);
    // A tenth of the UI height is 76.8, which makes that height 768 units and not the 1080 pixels
    // of the screen.
    EXPECT_NEAR(rise.To().y - rise.From().y, 76.8f, 1e-3f);
    EXPECT_TRUE(title.IsShow());

    // The unit walks off; the title keeps its own path.
    unit->SetPosition({4, 0, 0});
    // After 0.5 seconds the title is still on its way, and after 1.1 in all it has arrived. The
    // loose bounds leave the exact duration and easing free to change.
    RunFor(0.5f);
    EXPECT_NEAR(title.LocalPosition().x, 0, 1e-3f);
    EXPECT_GT(title.LocalPosition().y, 10.0f);
    EXPECT_LT(title.LocalPosition().y, 76.8f);
    RunFor(0.6f);
    EXPECT_NEAR(title.LocalPosition().y, 76.8f, 1e-3f);
    // The title is kept for reuse and not destroyed, which is why the reference taken at the start
    // can still be read here.
    EXPECT_EQ(bars->PoolTitleInfo(), std::vector<TitleInfoBar*>{&title}) << "back once risen";
    EXPECT_TRUE(bars->ActiveTitleInfo().empty());
    EXPECT_FALSE(title.IsShow());
}

TEST_F(TitleInfoBarTest, TwoTitlesInOneFrameAreTwoObjectsAndTheNextTakesFromThePool) {
    GamePersonInfoPanelControl::ShowInfo(unit, "12", engine::Color(1, 1, 1, 1));
    GamePersonInfoPanelControl::ShowInfo(unit, "Miss", engine::Color(1, 1, 1, 1));
    // A copy of the list, because the titles leave the active list once they have risen and are
    // still compared afterwards.
    const std::vector<TitleInfoBar*> shown = bars->ActiveTitleInfo();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0], shown[1]);
    RunFor(0.5f);
    EXPECT_GT(shown[0]->LocalPosition().y, 10.0f);
    EXPECT_GT(shown[1]->LocalPosition().y, 10.0f);
    RunFor(0.6f);
    ASSERT_EQ(bars->PoolTitleInfo().size(), 2u);
    GamePersonInfoPanelControl::ShowInfo(unit, "7", engine::Color(1, 1, 1, 1));
    ASSERT_EQ(bars->ActiveTitleInfo().size(), 1u);
    EXPECT_EQ(bars->ActiveTitleInfo()[0], shown[0]) << "the pool's first";
    // A reused title ended its last rise at 76.8, so its start has to be set afresh or the next
    // text would begin up there.
    EXPECT_NEAR(RiseOf(*bars->ActiveTitleInfo()[0]).From().y, 0, 1e-3f) << "starts over the head again";
    EXPECT_EQ(bars->PoolTitleInfo(), std::vector<TitleInfoBar*>{shown[1]});
}

TEST_F(TitleInfoBarTest, EverySubscriberHearsEachTextInOrder) {
    std::vector<std::string> second;
    // The comparison includes the alpha of 0.5: subscribers get the colour untouched, although the
    // title itself is drawn opaque.
    subscriptions.push_back(GamePersonInfoPanelControl::OnShowInfo.Subscribe(
        [&second](GamePerson*, const std::string& text, const engine::Color& colour) {
            second.push_back(text + (colour == engine::Color(0, 1, 0, 0.5f) ? " green" : " other"));
        }));
    GamePersonInfoPanelControl::ShowInfo(unit, "3", engine::Color(0, 1, 0, 0.5f));
    GamePersonInfoPanelControl::ShowInfo(unit, "4", engine::Color(0, 1, 0, 0.5f));
    EXPECT_EQ(heard, (std::vector<std::string>{"unit:3", "unit:4"}));
    EXPECT_EQ(second, (std::vector<std::string>{"3 green", "4 green"})) << "the colour as given";
}

TEST_F(TitleInfoBarTest, ATitleTemplateWithoutItsRiseIsLoggedAndShowsNothingButTheTextIsStillHeard) {
    // This template has a tweens player but no tween in it, so the title has nothing to lift it
    // and must be refused.
    engine::Template flat;
    flat.name = "FlatTitle";
    flat.build = [](engine::GameObject& root) {
        root.AddComponent<ui::Panel>();
        TitleInfoBar::Settings settings;
        settings.tweens = &root.AddComponent<TweensPlayer>();
        root.AddComponent<TitleInfoBar>(settings);
    };
    engine::Resources::RegisterTemplate("Tests/FlatTitle", flat);
    GamePersonInfoPanelControl::Settings settings = InfoBarTemplates();
    settings.titleInfoTemplate.path = "Tests/FlatTitle";
    // Removed at once and not at the end of the frame. Otherwise the old control would still be
    // there to answer ShowInfo with a working title beside the new one.
    engine::DestroyNow(&bars->GetGameObject());
    bars = &engine::GameObject::Create("FlatBars").AddComponent<GamePersonInfoPanelControl>(settings);

    GamePersonInfoPanelControl::ShowInfo(unit, "5", engine::Color(1, 1, 1, 1));
    GamePersonInfoPanelControl::ShowInfo(unit, "6", engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(LogCapture().Contains("has no tween of the position's y alone"));
    // A refused title enters neither list, so a later text can never pick it up from the pool.
    EXPECT_TRUE(bars->ActiveTitleInfo().empty());
    EXPECT_TRUE(bars->PoolTitleInfo().empty());
    // The refused copies may remain as children until the frame ends, so the check for none waits
    // for a Step.
    Step();
    EXPECT_TRUE(bars->GetTransform().Children().empty()) << "the refused copies are gone";
    EXPECT_EQ(heard, (std::vector<std::string>{"unit:5", "unit:6"}));
}

// ---- the bonus stage's countdown -------------------------------------------------------------

class TimerInfoBarTest : public SceneFixture {
protected:
    // The label is created first, as a child of the timer's object, because the control receives
    // it through its settings.
    TimerInfoBarControl& MakeTimer() {
        engine::GameObject& object = engine::GameObject::Create("Timer");
        TimerInfoBarControl::Settings settings;
        settings.timerLabel = &engine::GameObject::Create("Label", &object.GetTransform()).AddComponent<ui::Label>();
        return object.AddComponent<TimerInfoBarControl>(settings);
    }
};

struct TimerCase {
    std::string name;
    int seconds;
    std::string text;
};

// A class of its own, so that the plain tests on TimerInfoBarTest need no parameter.
class TimerTextTest : public TimerInfoBarTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerTextTest, InitShowsTheMinutesAndSecondsOfTheCount) {
    TimerInfoBarControl& timer = MakeTimer();
    timer.Init(GetParam().seconds);
    EXPECT_EQ(timer.TimerLabel()->Text(), GetParam().text);
    // The label drops whole hours but the count keeps them. 3725 seconds are 62 minutes and 5
    // seconds, shown as "02:05", while Seconds() still answers 3725.
    EXPECT_EQ(timer.Seconds(), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Counts, TimerTextTest,
                         ::testing::Values(TimerCase{"TwoMinutes", 120, "02:00"},
                                           TimerCase{"UnderAMinute", 59, "00:59"},
                                           TimerCase{"AnHourShowsNoHours", 3600, "00:00"},
                                           TimerCase{"AnHourAndMoreShowsTheRest", 3725, "02:05"},
                                           TimerCase{"Nothing", 0, "00:00"}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

TEST_F(TimerInfoBarTest, ItCountsDownOncePerTickAndStaysAtZero) {
    TimerInfoBarControl& timer = MakeTimer();
    timer.Init(120);
    timer.UpdateTimer();
    EXPECT_EQ(timer.TimerLabel()->Text(), "01:59");
    // Starts at 1 because one tick has already been made: 119 more bring the total to 120 and the
    // count to zero.
    for (int i = 1; i < 120; ++i) timer.UpdateTimer();
    EXPECT_EQ(timer.TimerLabel()->Text(), "00:00");
    EXPECT_EQ(timer.Seconds(), 0);
    // Writing "00:00" again would go unnoticed, so a different text is put in place to reveal any
    // write by the extra tick.
    timer.TimerLabel()->SetText("untouched");
    timer.UpdateTimer();
    EXPECT_EQ(timer.TimerLabel()->Text(), "untouched") << "the 121st tick writes nothing";
    EXPECT_EQ(timer.Seconds(), 0);
}

TEST_F(TimerInfoBarTest, ANegativeCountIsLoggedAndChangesNothingAndHideTakesItAway) {
    TimerInfoBarControl& timer = MakeTimer();
    timer.Init(30);
    // Follows a valid count on purpose: the refused value must leave both the label and the
    // seconds at 30.
    timer.Init(-5);
    EXPECT_TRUE(LogCapture().Contains("cannot count down from"));
    EXPECT_EQ(timer.TimerLabel()->Text(), "00:30");
    EXPECT_EQ(timer.Seconds(), 30);
    timer.Hide();
    // Hiding switches the object off and does not destroy it, so the control can still be reached
    // afterwards.
    EXPECT_FALSE(timer.GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace tarnvale::test
