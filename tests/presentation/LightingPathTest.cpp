/*
 * Steps a LightingPath through its fade in, its blinking and its hiding, and reads its state from
 * Alpha, Factor and the From and To of the current fade. The fade in begins by itself once the
 * component is in the scene, so a test calls Show only to try it on a running or hidden path.
 */
#include "presentation/LightingPath.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// One frame of the runner; alphas are checked to within two frames of fade.
constexpr float kFrame = 1.0f / 60;

class LightingPathTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject& object = engine::GameObject::Create("Path");
        renderer_ = &object.AddComponent<engine::Renderer>();
        renderer_->SetAlpha(0);
        path_ = &object.AddComponent<LightingPath>();
    }

    engine::Renderer* renderer_ = nullptr;
    LightingPath* path_ = nullptr;
};

TEST_F(LightingPathTest, FadesInThenBlinksBetweenFullAndTheDownLimit) {
    RunFor(0.5f);
    EXPECT_NEAR(path_->Alpha(), 0.5f, 2 * kFrame);
    RunFor(0.5f + 2 * kFrame);
    EXPECT_FLOAT_EQ(path_->From(), 1.0f);
    EXPECT_FLOAT_EQ(path_->To(), 0.25f);
    RunFor(0.5f);
    // Half of the way down from 1 to 0.25 is 1 - 0.75 * 0.5 = 0.625. The two extra frames before
    // this make sure the fade in has ended, and the margin allows for them.
    EXPECT_NEAR(path_->Alpha(), 0.625f, 2 * kFrame);
    RunFor(0.5f + 2 * kFrame);
    EXPECT_FLOAT_EQ(path_->From(), 0.25f);
    EXPECT_FLOAT_EQ(path_->To(), 1.0f);
    EXPECT_TRUE(path_->GetGameObject().ActiveSelf());
}

TEST_F(LightingPathTest, HideDuringTheFadeInFadesOutFromTheAlphaReachedThenSwitchesOff) {
    RunFor(0.4f);
    const float reached = path_->Alpha();
    path_->Hide();
    EXPECT_FLOAT_EQ(path_->From(), reached);
    EXPECT_FLOAT_EQ(path_->To(), 0.0f);
    RunFor(0.5f);
    // The fade out takes a second from whatever alpha it starts at: from about 0.4 it stands near
    // 0.2 after half a second.
    EXPECT_NEAR(path_->Alpha(), reached * 0.5f, 2 * kFrame);
    EXPECT_TRUE(path_->GetGameObject().ActiveSelf());
    RunFor(0.5f + 2 * kFrame);
    EXPECT_FALSE(path_->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(renderer_->Alpha(), 0.0f);
}

TEST_F(LightingPathTest, ShowOnAnActivePathChangesNothing) {
    RunFor(0.3f);
    const float factor = path_->Factor();
    path_->Show();
    // An unchanged factor shows that the running fade was not started over.
    EXPECT_FLOAT_EQ(path_->Factor(), factor);
    EXPECT_FLOAT_EQ(path_->From(), 0.0f);
    EXPECT_FLOAT_EQ(path_->To(), 1.0f);
}

TEST_F(LightingPathTest, ShowAfterHidingFadesInAgainFromZero) {
    path_->Hide();
    RunFor(1.1f);
    ASSERT_FALSE(path_->GetGameObject().ActiveSelf());
    path_->Show();
    EXPECT_FLOAT_EQ(path_->Factor(), 0.0f);
    EXPECT_FLOAT_EQ(path_->From(), 0.0f);
    EXPECT_FLOAT_EQ(path_->To(), 1.0f);
    RunFor(0.25f);
    EXPECT_NEAR(path_->Alpha(), 0.25f, 2 * kFrame);
}

TEST_F(LightingPathTest, WithoutARendererItStillRunsItsFade) {
    engine::GameObject& bare = engine::GameObject::Create("Bare");
    LightingPath& path = bare.AddComponent<LightingPath>();
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(path.Alpha(), 0.0f);
    // With no renderer the alpha reads 0, so To is what tells that the fade in ended and the
    // blinking began.
    EXPECT_FLOAT_EQ(path.To(), 0.25f);
}

}  // namespace
}  // namespace tarnvale::test
