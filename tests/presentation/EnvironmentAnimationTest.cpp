#include "presentation/EnvironmentAnimation.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Renderer.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/ScaleTween.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

using Style = AnimateParameters::AnimateStyle;
using Kind = AnimateParameters::Parameter;

struct StepCase {
    std::string name;
    Style style;
    float duration;
    float applyDuration;
    float amountPerTime;
    float factor;
    float deltaTime;
    float expectedFactor;
    float expectedAmount;
};

class AnimateParametersStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(AnimateParametersStepTest, MovesWrapsOrReflectsTheFactor) {
    const StepCase& c = GetParam();
    AnimateParameters entry;
    entry.animateStyle = c.style;
    entry.duration = c.duration;
    entry.applyDuration = c.applyDuration;
    entry.amountPerTime = c.amountPerTime;
    entry.factor = c.factor;
    EXPECT_NEAR(entry.Step(c.deltaTime), c.expectedFactor, 1e-5f);
    EXPECT_NEAR(entry.amountPerTime, c.expectedAmount, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, AnimateParametersStepTest,
    ::testing::Values(StepCase{"FirstStepTakesTheSpeed", Style::Loop, 2, 0, 0, 0, 0.5f, 0.25f, 0.5f},
                      StepCase{"LoopWraps", Style::Loop, 1, 1, 1, 0.9f, 0.3f, 0.2f, 1},
                      StepCase{"PingPongReflectsAtTheTop", Style::PingPong, 1, 1, 1, 0.9f, 0.3f, 0.8f, -1},
                      StepCase{"PingPongReflectsAtTheBottom", Style::PingPong, 1, 1, -1, 0.1f, 0.3f, 0.2f, 1},
                      StepCase{"NewDurationKeepsTheDirection", Style::PingPong, 4, 1, -1, 0.5f, 1, 0.25f, -0.25f},
                      StepCase{"NewZeroDurationStandsStill", Style::Loop, 0, 0, 0, 0.3f, 1, 0.3f, 0},
                      StepCase{"DurationChangedToZeroRunsFlatOut", Style::PingPong, 0, 1, 1, 0, 0.0015f, 0.5f, -1000}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

struct SampleCase {
    std::string name;
    Kind kind;
    float w;
    engine::Vector3 start;
    engine::Vector3 position;
    engine::Vector3 euler;
    engine::Vector3 scale;
};

class AnimateParametersSampleTest : public SceneFixture, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(AnimateParametersSampleTest, WritesTheBlendOfItsKind) {
    const SampleCase& c = GetParam();
    engine::Transform& target = engine::GameObject::Create("Rock").GetTransform();
    AnimateParameters entry;
    entry.parameter = c.kind;
    entry.from = {0, 10, 0};
    entry.to = {20, 30, 40};
    entry.Sample(target, c.w, c.start);
    const engine::Vector3 euler = target.LocalEulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(target.LocalPosition()[axis], c.position[axis], 1e-3f) << "position " << axis;
        EXPECT_NEAR(euler[axis], c.euler[axis], 1e-2f) << "rotation " << axis;
        EXPECT_NEAR(target.LocalScale()[axis], c.scale[axis], 1e-3f) << "scale " << axis;
    }
}

const engine::Vector3 kNone{0, 0, 0};
const engine::Vector3 kOne{1, 1, 1};

INSTANTIATE_TEST_SUITE_P(
    Kinds, AnimateParametersSampleTest,
    ::testing::Values(SampleCase{"Position", Kind::Position, 0.5f, kNone, {10, 20, 20}, kNone, kOne},
                      SampleCase{"PositionOvershoots", Kind::Position, 1.5f, kNone, {30, 40, 60}, kNone, kOne},
                      SampleCase{"Rotation", Kind::Rotation, 0.5f, kNone, kNone, {10, 20, 20}, kOne},
                      SampleCase{"RotationIsClamped", Kind::Rotation, 1.5f, kNone, kNone, {20, 30, 40}, kOne},
                      SampleCase{"Scale", Kind::Scale, 0.25f, kNone, kNone, kNone, {5, 15, 10}},
                      SampleCase{"DeltaPosition", Kind::DeltaPosition, 0.5f, {1, 2, 3}, {11, 22, 23}, kNone, kOne},
                      SampleCase{"DeltaRotation", Kind::DeltaRotation, 0.5f, {5, 0, 0}, kNone, {15, 20, 20}, kOne},
                      SampleCase{"DeltaScale", Kind::DeltaScale, 0, {1, 1, 1}, kNone, kNone, {1, 11, 1}}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

class EnvironmentAnimationTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::Camera::Settings view;
        view.isMain = true;
        engine::GameObject& camera = engine::GameObject::Create("Camera");
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<engine::Camera>(view);
    }

    static AnimateParameters Bob() {
        AnimateParameters entry;
        entry.parameter = Kind::DeltaPosition;
        entry.from = {0, 0, 0};
        entry.to = {0, 2, 0};
        entry.duration = 2;
        entry.changeCurve = engine::Curve::Linear(0, 0, 1, 1);
        return entry;
    }

    EnvironmentAnimation& Make(AnimatePlayMode mode, bool withRenderer) {
        engine::GameObject& object = engine::GameObject::Create("Tree");
        object.GetTransform().SetLocalPosition({0, 1, 0});
        if (withRenderer) object.AddComponent<engine::Renderer>();
        EnvironmentAnimation::Settings settings;
        settings.playMode = mode;
        settings.parameters.push_back(Bob());
        return object.AddComponent<EnvironmentAnimation>(settings);
    }
};

TEST_F(EnvironmentAnimationTest, AddsToThePlaceItStartedFrom) {
    EnvironmentAnimation& tree = Make(AnimatePlayMode::OnlyAtCamera, true);
    RunFor(1.0f);
    EXPECT_NEAR(tree.Parameters().front().factor, 0.5f, 0.02f);
    EXPECT_NEAR(tree.GetTransform().LocalPosition().y, 2.0f, 0.05f);
}

TEST_F(EnvironmentAnimationTest, OffScreenItFreezesAndGoesOnFromTheSameFactorWhenSeen) {
    EnvironmentAnimation& tree = Make(AnimatePlayMode::OnlyAtCamera, true);
    RunFor(0.5f);
    const float factor = tree.Parameters().front().factor;
    tree.GetTransform().SetLocalPosition({5000, 1, 0});
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(tree.Parameters().front().factor, factor);
    EXPECT_EQ(tree.GetTransform().LocalPosition(), engine::Vector3(5000, 1, 0));
    tree.GetTransform().SetLocalPosition({0, 1, 0});
    Step();
    EXPECT_NEAR(tree.Parameters().front().factor, factor + 1.0f / 120, 1e-4f);
}

TEST_F(EnvironmentAnimationTest, AlwaysModeRunsUnseenAndWithoutARenderer) {
    EnvironmentAnimation& tree = Make(AnimatePlayMode::Always, false);
    RunFor(0.5f);
    EXPECT_GT(tree.Parameters().front().factor, 0.2f);
}

TEST_F(EnvironmentAnimationTest, OnlyAtCameraWithoutARendererStandsStill) {
    EnvironmentAnimation& tree = Make(AnimatePlayMode::OnlyAtCamera, false);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(tree.Parameters().front().factor, 0.0f);
}

TEST_F(EnvironmentAnimationTest, SpreadOfTimeDrawsTheDurationFromItsRange) {
    engine::Random::Seed(7);
    engine::GameObject& object = engine::GameObject::Create("Bush");
    EnvironmentAnimation::Settings settings;
    settings.playMode = AnimatePlayMode::Always;
    for (int i = 0; i < 8; ++i) {
        AnimateParameters entry = Bob();
        entry.spreadOfTime = {3, 5};
        settings.parameters.push_back(entry);
    }
    EnvironmentAnimation& bush = object.AddComponent<EnvironmentAnimation>(settings);
    Step();
    bool varied = false;
    for (const AnimateParameters& entry : bush.Parameters()) {
        EXPECT_GE(entry.duration, 3.0f);
        EXPECT_LE(entry.duration, 5.0f);
        varied = varied || entry.duration != bush.Parameters().front().duration;
    }
    EXPECT_TRUE(varied);
}

TEST_F(EnvironmentAnimationTest, InitTakesTheObjectsPositionAndScaleTweens) {
    engine::GameObject& object = engine::GameObject::Create("Cloud");
    ui::PositionTween::Settings move;
    move.from = {0, 0, 0};
    move.to = {4, 0, 0};
    move.duration = 3;
    move.style = ui::Tween::Style::PingPong;
    move.playOnStart = false;
    object.AddComponent<ui::PositionTween>(move);
    ui::ScaleTween::Settings grow;
    grow.from = {1, 1, 1};
    grow.to = {2, 2, 2};
    grow.duration = 5;
    grow.style = ui::Tween::Style::Once;
    grow.curve = {{{0, 0}}, {{0.5f, 0.8f}}, {{1, 1}}};
    grow.playOnStart = false;
    object.AddComponent<ui::ScaleTween>(grow);
    EnvironmentAnimation& cloud = object.AddComponent<EnvironmentAnimation>();
    cloud.Init();

    ASSERT_EQ(cloud.Parameters().size(), 2u);
    const AnimateParameters& position = cloud.Parameters()[0];
    EXPECT_EQ(position.parameter, Kind::Position);
    EXPECT_EQ(position.to, engine::Vector3(4, 0, 0));
    EXPECT_FLOAT_EQ(position.duration, 3);
    EXPECT_EQ(position.animateStyle, Style::PingPong);
    EXPECT_NEAR(position.changeCurve.Evaluate(0.3f), 0.3f, 1e-4f);
    const AnimateParameters& scale = cloud.Parameters()[1];
    EXPECT_EQ(scale.parameter, Kind::Scale);
    EXPECT_EQ(scale.animateStyle, Style::Loop);
    EXPECT_NEAR(scale.changeCurve.Evaluate(0.25f), 0.4f, 1e-4f);
    EXPECT_NEAR(scale.changeCurve.Evaluate(0.75f), 0.9f, 1e-4f);
}

}  // namespace
}  // namespace tarnvale::test
