/*
 * Drives the state toggles, press-sensitive buttons, cooldown display and segmented bar through a
 * real scene and checks what they leave on sprites, widgets, panels and tweens. Components are
 * added with their settings, Step() or RunFor() advances time in fixed frames, and the effects are
 * read back from the engine objects. Toggles apply their start state on the first start, so the
 * toggle tests step once before checking it, while later switches show at once unless they are
 * delayed. Event callbacks count into locals of the test, and their subscriptions are kept in the
 * fixture until it tears down.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/ui/AncherToggle.h"
#include "foundation/ui/ButtonEventsListener.h"
#include "foundation/ui/ColorToggle.h"
#include "foundation/ui/CustomUIButton.h"
#include "foundation/ui/ObjectToggle.h"
#include "foundation/ui/PanelDepthToggle.h"
#include "foundation/ui/ProgressControl.h"
#include "foundation/ui/SegmentedProgressBar.h"
#include "foundation/ui/SpriteToggle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "presentation/TweensPlayer.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

// Frames of 10 ms, so press lengths and delays land on whole frames.
class ToggleAndButtonTest : public test::SceneFixture {
protected:
    void Configure(engine::RuntimeOptions& options) override { options.frameStep = 0.01f; }
    // Lets the subscriptions go before the base fixture tears down, while the components they were
    // made on still stand. Left to the member's own destructor, they would outlive the scene.
    void TearDown() override {
        tokens_.clear();
        SceneFixture::TearDown();
    }
    // Builds a toggle over two fresh objects, one for each state, and remembers both in the
    // fixture so that a test can check which one is shown. It runs no frame, so the caller must
    // Step() before the start state applies.
    ObjectToggle& MakeObjectToggle(bool isToggle, bool initToNormal) {
        normal_ = &engine::GameObject::Create("Normal");
        active_ = &engine::GameObject::Create("Active");
        ObjectToggle::Settings s;
        s.normalState = normal_;
        s.activeState = active_;
        s.isToggle = isToggle;
        s.initToNornalAtStart = initToNormal;
        return engine::GameObject::Create("Toggle").AddComponent<ObjectToggle>(s);
    }
    engine::GameObject* normal_ = nullptr;
    engine::GameObject* active_ = nullptr;
    // Holds each subscription for the length of the test; a token that was dropped at once would
    // end its subscription before the button is pressed.
    std::vector<engine::Subscription> tokens_;
};

struct StartCase {
    const char* name;
    bool isToggle;
    bool initToNormal;
    // The expected state after the first start, which is true only when isToggle is set and
    // initToNormal is not.
    bool startsActive;
};

class ToggleStartTest : public ToggleAndButtonTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ToggleStartTest, StartStateFollowsTheSceneUnlessToldToStartNormal) {
    ObjectToggle& toggle = MakeObjectToggle(GetParam().isToggle, GetParam().initToNormal);
    Step();
    EXPECT_EQ(toggle.IsToggle(), GetParam().startsActive);
    // The two objects must always be opposites: one shown, the other hidden.
    EXPECT_EQ(active_->ActiveSelf(), GetParam().startsActive);
    EXPECT_EQ(normal_->ActiveSelf(), !GetParam().startsActive);
}

INSTANTIATE_TEST_SUITE_P(Starts, ToggleStartTest,
                         ::testing::Values(StartCase{"ActiveSceneStateStartsNormalWhenAsked", true, true, false},
                                           StartCase{"ActiveSceneStateStaysActive", true, false, true},
                                           StartCase{"NormalSceneState", false, false, false},
                                           StartCase{"NormalSceneStateAskedNormal", false, true, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ToggleAndButtonTest, SecondDelayedSwitchReplacesTheFirstAndSwitchesOnce) {
    ObjectToggle& toggle = MakeObjectToggle(true, false);
    Step();
    ASSERT_TRUE(toggle.IsToggle());
    std::vector<std::pair<float, bool>> switches;
    // Notes the real time and the new state whenever the toggle differs from the frame before. It
    // looks in the late update, so it sees at most one change a frame.
    struct Watch final : engine::Component {
        ObjectToggle* toggle = nullptr;
        std::vector<std::pair<float, bool>>* out = nullptr;
        // Matches the active start state asserted above, so that the first look is not taken for a
        // switch.
        bool last = true;
        void OnLateUpdate() override {
            if (toggle->IsToggle() != last) out->emplace_back(engine::Time::RealTimeSinceStart(), toggle->IsToggle());
            last = toggle->IsToggle();
        }
    };
    auto& watch = engine::GameObject::Create("Watch").AddComponent<Watch>();
    watch.toggle = &toggle;
    watch.out = &switches;
    const float start = engine::Time::RealTimeSinceStart();
    toggle.SetToggleAfter(0.5f, true);
    RunFor(0.2f);
    // Called 0.2 s after the start with a delay of 1 s, so the switch is due at 1.2 s. The new
    // delay counts from this call and not from the first one, and the 1.5 s that follow run well
    // past it.
    toggle.SetToggleAfter(1, false);
    RunFor(1.5f);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_FALSE(switches[0].second);
    // The tolerance of 0.02 s is two frames of 10 ms.
    EXPECT_NEAR(switches[0].first - start, 1.2f, 0.02f);
    EXPECT_FALSE(toggle.HasPendingSwitch());
}

TEST_F(ToggleAndButtonTest, DelayedSwitchRunsOnRealTimeWhileTheGameIsPaused) {
    ObjectToggle& toggle = MakeObjectToggle(false, false);
    Step();
    // With the time scale at 0 the scaled game time stands still, so only a delay counted in real
    // time can run out during the 0.4 s below.
    engine::Time::SetTimeScale(0);
    toggle.SetToggleAfter(0.3f, true);
    RunFor(0.4f);
    EXPECT_TRUE(toggle.IsToggle());
    EXPECT_TRUE(active_->ActiveSelf());
}

TEST_F(ToggleAndButtonTest, SpriteToggleWithAnEmptyNameKeepsTheSprite) {
    engine::GameObject& object = engine::GameObject::Create("Icon");
    ui::Sprite::Settings ss;
    ss.spriteName = "authored";
    auto& sprite = object.AddComponent<ui::Sprite>(ss);
    SpriteToggle::Settings s;
    s.normalSpriteName = "off";
    s.activeSpriteName = "";
    auto& toggle = object.AddComponent<SpriteToggle>(s);
    Step();
    // The first start applies the normal state, which replaces the authored sprite.
    EXPECT_EQ(sprite.SpriteName(), "off");
    // Setting the state and flipping it are both tried; each must leave the sprite that the first
    // start chose.
    toggle.SetIsToggle(true);
    EXPECT_EQ(sprite.SpriteName(), "off");
    toggle.Toggle();
    EXPECT_EQ(sprite.SpriteName(), "off");
}

TEST_F(ToggleAndButtonTest, SpriteToggleTweensPlayForwardOnANamedStateAndRewindOnAnUnnamedOne) {
    engine::GameObject& object = engine::GameObject::Create("Star");
    ui::Sprite::Settings ss;
    ss.spriteName = "authored";
    auto& sprite = object.AddComponent<ui::Sprite>(ss);
    TweensPlayer::Settings ts;
    // A duration of one second makes the tween factor equal to the seconds played, so half a
    // second reads as about 0.5 below.
    ts.tweenDuration = 1;
    auto& tweens = engine::GameObject::Create("Glow").AddComponent<TweensPlayer>(ts);
    // Left at its end, as a star shown earlier would be.
    tweens.ResetForReversePlaying();
    SpriteToggle::Settings s;
    s.normalSpriteName = "";
    s.activeSpriteName = "star_on";
    s.tweens = &tweens;
    auto& toggle = object.AddComponent<SpriteToggle>(s);
    Step();
    EXPECT_EQ(sprite.SpriteName(), "authored") << "the normal state has no name";
    // The tween was left at its end, so a factor of 0 here can only come from the toggle rewinding
    // it on the first start.
    EXPECT_FLOAT_EQ(tweens.TweenFactor(), 0) << "rewound for forward playing";
    EXPECT_EQ(tweens.Direction(), TweensPlayer::PlayDirection::Forward);
    EXPECT_FALSE(tweens.Enabled());

    toggle.SetIsToggle(true);
    EXPECT_EQ(sprite.SpriteName(), "star_on");
    EXPECT_TRUE(tweens.Enabled());
    RunFor(0.5f);
    // The margin of 0.03 is three frames, which allows for the frame in which the tween begins to
    // move.
    EXPECT_NEAR(tweens.TweenFactor(), 0.5f, 0.03f);
    EXPECT_EQ(tweens.Direction(), TweensPlayer::PlayDirection::Forward);

    toggle.SetIsToggle(false);
    EXPECT_EQ(sprite.SpriteName(), "star_on") << "an unnamed state keeps the sprite";
    EXPECT_FLOAT_EQ(tweens.TweenFactor(), 0);
    EXPECT_FALSE(tweens.Enabled());
    // A tween that was rewound but still running would have reached about 0.3 by the end of this.
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(tweens.TweenFactor(), 0) << "rewound, not playing";
}

TEST_F(ToggleAndButtonTest, SpriteToggleTakesItsTweensFromSceneData) {
    auto parsed = engine::SceneData::Parse(R"({"name": "Star", "components": [
        {"type": "Sprite", "spriteName": "authored"},
        {"type": "SpriteToggle", "normalSpriteName": "star_off", "activeSpriteName": "star_on", "tweens": "Glow"}],
      "children": [{"name": "Glow", "components": [{"type": "TweensPlayer", "tweenDuration": 0.2}]}]})",
                                           "star.json", engine::SceneData::Kind::Template);
    ASSERT_NE(parsed, nullptr);
    engine::GameObject& star = engine::Instantiate(engine::SceneData::MakeTemplate(parsed, "Star"));
    // The toggle refers to its tweens by the name Glow, which is the child found here, so the
    // checks below watch the same player.
    const engine::Transform* glowAt = star.GetTransform().Find("Glow");
    ASSERT_NE(glowAt, nullptr);
    auto* tweens = glowAt->GetGameObject().GetComponent<TweensPlayer>();
    auto* sprite = star.GetComponent<ui::Sprite>();
    ASSERT_NE(tweens, nullptr);
    ASSERT_NE(sprite, nullptr);
    // The player is still off before the first frame, which shows that it is the toggle's start
    // that turns it on.
    EXPECT_FALSE(tweens->Enabled());
    Step();
    EXPECT_EQ(sprite->SpriteName(), "star_off");
    EXPECT_TRUE(tweens->Enabled()) << "the start state plays the referenced tweens";
    // 0.3 s is longer than the 0.2 s tween, so it must have come to rest at a factor of exactly 1.
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(tweens->TweenFactor(), 1);
    EXPECT_FALSE(tweens->Enabled()) << "a once-only tween stops at its end";
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0) << "every field and reference was read";
}

TEST_F(ToggleAndButtonTest, DepthColourAndAnchorTogglesApplyTheirValues) {
    engine::GameObject& object = engine::GameObject::Create("Tab");
    auto& panel = object.AddComponent<ui::Panel>();
    PanelDepthToggle::Settings ds;
    ds.normalDepth = 2;
    ds.activeDepth = 9;
    auto& depth = object.AddComponent<PanelDepthToggle>(ds);
    ui::Widget::Settings ws;
    // Centred on the object at the origin, a width of 50 puts the edges at -25 and 25. Only the
    // left one is anchored below.
    ws.width = 50;
    auto& widget = object.AddComponent<ui::Widget>(ws);
    ColorToggle::Settings cs;
    cs.normalColor = {0.5f, 0.5f, 0.5f, 1};
    cs.activeColor = {1, 0, 0, 1};
    auto& colour = object.AddComponent<ColorToggle>(cs);
    engine::GameObject& left = engine::GameObject::Create("LeftMark");
    left.GetTransform().SetLocalPosition({-100, 0, 0});
    engine::GameObject& right = engine::GameObject::Create("RightMark");
    right.GetTransform().SetLocalPosition({100, 0, 0});
    AncherToggle::Settings as;
    as.applyForSide = AncherToggle::AnchorSide::Left;
    // The edge is placed at the pivot's position plus the offset, and each state brings its own
    // pair of both.
    as.normalStatePivot = &left.GetTransform();
    as.normalStateOffset = 5;
    as.activeStatePivot = &right.GetTransform();
    as.activeStateOffset = -120;
    auto& anchor = object.AddComponent<AncherToggle>(as);
    Step();
    EXPECT_EQ(panel.Depth(), 2);
    EXPECT_EQ(widget.Color(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(widget.GetAnchor(ui::Widget::Side::Left).absolute, 5);
    // The left mark at -100 plus the offset of 5.
    EXPECT_FLOAT_EQ(widget.WorldCorners()[0].x, -95);
    // Each toggle on the object keeps its own state, so all three are switched one by one, and the
    // new values must show without another frame.
    depth.SetIsToggle(true);
    colour.SetIsToggle(true);
    anchor.SetIsToggle(true);
    EXPECT_EQ(panel.Depth(), 9);
    EXPECT_EQ(widget.Color(), engine::Color(1, 0, 0, 1));
    // The anchor has to move to the other mark as well as take the new offset; the offset alone
    // would put the edge at -100 - 120 = -220.
    EXPECT_EQ(widget.GetAnchor(ui::Widget::Side::Left).target.Get(), &right.GetTransform());
    EXPECT_EQ(widget.GetAnchor(ui::Widget::Side::Left).absolute, -120);
    // The left edge now sits at 100 - 120; the right edge stays where it was.
    EXPECT_FLOAT_EQ(widget.WorldCorners()[0].x, -20);
    // Corner 0 is on the left and corner 2 on the right, so the widget has been stretched from 25
    // back to -20 and not moved.
    EXPECT_FLOAT_EQ(widget.WorldCorners()[2].x, 25);
}

struct PressCase {
    const char* name;
    int frames;  // of 10 ms
    bool clicks;
};

class ShortPressTest : public ToggleAndButtonTest, public ::testing::WithParamInterface<PressCase> {};

// The length of a press is the time between the change to Pressed and the change to Normal, here
// the given number of frames. The click is raised during the change to Normal, so the count is
// read without another frame.
TEST_P(ShortPressTest, OnlyAShortPressClicks) {
    auto& button = engine::GameObject::Create("Ability").AddComponent<CustomUIButton>();
    int clicks = 0;
    tokens_.push_back(button.OnClick().Subscribe([&] { ++clicks; }));
    Step();
    button.SetState(ui::Button::State::Pressed);
    Step(GetParam().frames);
    button.SetState(ui::Button::State::Normal);
    EXPECT_EQ(clicks, GetParam().clicks ? 1 : 0);
    button.OnPointerClick();  // the toolkit's click on release does nothing
    EXPECT_EQ(clicks, GetParam().clicks ? 1 : 0);
}

// 39 frames make 0.39 s and 40 make 0.4 s, so these two cases bracket the limit: a press of 0.4 s
// is already too long to click.
INSTANTIATE_TEST_SUITE_P(Presses, ShortPressTest,
                         ::testing::Values(PressCase{"Quick", 5, true}, PressCase{"JustUnder", 39, true},
                                           PressCase{"AtTheLimit", 40, false}, PressCase{"Long", 100, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ToggleAndButtonTest, ShortPressOfADisabledButtonOrDuringAnotherClickDoesNotClick) {
    auto& button = engine::GameObject::Create("Ability").AddComponent<CustomUIButton>();
    auto& other = engine::GameObject::Create("Other").AddComponent<ui::Button>();
    int clicks = 0;
    tokens_.push_back(button.OnClick().Subscribe([&] { ++clicks; }));
    // A click delegate of another button that releases this one.
    tokens_.push_back(other.OnClick().Subscribe([&] { button.SetState(ui::Button::State::Normal); }));
    button.SetState(ui::Button::State::Pressed);
    // The other button's delegate releases this one while that click is still being handed out. No
    // frame has passed since the press, so by its length alone it would have clicked.
    other.Click();
    EXPECT_EQ(clicks, 0);
    // The same instant press again, now with no other click under way, so only the disabled state
    // can hold the click back.
    button.SetIsEnabled(false);
    button.SetState(ui::Button::State::Pressed);
    button.SetState(ui::Button::State::Normal);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ToggleAndButtonTest, ReleaseListenerFiresOnceEver) {
    engine::GameObject& object = engine::GameObject::Create("Start");
    auto& button = object.AddComponent<ui::Button>();
    auto& listener = object.AddComponent<ButtonEventsListener>();
    int fired = 0;
    tokens_.push_back(listener.OnClick().Subscribe([&] { ++fired; }));
    // Each change of state gets a frame of its own, so the second press is as complete as the
    // first and is ignored only because the listener has already fired.
    for (int press = 0; press < 2; ++press) {
        button.SetState(ui::Button::State::Pressed);
        Step();
        button.SetState(ui::Button::State::Normal);
        Step();
    }
    EXPECT_EQ(fired, 1);
    // The flag stays set after the second press too; it is not cleared by a new one.
    EXPECT_TRUE(listener.OnClicked());
}

TEST_F(ToggleAndButtonTest, CoolDownTimerShowsWholeSecondsAndFadesBackIn) {
    engine::GameObject& object = engine::GameObject::Create("Cooldown");
    engine::GameObject& spinner = engine::GameObject::Create("Spinner", &object.GetTransform());
    spinner.AddComponent<ui::Sprite>();
    engine::GameObject& timer = engine::GameObject::Create("Timer", &object.GetTransform());
    auto& label = timer.AddComponent<ui::Label>();
    ProgressControl::Settings s;
    s.progressSprite = &spinner.GetTransform();
    s.timerLbl = &label;
    auto& control = object.AddComponent<ProgressControl>(s);
    control.UpdateTimer(3);
    EXPECT_EQ(label.Text(), "3");
    // Zero and negative seconds show no number, so a timer that overruns does not count on below
    // nothing.
    control.UpdateTimer(0);
    EXPECT_EQ(label.Text(), "");
    control.UpdateTimer(-2);
    EXPECT_EQ(label.Text(), "");
    control.HideTimer();
    // The label fades, so it is given 0.2 s, or 20 frames, to reach an alpha of exactly 0.
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(label.Alpha(), 0);
    // Updating a hidden timer must bring the label back as well as change its text; nothing else
    // here asks for it to be shown.
    control.UpdateTimer(2);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(label.Alpha(), 1);
    EXPECT_EQ(label.Text(), "2");
}

TEST_F(ToggleAndButtonTest, CoolDownSpriteTurnsAboutItsBackAxisWhileOn) {
    engine::GameObject& object = engine::GameObject::Create("Cooldown");
    engine::GameObject& spinner = engine::GameObject::Create("Spinner", &object.GetTransform());
    spinner.AddComponent<ui::Sprite>();
    ProgressControl::Settings s;
    s.progressSprite = &spinner.GetTransform();
    auto& control = object.AddComponent<ProgressControl>(s);
    Step();
    control.ShowProgress(100);  // 10 ms frames: one degree a frame
    // The speed is in degrees a second: 100 times a frame of 0.01 s is 1 degree.
    EXPECT_NEAR(control.AnglePerFrame(), 1, 1e-4f);
    Step(30);
    // 30 frames turn the sprite by -30 degrees about z, which reads as 330 because Euler angles
    // are given from 0 to 360.
    EXPECT_NEAR(spinner.GetTransform().LocalEulerAngles().z, 330, 0.01f);
    control.HideProgress();
    // Had the sprite kept turning, these frames would have taken it to 300.
    Step(30);
    EXPECT_NEAR(spinner.GetTransform().LocalEulerAngles().z, 330, 0.01f);
    EXPECT_FALSE(control.IsOn());
}

struct MarksCase {
    const char* name;
    int maxValue;
    // Where the marks should stand, as parts of the way from the bar's beginning to its end, in
    // order.
    std::vector<float> fractions;
};

class SegmentedBarTest : public ToggleAndButtonTest, public ::testing::WithParamInterface<MarksCase> {
protected:
    // Puts together a bar with its two end pivots, its fill and the template for its marks. The
    // template must be registered under the path given in the settings before a test calls
    // UpdateValue(), since that is where the marks are made.
    SegmentedProgressBar& MakeBar() {
        engine::Resources::RegisterTemplate("UI/TestMark", engine::Template{"Mark", true, [](engine::GameObject& root) {
                                                                                root.AddComponent<ui::Widget>();
                                                                            }});
        engine::GameObject& object = engine::GameObject::Create("HealthBar");
        engine::GameObject& begin = engine::GameObject::Create("Begin", &object.GetTransform());
        begin.GetTransform().SetPosition({0, 0, 0});
        engine::GameObject& end = engine::GameObject::Create("End", &object.GetTransform());
        // With the beginning at x = 0 and the end at 700, a mark's world x is 700 times its
        // fraction.
        end.GetTransform().SetPosition({700, 0, 0});
        ui::Widget::Settings fs;
        // The marks are expected at depth 5, one above the fill, so that they are drawn over it.
        fs.depth = 4;
        fill_ = &engine::GameObject::Create("Fill", &object.GetTransform()).AddComponent<ui::Widget>(fs);
        ui::ProgressBar::Settings ps;
        ps.foreground = fill_;
        auto& progress = object.AddComponent<ui::ProgressBar>(ps);
        SegmentedProgressBar::Settings s;
        s.progress = &progress;
        s.beginingBarPivot = &begin.GetTransform();
        s.endBarPivot = &end.GetTransform();
        s.segmentTemplate.path = "UI/TestMark";
        return object.AddComponent<SegmentedProgressBar>(s);
    }
    ui::Widget* fill_ = nullptr;
};

TEST_P(SegmentedBarTest, MarksStandEveryReferenceValue) {
    SegmentedProgressBar& bar = MakeBar();
    // The marks depend on the maximum alone; the current value of 50 plays no part in where they
    // stand.
    bar.UpdateValue(50, GetParam().maxValue);
    ASSERT_EQ(bar.Segments().size(), GetParam().fractions.size());
    for (std::size_t i = 0; i < bar.Segments().size(); ++i) {
        engine::GameObject* mark = bar.Segments()[i].Get();
        ASSERT_NE(mark, nullptr);
        EXPECT_NEAR(mark->GetTransform().Position().x, 700 * GetParam().fractions[i], 0.01f);
        EXPECT_EQ(mark->GetComponent<ui::Widget>()->Depth(), 5);
        EXPECT_EQ(mark->GetTransform().Parent(), &bar.GetTransform());
    }
}

// A mark stands at every 100 below the maximum. For 350 they are at 100, 200 and 300, which is
// 2/7, 4/7 and 6/7 of the bar, or x = 200, 400 and 600. A maximum of 300 gets none at 300 itself,
// where the bar ends, and 100 gets none at all.
INSTANTIATE_TEST_SUITE_P(Maxima, SegmentedBarTest,
                         ::testing::Values(MarksCase{"ThreeFifty", 350, {2.f / 7, 4.f / 7, 6.f / 7}},
                                           MarksCase{"ThreeHundred", 300, {1.f / 3, 2.f / 3}},
                                           MarksCase{"OneHundred", 100, {}}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(SegmentedBarTest, SameMaximumKeepsTheMarksAndANewOneRebuildsThem) {
    SegmentedProgressBar& bar = MakeBar();
    bar.UpdateValue(100, 350);
    // A copy of the handles, so that the old marks can still be asked about after the bar has
    // replaced its own list.
    const auto first = bar.Segments();
    bar.UpdateValue(200, 350);
    ASSERT_EQ(bar.Segments().size(), 3u);
    // Comparing the handles shows that these are the same objects, not new ones standing in the
    // same places.
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(bar.Segments()[i] == first[i]);
    // 250 has marks at 100 and 200 only, so the count falls from three to two.
    bar.UpdateValue(100, 250);
    Step();
    EXPECT_EQ(bar.Segments().size(), 2u);
    for (const auto& old : first) EXPECT_FALSE(old);  // destroyed at the end of the frame
}

}  // namespace
}  // namespace tarnvale
