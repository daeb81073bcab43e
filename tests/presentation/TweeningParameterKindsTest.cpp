#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Curve.h"
#include "platform/engine/GameObject.h"
#include "presentation/ActiveTweening.h"
#include "presentation/PositionTweening.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

using Type = TweeningParameter::Type;

struct PositionCase {
    std::string name;
    Type flags;
    float factor;
    engine::Vector3 expected;
};

class PositionTweeningTest : public SceneFixture, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(PositionTweeningTest, MovesOnlyTheFlaggedAxes) {
    const PositionCase& c = GetParam();
    engine::GameObject& object = engine::GameObject::Create("Moved");
    object.GetTransform().SetPosition({7, 7, 7});
    PositionTweening& tween = object.AddComponent<PositionTweening>();
    tween.SetTarget(&object.GetTransform());
    tween.SetParameterType(c.flags);
    tween.SetFrom({0, 0, 0});
    tween.SetTo({10, 20, 30});
    tween.Sample(c.factor, false);
    EXPECT_EQ(object.GetTransform().Position(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, PositionTweeningTest,
    ::testing::Values(PositionCase{"PositionAloneStays", Type::Position, 0.5f, {7, 7, 7}},
                      PositionCase{"OnlyY", Type::Position | Type::Y, 0.5f, {7, 10, 7}},
                      PositionCase{"AllAxes", Type::Position | Type::X | Type::Y | Type::Z, 0.25f, {2.5f, 5, 7.5f}},
                      PositionCase{"OvershootPassesTheEnd", Type::Position | Type::X, 1.5f, {15, 7, 7}}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

using ActiveTweeningTest = SceneFixture;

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

}  // namespace
}  // namespace tarnvale::test
