/*
 * Queues touch and mouse events by hand and reads them back after Step, which moves the runtime on
 * by a frame. Queued input stays invisible until that step, and a touch or a button edge is gone
 * again one step later, while the held state lasts until a release is queued.
 */
#include "platform/engine/Input.h"

#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::Input;
using engine::Touch;
using engine::TouchPhase;

using InputTest = test::SceneFixture;

TEST_F(InputTest, QueuedTouchesBelongToTheNextFrameOnly) {
    Input::QueueTouch({3, {100, 200}, {}, TouchPhase::Began});
    EXPECT_EQ(Input::TouchCount(), 0);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, engine::Vector2(0, 0));
    Input::QueueTouch({3, {130, 160}, {}, TouchPhase::Moved});
    Step();
    // The queued touch leaves its own delta empty, so this one comes from finger 3's last
    // position: (130, 160) - (100, 200) = (30, -40).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, engine::Vector2(30, -40));
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch
}

TEST_F(InputTest, MouseButtonEdgesLastOneFrame) {
    Input::QueueMouseButton(0, true);
    Input::QueueMousePosition({5, 6});
    Step();
    EXPECT_TRUE(Input::MouseButtonPressed(0));
    EXPECT_TRUE(Input::MouseButtonHeld(0));
    EXPECT_EQ(Input::MousePosition(), engine::Vector2(5, 6));
    Step();
    EXPECT_FALSE(Input::MouseButtonPressed(0));
    EXPECT_TRUE(Input::MouseButtonHeld(0));
    Input::QueueMouseButton(0, false);
    Step();
    EXPECT_TRUE(Input::MouseButtonReleased(0));
    EXPECT_FALSE(Input::MouseButtonHeld(0));
    Input::QueueMouseButton(7, true);
    // No Step is needed here: the bad button number is logged as it is queued.
    EXPECT_TRUE(LogCapture().Contains("mouse button 7"));
}

}  // namespace
}  // namespace tarnvale
