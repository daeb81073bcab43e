/*
 * Checks a control that shows, plays and hides a sprite animation depending on whether it is on
 * screen. The fixture puts a sprite, a three-frame animation and the control on one object and
 * counts the start and end events. Tests call StartAnimation, let time pass and read the sprite's
 * alpha, the current frame and the counters.
 */
#include "presentation/SpriteAnimationControl.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

class SpriteAnimationControlTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject& object = engine::GameObject::Create("Flag");
        ui::Sprite::Settings look;
        look.width = 1;
        look.height = 1;
        sprite_ = &object.AddComponent<ui::Sprite>(look);
        ui::SpriteAnimation::Settings frames;
        frames.frames = {"flag_0", "flag_1", "flag_2"};
        frames.framesPerSecond = 30;
        animation_ = &object.AddComponent<ui::SpriteAnimation>(frames);
        // Added last, so that the sprite and the animation are already on the object when the
        // control is created.
        control_ = &object.AddComponent<SpriteAnimationControl>();
        // Subscribed after the control exists, so events raised while it was being added are not
        // counted.
        started_ = control_->OnStartAnimation.Subscribe([this](SpriteAnimationControl&) { ++startedCount_; });
        ended_ = control_->OnEndAnimation.Subscribe([this](SpriteAnimationControl&) { ++endedCount_; });
    }
    void TearDown() override {
        // The handlers capture this fixture, so they are released before the scene is torn down;
        // an end event raised during teardown then can't reach them.
        started_.Release();
        ended_.Release();
        SceneFixture::TearDown();
    }

    ui::Sprite* sprite_ = nullptr;
    ui::SpriteAnimation* animation_ = nullptr;
    SpriteAnimationControl* control_ = nullptr;
    engine::Subscription started_;
    engine::Subscription ended_;
    int startedCount_ = 0;
    int endedCount_ = 0;
};

TEST_F(SpriteAnimationControlTest, StartsHiddenAndPaused) {
    EXPECT_FLOAT_EQ(sprite_->Alpha(), 0.0f);
    EXPECT_FALSE(animation_->IsPlaying());
    EXPECT_FALSE(control_->IsStarted());
}

TEST_F(SpriteAnimationControlTest, OnScreenStartShowsAndPlaysFromTheFirstFrame) {
    ASSERT_TRUE(control_->IsVisible());
    EXPECT_TRUE(control_->StartAnimation(true));
    EXPECT_FLOAT_EQ(sprite_->Alpha(), 1.0f);
    EXPECT_EQ(animation_->Frame(), 0);
    EXPECT_EQ(sprite_->SpriteName(), "flag_0");
    EXPECT_TRUE(animation_->Loop());
    EXPECT_EQ(startedCount_, 1);
    // At 30 frames per second the three frames last 0.1 seconds, so one second is about ten passes
    // and the animation must have looped.
    RunFor(1.0f);
    EXPECT_TRUE(animation_->IsPlaying());
    EXPECT_TRUE(control_->IsStarted());
}

TEST_F(SpriteAnimationControlTest, OffScreenStartReturnsThePlayingStateAndStaysHidden) {
    control_->GetTransform().SetPosition({3, 0, 0});
    ASSERT_FALSE(control_->IsVisible());
    EXPECT_FALSE(control_->StartAnimation(true));
    EXPECT_FLOAT_EQ(sprite_->Alpha(), 0.0f);
    EXPECT_EQ(startedCount_, 0);

    // Started directly, behind the control's back. The second call now returns true although it
    // shows nothing, so the result reports whether the animation is playing, not whether this call
    // started it.
    animation_->Play();
    EXPECT_TRUE(control_->StartAnimation(false));
    EXPECT_FLOAT_EQ(sprite_->Alpha(), 0.0f);
}

TEST_F(SpriteAnimationControlTest, OneShotAnimationHidesItselfWhenItEnds) {
    ASSERT_TRUE(control_->StartAnimation(false));
    // The count is taken here so that the check below measures just the end that follows, whatever
    // was raised earlier.
    const int endedBefore = endedCount_;
    // Twice the 0.1 seconds that one pass takes, so the animation has ended with time to spare.
    RunFor(0.2f);
    EXPECT_FALSE(control_->IsStarted());
    EXPECT_FLOAT_EQ(sprite_->Alpha(), 0.0f);
    EXPECT_EQ(endedCount_, endedBefore + 1);
    EXPECT_EQ(sprite_->SpriteName(), "flag_2");
}

// The control's own sprite spans -0.5 to 0.5. With the child at 1.5 the whole spans -0.5 to 2,
// centre 0.75; at 3.5 it spans -0.5 to 4, centre 1.75, which is off screen although the control's
// own sprite hasn't moved.
TEST_F(SpriteAnimationControlTest, VisibilityUsesTheCentreOfEveryWidgetBelow) {
    engine::GameObject& far = engine::GameObject::Create("Far", &control_->GetTransform());
    ui::Sprite::Settings look;
    look.width = 1;
    look.height = 1;
    far.AddComponent<ui::Sprite>(look);
    far.GetTransform().SetLocalPosition({1.5f, 0, 0});
    EXPECT_TRUE(control_->IsVisible());  // centre at x 0.75
    far.GetTransform().SetLocalPosition({3.5f, 0, 0});
    EXPECT_FALSE(control_->IsVisible());  // centre at x 1.75
}

}  // namespace
}  // namespace tarnvale::test
