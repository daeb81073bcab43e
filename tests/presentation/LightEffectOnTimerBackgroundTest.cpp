/*
 * Runs a light through its delay and its growth, and checks its scale and its two events on the
 * way. Make subscribes both counters before the effect begins, because the started event comes
 * from within StartEffect.
 */
#include "presentation/LightEffectOnTimerBackground.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

class LightEffectOnTimerBackgroundTest : public SceneFixture {
protected:
    LightEffectOnTimerBackground& Make(engine::Curve curve) {
        LightEffectOnTimerBackground::Settings settings;
        settings.curve = std::move(curve);
        auto& light = engine::GameObject::Create("Light").AddComponent<LightEffectOnTimerBackground>(settings);
        subscriptions_.push_back(light.OnStartedEffect.Subscribe([this](auto&) { ++started_; }));
        subscriptions_.push_back(light.OnFinishedEffect.Subscribe([this](auto&) { ++finished_; }));
        return light;
    }
    void TearDown() override {
        subscriptions_.clear();
        SceneFixture::TearDown();
    }

    std::vector<engine::Subscription> subscriptions_;
    int started_ = 0;
    int finished_ = 0;
};

TEST_F(LightEffectOnTimerBackgroundTest, GrowsFromSmallAfterItsDelayAndReportsBothEnds) {
    LightEffectOnTimerBackground& light = Make(engine::Curve::Linear(0, 0, 1, 1));
    light.GetTransform().SetLocalScale({3, 3, 3});
    light.StartEffect(1.0f, 2.0f, 0.5f);
    EXPECT_EQ(light.GetTransform().LocalScale(), engine::Vector3(0.2f));
    EXPECT_EQ(started_, 1);
    EXPECT_FLOAT_EQ(light.Duration(), 1.0f);
    EXPECT_FLOAT_EQ(light.Scale(), 2.0f);
    EXPECT_FLOAT_EQ(light.Delay(), 0.5f);

    RunFor(0.45f);
    EXPECT_NEAR(light.GetTransform().LocalScale().x, 0.2f, 1e-4f);
    RunFor(0.55f);
    // One second has passed, 0.5 s of it delay, so the growth is half done: 0.2 + 1.8 * 0.5 = 1.1.
    // One frame changes the scale by 0.03, hence the wide margin.
    EXPECT_NEAR(light.GetTransform().LocalScale().x, 1.1f, 0.05f);
    EXPECT_EQ(finished_, 0);
    RunFor(0.55f);
    EXPECT_NEAR(light.GetTransform().LocalScale().y, 2.0f, 1e-4f);
    EXPECT_EQ(finished_, 1);
}

TEST_F(LightEffectOnTimerBackgroundTest, ItsCurveShapesTheGrowth) {
    // Eases in and out: a quarter of the way the light has grown well under a quarter.
    LightEffectOnTimerBackground& light = Make(engine::Curve({{0, 0, 0, 0}, {1, 1, 0, 0}}));
    light.StartEffect(1.0f, 1.0f, 0);
    RunFor(0.25f);
    // A cubic with flat ends is 3t² - 2t³, which at t = 0.25 gives 0.1875 - 0.03125 = 0.15625 and
    // a scale of 0.325. Straight growth would give 0.4, outside the margin.
    EXPECT_NEAR(light.GetTransform().LocalScale().x, 0.2f + 0.8f * 0.15625f, 0.02f);
}

}  // namespace
}  // namespace tarnvale::test
