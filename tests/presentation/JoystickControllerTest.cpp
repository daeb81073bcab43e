/*
 * Drags a finger over the screen and checks when the joystick shows, how strong a push it reports
 * and where its base and thumb are drawn. Touches are given in pixels while the sprites are placed
 * in UI units, so the position checks convert with the root's PixelSizeAdjustment. The reported
 * vectors collect in moved_, and the last one is the state after the drag.
 */
#include "presentation/JoystickController.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/UiRoot.h"
#include "presentation/TouchManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::TouchPhase;
using engine::Vector2;

// Screen 1920 x 1080; bottom-left area 384 x 324 px; reach 0.3 x 540 = 162 px.
class JoystickTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        TouchManager::SetLikeIPhone(true);
        engine::GameObject::Create("Touches").AddComponent<TouchManager>();
        engine::GameObject& root = engine::GameObject::Create("UIRoot");
        root_ = &root.AddComponent<ui::UiRoot>();
        engine::GameObject& stick = engine::GameObject::Create("Stick");
        stick.GetTransform().SetParent(&root.GetTransform(), false);
        base_ = &engine::GameObject::Create("Base");
        thumb_ = &engine::GameObject::Create("Thumb");
        JoystickController::Settings settings;
        settings.place = JoystickPlace::BottomLeft;
        settings.joystickSprt = engine::Ref<engine::GameObject>(base_);
        settings.thumbSprt = engine::Ref<engine::GameObject>(thumb_);
        stick_ = &stick.AddComponent<JoystickController>(settings);
        subs_.push_back(stick_->OnJoystickMoved.Subscribe([this](const Vector2& v) { moved_.push_back(v); }));
        Step();
    }
    void TearDown() override {
        subs_.clear();
        SceneFixture::TearDown();
    }

    // Takes three frames: the press, the move, and one more at the same target, so the checks that
    // follow see the stick after a second frame there.
    void Drag(Vector2 from, Vector2 to) {
        engine::Input::QueueTouch({0, from, {0, 0}, TouchPhase::Began});
        Step();
        engine::Input::QueueTouch({0, to, {0, 0}, TouchPhase::Moved});
        Step();
        engine::Input::QueueTouch({0, to, {0, 0}, TouchPhase::Moved});
        Step();
    }

    ui::UiRoot* root_ = nullptr;
    engine::GameObject* base_ = nullptr;
    engine::GameObject* thumb_ = nullptr;
    JoystickController* stick_ = nullptr;
    std::vector<Vector2> moved_;
    std::vector<engine::Subscription> subs_;
};

TEST_F(JoystickTest, StrengthIsARatioOfSquares) {
    ASSERT_FLOAT_EQ(stick_->MaxDistance(), 162.0f);
    // The finger goes 81 px, half the reach of 162 px. The strength is the square of that half,
    // 81² / 162² = 0.25, and not 0.5.
    Drag({100, 100}, {100 + 81, 100});
    ASSERT_TRUE(stick_->IsActive());
    ASSERT_FALSE(moved_.empty());
    EXPECT_NEAR(moved_.back().x, 0.25f, 1e-5f);
    EXPECT_NEAR(moved_.back().y, 0.0f, 1e-5f);
}

TEST_F(JoystickTest, ThumbReachIsConvertedToUiUnits) {
    Drag({100, 100}, {100 + 500, 100});  // past the reach: full strength
    const float coef = root_->PixelSizeAdjustment();
    ASSERT_NE(coef, 1.0f);  // the test means something only when pixels and units differ
    const float baseX = base_->GetTransform().LocalPosition().x;
    EXPECT_NEAR(thumb_->GetTransform().LocalPosition().x - baseX, 162.0f * coef, 1e-3f);
    // UI positions count from the screen's centre, so a press at x = 100 px puts the base at (100
    // - 960) * coef, which is -860 * coef.
    EXPECT_NEAR(baseX, 100 * coef - 1920 * coef * 0.5f, 1e-3f);
}

struct WakeCase {
    const char* name;
    Vector2 from;
    Vector2 to;
    bool active;
};

class JoystickWakeTest : public JoystickTest, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(JoystickWakeTest, ShowsOnlyForADragThatStartsInTheArea) {
    Drag(GetParam().from, GetParam().to);
    EXPECT_EQ(stick_->IsActive(), GetParam().active);
}

// The start of the drag decides, not its end. A start exactly on the corner (384, 324) still
// counts as inside, a drag that enters the area from outside wakes nothing, and a move of 0.3 px
// is too short to wake the stick.
INSTANTIATE_TEST_SUITE_P(Wake, JoystickWakeTest,
                         ::testing::Values(WakeCase{"InsideMoved", {100, 100}, {150, 100}, true},
                                           WakeCase{"OnTheAreaEdge", {384, 324}, {300, 300}, true},
                                           WakeCase{"OutsideIntoTheArea", {1000, 800}, {100, 100}, false},
                                           WakeCase{"InsideBarelyMoved", {100, 100}, {100.3f, 100}, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(JoystickTest, LiftHidesAndFramesWithoutTouchesChangeNothing) {
    Drag({100, 100}, {150, 100});
    ASSERT_TRUE(stick_->IsActive());
    // Five frames with no touch queued are not a lift: the stick hides at the Ended touch below
    // and not before.
    Step(5);
    EXPECT_TRUE(stick_->IsActive());
    engine::Input::QueueTouch({0, {150, 100}, {0, 0}, TouchPhase::Ended});
    Step();
    EXPECT_FALSE(stick_->IsActive());
}

}  // namespace
}  // namespace tarnvale
