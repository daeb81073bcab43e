/*
 * Drives the tweening parameters two ways: by calling Sample directly with a chosen factor, and by
 * letting a TweensPlayer advance them while the scene runs. Direct sampling pins down which flags
 * touch which values, how overshoot is handled and how curves and rounding apply. The played tests
 * add what depends on time: where a run starts, what a zero duration does, and when OnFinished is
 * raised. The last tests build players and parameters from a kind name and from scene data. The
 * tests build their objects in a SceneFixture scene, and start values are picked so that an
 * unwanted write would show.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Curve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneData.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "presentation/ActiveTweening.h"
#include "presentation/AlphaTweening.h"
#include "presentation/ColorTweening.h"
#include "presentation/PositionTweening.h"
#include "presentation/ScaleTweening.h"
#include "presentation/SizeTweening.h"
#include "presentation/TransformTweening.h"
#include "presentation/TweensPlayer.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

using Type = TweeningParameter::Type;

// The small tolerance absorbs float rounding from the blend, since values such as 0.1 and 0.2 have
// no exact binary form. The channel index goes into the message, so a failure tells a colour
// channel (0 to 2) from alpha (3).
void ExpectColor(const engine::Color& actual, const engine::Color& expected) {
    for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(actual[channel], expected[channel], 1e-5f) << channel;
}

// Position and scale move the flagged axes the same way, each on its own vector.
enum class AxisKind { Position, Scale };

// One sample of a 0 to {10, 20, 30} move on an object that starts at {7, 7, 7}. No blended result
// in the table equals 7, so a 7 in the expected vector means that the axis was left alone.
struct AxisCase {
    std::string name;
    AxisKind kind;
    Type flags;
    float factor;
    engine::Vector3 expected;
};

class AxisTweeningTest : public SceneFixture, public ::testing::WithParamInterface<AxisCase> {};

// Both kinds share one body: the branch prepares the vector to be moved, and the rest works
// through the common TweeningParameter interface. With factor 0.5 and only Y flagged, y becomes 0
// + 20 * 0.5 = 10, while x and z stay 7.
TEST_P(AxisTweeningTest, MovesOnlyTheFlaggedAxes) {
    const AxisCase& c = GetParam();
    engine::GameObject& object = engine::GameObject::Create("Moved");
    engine::Transform& at = object.GetTransform();
    TweeningParameter* tween = nullptr;
    if (c.kind == AxisKind::Position) {
        at.SetPosition({7, 7, 7});
        auto& position = object.AddComponent<PositionTweening>();
        position.SetTarget(&at);
        position.SetFrom({0, 0, 0});
        position.SetTo({10, 20, 30});
        tween = &position;
    } else {
        at.SetLocalScale({7, 7, 7});
        auto& scale = object.AddComponent<ScaleTweening>();
        scale.SetTarget(&at);
        scale.SetFrom({0, 0, 0});
        scale.SetTo({10, 20, 30});
        tween = &scale;
    }
    // The flags have to be in place before the sample, because they decide which axes that sample
    // writes.
    tween->SetParameterType(c.flags);
    tween->Sample(c.factor, false);
    // An exact comparison works here because the factors 0.25, 0.5, 1 and 1.5 give results that a
    // float holds exactly.
    EXPECT_EQ(c.kind == AxisKind::Position ? at.Position() : at.LocalScale(), c.expected);
}

// Position or Scale without an axis flag changes nothing; the axis flags choose what moves.
// Factors above 1 are not clamped for these two kinds: at 1.5, x reaches 10 * 1.5 = 15 and the y
// scale 20 * 1.5 = 30.
INSTANTIATE_TEST_SUITE_P(
    Flags, AxisTweeningTest,
    ::testing::Values(
        AxisCase{"PositionAloneStays", AxisKind::Position, Type::Position, 0.5f, {7, 7, 7}},
        AxisCase{"OnlyY", AxisKind::Position, Type::Position | Type::Y, 0.5f, {7, 10, 7}},
        AxisCase{"AllAxes", AxisKind::Position, Type::Position | Type::X | Type::Y | Type::Z, 0.25f, {2.5f, 5, 7.5f}},
        AxisCase{"OvershootPassesTheEnd", AxisKind::Position, Type::Position | Type::X, 1.5f, {15, 7, 7}},
        AxisCase{"ScaleAloneStays", AxisKind::Scale, Type::Scale, 0.5f, {7, 7, 7}},
        AxisCase{"ScaleOnlyZ", AxisKind::Scale, Type::Scale | Type::Z, 0.5f, {7, 7, 15}},
        AxisCase{"ScaleAllAxes", AxisKind::Scale, Type::Scale | Type::X | Type::Y | Type::Z, 1, {10, 20, 30}},
        AxisCase{"ScaleOvershoots", AxisKind::Scale, Type::Scale | Type::Y, 1.5f, {7, 30, 7}}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

struct ColorCase {
    std::string name;
    Type flags;
    float factor;
    engine::Color expected;
};

class ColorTweeningTest : public SceneFixture, public ::testing::WithParamInterface<ColorCase> {};

// Color covers red, green and blue, and Alpha covers the fourth channel, so either can move
// without the other. The widget starts at {0.3, 0.3, 0.3, 0.7}, which differs from every blended
// result in the table and shows what was kept.
TEST_P(ColorTweeningTest, ColourAndAlphaMoveApartAndStopAtTheEnds) {
    const ColorCase& c = GetParam();
    engine::GameObject& object = engine::GameObject::Create("Tinted");
    auto& widget = object.AddComponent<ui::Widget>();
    widget.SetColor({0.3f, 0.3f, 0.3f, 0.7f});
    auto& tween = object.AddComponent<ColorTweening>();
    tween.SetTarget(&widget);
    tween.SetParameterType(c.flags);
    tween.SetFrom({0, 0, 0, 0});
    tween.SetTo({1, 0.5f, 0.2f, 1});
    tween.Sample(c.factor, false);
    ExpectColor(widget.Color(), c.expected);
}

// Unlike position and scale, colour is clamped: 1.5 gives exactly the To colour and -0.5 exactly
// the From colour. At 0.5 the To colour {1, 0.5, 0.2, 1} is halved, because From is all zero.
INSTANTIATE_TEST_SUITE_P(
    Flags, ColorTweeningTest,
    ::testing::Values(ColorCase{"ColourKeepsTheAlpha", Type::Color, 0.5f, {0.5f, 0.25f, 0.1f, 0.7f}},
                      ColorCase{"AlphaKeepsTheColour", Type::Alpha, 0.5f, {0.3f, 0.3f, 0.3f, 0.5f}},
                      ColorCase{"Both", Type::Color | Type::Alpha, 0.5f, {0.5f, 0.25f, 0.1f, 0.5f}},
                      ColorCase{"OvershootStopsAtTo", Type::Color | Type::Alpha, 1.5f, {1, 0.5f, 0.2f, 1}},
                      ColorCase{"UndershootStopsAtFrom", Type::Color | Type::Alpha, -0.5f, {0, 0, 0, 0}},
                      ColorCase{"NoFlagsNoChange", Type::None, 0.5f, {0.3f, 0.3f, 0.3f, 0.7f}}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

using AlphaTweeningTest = SceneFixture;

// The object carries both a panel and a widget, and only the panel may change. At 0.25 the fade
// from 1 to 0 gives 0.75 on the panel, while the widget keeps 1. The factor 2 checks the clamp:
// without it the alpha would be -1.
TEST_F(AlphaTweeningTest, MovesThePanelBeforeTheWidgetAndStopsAtTheEnds) {
    engine::GameObject& object = engine::GameObject::Create("Faded");
    auto& widget = object.AddComponent<ui::Widget>();
    auto& panel = object.AddComponent<ui::Panel>();
    auto& tween = object.AddComponent<AlphaTweening>();
    tween.SetSupportTypes();
    tween.SetTarget(&object);
    tween.SetFrom(1);
    tween.SetTo(0);
    tween.Sample(0.25f, false);
    EXPECT_FLOAT_EQ(panel.Alpha(), 0.75f);
    EXPECT_FLOAT_EQ(widget.Alpha(), 1) << "a rectangle with a panel fades as a whole";
    tween.Sample(2, true);
    EXPECT_FLOAT_EQ(panel.Alpha(), 0);

    engine::GameObject& plain = engine::GameObject::Create("Plain");
    auto& alone = plain.AddComponent<ui::Widget>();
    // The same tween is pointed at an object without a panel. It has to look for its rectangle
    // anew after SetTarget; holding on to the earlier panel would leave this widget at 1.
    tween.SetTarget(&plain);
    tween.Sample(0.5f, false);
    EXPECT_FLOAT_EQ(alone.Alpha(), 0.5f);
}

// The tween sits on an object that has a widget of its own, which shows that a missing target does
// not fall back to the owner. Sample still returns the factor it was given.
TEST_F(AlphaTweeningTest, WithoutATargetNothingHappens) {
    engine::GameObject& object = engine::GameObject::Create("Faded");
    auto& widget = object.AddComponent<ui::Widget>();
    auto& tween = object.AddComponent<AlphaTweening>();
    tween.SetSupportTypes();
    tween.SetFrom(1);
    tween.SetTo(0);
    EXPECT_FLOAT_EQ(tween.Sample(0.5f, false), 0.5f);
    EXPECT_FLOAT_EQ(widget.Alpha(), 1);
}

using SizeTweeningTest = SceneFixture;

// The first curve drives the width and the second the height. At 0.25 the height curve is already
// at 0.5, so the height is 10 + 20 * 0.5 = 20; read through the width curve it would be 15. The
// width is 10 + 10 * 0.25 = 12.5.
TEST_F(SizeTweeningTest, TheHeightDoesNotDependOnTheWidthFlag) {
    engine::GameObject& object = engine::GameObject::Create("Sized");
    auto& widget = object.AddComponent<ui::Widget>();
    auto& tween = object.AddComponent<SizeTweening>();
    tween.SetTarget(&widget);
    tween.SetFrom({10, 10});
    tween.SetTo({20, 30});
    // A height curve that runs ahead of the factor tells the two curves apart.
    tween.SetTweenCurves({engine::Curve::Linear(0, 0, 1, 1), engine::Curve::Linear(0, 0, 0.5f, 1)});
    tween.SetParameterType(Type::Height);
    tween.Sample(0.25f, false);
    const int heightAlone = widget.Height();
    // Moving the widget away from the first result makes the second sample prove itself: a height
    // that was not written again would still read 100.
    widget.SetDimensions(100, 100);
    tween.SetParameterType(Type::Height | Type::Width);
    tween.Sample(0.25f, false);
    EXPECT_EQ(heightAlone, 20);
    EXPECT_EQ(widget.Height(), heightAlone);
    EXPECT_EQ(widget.Width(), 12) << "12.5 rounds to the even 12";
}

using TransformTweeningTest = SceneFixture;

// The moved object starts at the origin, unrotated and at scale 1, so halfway through the
// one-second play it should be near x = 5, y scale 2 and a 45 degree turn. The tolerances there
// leave room for a few frames of timing; the end values are checked much more tightly.
TEST_F(TransformTweeningTest, BlendsPositionRotationAndScaleTowardsTheOtherTransform) {
    engine::GameObject& moved = engine::GameObject::Create("Moved");
    engine::GameObject& goal = engine::GameObject::Create("Goal");
    goal.GetTransform().SetPosition({10, 0, -4});
    goal.GetTransform().SetRotation(engine::Euler(0, 90, 0));
    goal.GetTransform().SetLocalScale({3, 3, 3});

    TransformTweening& tween = TransformTweening::Play(moved.GetTransform(), 1, goal.GetTransform());
    EXPECT_EQ(tween.ParameterType(), Type::Position | Type::Rotation | Type::Scale);
    EXPECT_EQ(tween.TweenCurves().size(), TransformTweening::kCurveCount);
    RunFor(0.5f);
    const engine::Transform& at = moved.GetTransform();
    EXPECT_NEAR(at.Position().x, 5, 0.35f);
    EXPECT_NEAR(at.LocalScale().y, 2, 0.1f);
    EXPECT_NEAR(at.EulerAngles().y, 45, 3);
    // This brings the total to 1.5 s, well past the duration of 1 s, so the end values and the
    // dropped frame are read after the done sample.
    RunFor(1);
    EXPECT_NEAR(glm::distance(at.Position(), goal.GetTransform().Position()), 0, 1e-4f);
    EXPECT_NEAR(at.LocalScale().x, 3, 1e-4f);
    EXPECT_NEAR(at.EulerAngles().y, 90, 1e-2f);
    EXPECT_FALSE(tween.HasCapturedFrame()) << "dropped with the done sample";
}

// The goal differs from the moved object in rotation and scale as well, so a play that blended
// more than the position would be noticed.
TEST_F(TransformTweeningTest, APositionOnlyPlayLeavesRotationAndScale) {
    engine::GameObject& moved = engine::GameObject::Create("Moved");
    engine::GameObject& goal = engine::GameObject::Create("Goal");
    goal.GetTransform().SetPosition({0, 6, 0});
    goal.GetTransform().SetRotation(engine::Euler(0, 90, 0));
    goal.GetTransform().SetLocalScale({3, 3, 3});
    (void)TransformTweening::PlayPosition(moved.GetTransform(), 0.5f, goal.GetTransform());
    RunFor(1);
    EXPECT_NEAR(moved.GetTransform().Position().y, 6, 1e-4f);
    EXPECT_EQ(moved.GetTransform().LocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_NEAR(moved.GetTransform().EulerAngles().y, 0, 1e-3f);
}

// The start is captured again for each run. In the first run x goes from 0 to 10; in the second
// the goal is at 20 and x must go from 10 to 20, passing 15 halfway. A start kept from the first
// run would put x back at 0 on the second reset.
TEST_F(TransformTweeningTest, ASecondRunStartsWhereTheFirstEnded) {
    engine::GameObject& moved = engine::GameObject::Create("Moved");
    engine::GameObject& goal = engine::GameObject::Create("Goal");
    goal.GetTransform().SetPosition({10, 0, 0});
    TweensPlayer::Settings settings;
    settings.tweenDuration = 1;
    TweensPlayer& player = moved.AddComponent<TweensPlayer>(settings);
    auto& tween = player.AddParameter<TransformTweening>();
    tween.SetParameterType(Type::Position);
    tween.SetTarget(&moved.GetTransform());
    tween.SetTo(&goal.GetTransform());

    for (const float goalX : {10.0f, 20.0f}) {
        // SetTo was given a pointer to the goal's transform, so moving the goal is enough to
        // change the end of the next run.
        goal.GetTransform().SetPosition({goalX, 0, 0});
        player.ResetForForwardPlaying();
        EXPECT_NEAR(moved.GetTransform().Position().x, goalX - 10, 1e-4f) << "the reset shows the captured start";
        player.PlayForward();
        RunFor(0.5f);
        EXPECT_NEAR(moved.GetTransform().Position().x, goalX - 5, 0.35f);
        RunFor(1);
        // The run has to be over before the next reset, because the captured start is dropped with
        // the done sample. The assertion stops the test here, as the second pass would mean
        // nothing otherwise.
        ASSERT_FALSE(player.Enabled());
    }
}

// The target is set but SetTo is never called. The sample must then leave the transform as it is
// and not blend it towards some default.
TEST_F(TransformTweeningTest, WithoutAGoalNothingMoves) {
    engine::GameObject& moved = engine::GameObject::Create("Moved");
    moved.GetTransform().SetPosition({1, 2, 3});
    auto& tween = moved.AddComponent<TransformTweening>();
    tween.SetSupportTypes();
    tween.SetTarget(&moved.GetTransform());
    tween.Sample(0.5f, false);
    EXPECT_EQ(moved.GetTransform().Position(), engine::Vector3(1, 2, 3));
}

using ActiveTweeningTest = SceneFixture;

// An on/off state has nothing in between: From holds while the curve value is 0, and the smallest
// rise switches to To. Through the straight curve, a factor of 0.01 is already enough. The target
// is a different object from the one that holds the tween.
TEST_F(ActiveTweeningTest, ShowsFromUntilTheCurveRises) {
    engine::GameObject& object = engine::GameObject::Create("Switched");
    engine::GameObject& target = engine::GameObject::Create("Target");
    ActiveTweening& tween = object.AddComponent<ActiveTweening>();
    tween.SetSupportTypes();
    tween.SetTarget(&target);
    tween.SetFrom(false);
    tween.SetTo(true);
    tween.SetTweenCurves({engine::Curve::Linear(0, 0, 1, 1)});
    tween.Sample(0, false);
    EXPECT_FALSE(target.ActiveSelf());
    tween.Sample(0.01f, false);
    EXPECT_TRUE(target.ActiveSelf());
}

// The static plays: a one-off player and parameter on the widget's object.
class OneOffPlayTest : public SceneFixture {
protected:
    // The widget is white and opaque before each test, which gives the plays below a known start:
    // they are handed only an end value and read the start from the widget. Both pointers are
    // borrowed from the scene.
    void SetUp() override {
        SceneFixture::SetUp();
        object_ = &engine::GameObject::Create("Tinted");
        widget_ = &object_->AddComponent<ui::Widget>();
        widget_->SetColor({1, 1, 1, 1});
    }
    engine::GameObject* object_ = nullptr;
    ui::Widget* widget_ = nullptr;
};

TEST_F(OneOffPlayTest, AColourPlayRunsFromTheWidgetsColourAndFinishes) {
    ColorTweening& tween = ColorTweening::Play(*widget_, 1, {0, 0, 1, 0});
    EXPECT_EQ(tween.ParameterType(), Type::Color | Type::Alpha);
    ExpectColor(tween.From(), {1, 1, 1, 1});
    ASSERT_EQ(tween.TweenCurves().size(), 1u);
    EXPECT_FLOAT_EQ(tween.TweenCurves()[0].Evaluate(0.3f), 0.3f) << "the straight curve";
    TweensPlayer* player = object_->GetComponent<TweensPlayer>();
    ASSERT_NE(player, nullptr);
    int finished = 0;
    // Locals are destroyed in reverse order, so the subscription goes before the counter that its
    // handler refers to.
    engine::Subscription counted = player->OnFinished.Subscribe([&finished](TweensPlayer&) { ++finished; });
    RunFor(0.5f);
    EXPECT_NEAR(widget_->Color().b, 1, 1e-5f);
    EXPECT_NEAR(widget_->Color().r, 0.5f, 0.05f);
    RunFor(1);
    ExpectColor(widget_->Color(), {0, 0, 1, 0});
    EXPECT_EQ(finished, 1);
}

// The player is fetched first so that the counter is subscribed before the play starts. A
// zero-length static play sets the end value directly and leaves the player disabled, so
// OnFinished stays silent, even after another frame. PlayForward on a player with zero duration,
// in contrast, does raise it.
TEST_F(OneOffPlayTest, AZeroDurationShowsTheEndAtOnceWithoutFinishing) {
    TweensPlayer& player = TweensPlayer::Get(*object_, 1);
    int finished = 0;
    engine::Subscription counted = player.OnFinished.Subscribe([&finished](TweensPlayer&) { ++finished; });
    (void)ColorTweening::PlayAlpha(*widget_, 0, 0.25f);
    EXPECT_FLOAT_EQ(widget_->Alpha(), 0.25f);
    EXPECT_FALSE(player.Enabled());
    Step();
    EXPECT_EQ(finished, 0);
}

// Colour and alpha plays live side by side on one player, each with its own parameter. The
// repeated colour play reuses the first parameter, and its alpha of 1 is ignored because only
// Color is flagged; the widget therefore ends with the new red and the 0.5 of the alpha play.
TEST_F(OneOffPlayTest, EachFlagSetGetsItsOwnParameterOnTheOnePlayer) {
    ColorTweening& colour = ColorTweening::PlayColor(*widget_, 0, {0, 1, 0, 1});
    ColorTweening& alpha = ColorTweening::PlayAlpha(*widget_, 0, 0.5f);
    EXPECT_NE(&colour, &alpha);
    EXPECT_EQ(&ColorTweening::PlayColor(*widget_, 0, {1, 0, 0, 1}), &colour) << "found again by its exact flags";
    ExpectColor(widget_->Color(), {1, 0, 0, 0.5f});
    TweensPlayer* player = object_->GetComponent<TweensPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ((*player)[Type::Color].size(), 1u);
    EXPECT_EQ((*player)[Type::Alpha].size(), 1u);
}

// The play is started with a widget but targets the widget's object. That object has no panel, so
// the widget itself fades, from its current alpha of 1.
TEST_F(OneOffPlayTest, AnAlphaPlayFadesTheRectangle) {
    AlphaTweening& tween = AlphaTweening::PlayAlpha(*widget_, 1, 0);
    EXPECT_EQ(tween.Target(), object_);
    EXPECT_FLOAT_EQ(tween.From(), 1);
    RunFor(0.5f);
    EXPECT_NEAR(widget_->Alpha(), 0.5f, 0.05f);
    RunFor(1);
    EXPECT_FLOAT_EQ(widget_->Alpha(), 0);
}

// The flags are plain integers because scene data stores them as numbers; a renumbered enum would
// fail here before it misread saved scenes.
struct KindCase {
    std::string name;
    const char* kind;
    int supportTypes;  // 0: refused
};

class AddParameterByKindTest : public SceneFixture, public ::testing::WithParamInterface<KindCase> {};

TEST_P(AddParameterByKindTest, AddsTheNamedKindWithItsOwnFlags) {
    const KindCase& c = GetParam();
    engine::GameObject& object = engine::GameObject::Create("Tweened");
    TweensPlayer& player = object.AddComponent<TweensPlayer>();
    // Reading the list before the add also fills its cache, which gives the size check after the
    // add its point.
    ASSERT_TRUE(player.Parameters().empty());
    TweeningParameter* added = player.AddParameter(c.kind);
    // A refused kind returns null, leaves the list empty and logs a message naming AddParameter().
    if (c.supportTypes == 0) {
        EXPECT_EQ(added, nullptr);
        EXPECT_TRUE(player.Parameters().empty());
        EXPECT_TRUE(LogCapture().Contains("AddParameter()"));
        return;
    }
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(static_cast<int>(added->ParameterType()), c.supportTypes);
    ASSERT_EQ(player.Parameters().size(), 1u) << "the cached list is read again";
    EXPECT_EQ(player.Parameters().front(), added);
}

// Supported flags are sums of bits: ColorTweening's 24 is 8 for colour plus 16 for alpha, the same
// numbers the scene data test uses. The two refused kinds differ: one name does not exist, the
// other names a component that is not a parameter.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AddParameterByKindTest,
    ::testing::Values(KindCase{"Position", "PositionTweening", 897}, KindCase{"Scale", "ScaleTweening", 900},
                      KindCase{"Color", "ColorTweening", 24}, KindCase{"Alpha", "AlphaTweening", 16},
                      KindCase{"Size", "SizeTweening", 96}, KindCase{"Transform", "TransformTweening", 7},
                      KindCase{"Active", "ActiveTweening", 1024}, KindCase{"UnknownName", "NoSuchTweening", 0},
                      KindCase{"NotAParameter", "TweensPlayer", 0}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

using TweeningSceneDataTest = SceneFixture;

// The player's data lists no parameters; it must find the three on its own object. Targets are
// given by object name, and "Label" comes after the object that refers to it, so names can only be
// resolved once the whole tree exists.
TEST_F(TweeningSceneDataTest, PlayersAndTheirParametersComeFromSceneData) {
    auto parsed = engine::SceneData::Parse(R"({"name": "Root", "children": [
      {"name": "Fade", "components": [
        {"type": "Panel"},
        {"type": "TweensPlayer", "tweenDuration": 1},
        {"type": "AlphaTweening", "parameterType": 16, "target": "Fade", "from": 1, "to": 0,
         "tweenCurves": [[{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1},
                          {"time": 1, "value": 1, "inTangent": 1, "outTangent": 0}]]},
        {"type": "ColorTweening", "parameterType": 8, "target": "Label", "from": [1, 0, 0, 1], "to": [0, 0, 1, 1]},
        {"type": "ScaleTweening", "parameterType": 2308, "target": "Label", "to": [1, 3, 1]}]},
      {"name": "Label", "components": [{"type": "Widget"}]}
    ]})",
                                           "tween-template.json", engine::SceneData::Kind::Template);
    ASSERT_NE(parsed, nullptr);
    engine::GameObject& root = engine::Instantiate(engine::SceneData::MakeTemplate(parsed, "Tests/Fade"));
    Step();
    engine::GameObject& fade = root.GetTransform().Find("Fade")->GetGameObject();
    engine::GameObject& label = root.GetTransform().Find("Label")->GetGameObject();
    TweensPlayer* player = fade.GetComponent<TweensPlayer>();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->Parameters().size(), 3u);
    // The scale tween's 2308 is 2048 + 256 + 4. The unknown bit is reported, yet the rest must
    // still work, as the y scale below shows.
    EXPECT_TRUE(LogCapture().Contains("unknown flags")) << "2048 is no flag";

    player->ResetForForwardPlaying();
    player->PlayForward();
    RunFor(0.5f);
    EXPECT_NEAR(fade.GetComponent<ui::Panel>()->Alpha(), 0.5f, 0.05f);
    EXPECT_NEAR(label.GetComponent<ui::Widget>()->Color().r, 0.5f, 0.05f);
    // The scale data has no "from", and y still reads 2 halfway to 3, so the run starts from 1.
    EXPECT_NEAR(label.GetTransform().LocalScale().y, 2, 0.1f);
    RunFor(1);
    EXPECT_FLOAT_EQ(fade.GetComponent<ui::Panel>()->Alpha(), 0);
    ExpectColor(label.GetComponent<ui::Widget>()->Color(), {0, 0, 1, 1});
}

}  // namespace
}  // namespace tarnvale::test
