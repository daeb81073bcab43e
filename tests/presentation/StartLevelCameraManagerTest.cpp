/*
 * Checks the camera's opening flight along a list of points and the static event that reports its
 * end. Make builds a rig with a disabled CameraManager, the points and the flight, and counts the
 * event in over_. Tests let time pass or cut the flight short, then check the count, the rig's
 * position and that the camera manager was switched on.
 */
#include "presentation/StartLevelCameraManager.h"

#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/GameManager.h"
#include "platform/engine/GameObject.h"
#include "presentation/CameraManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::Vector3;

class FlyOverTest : public test::SceneFixture {
protected:
    void TearDown() override {
        // OnMoveOver is static and outlives the fixture, while the handler captures it, so the
        // subscription has to go with each test.
        subs_.clear();
        SceneFixture::TearDown();
    }

    StartLevelCameraManager& Make(bool isWork, const std::vector<Vector3>& points) {
        rig_ = &engine::GameObject::Create("Rig");
        camera_ = &rig_->AddComponent<CameraManager>();
        // Disabled so that finding it enabled later proves the flight handed the camera over.
        camera_->SetEnabled(false);
        StartLevelCameraManager::Settings settings;
        settings.isWork = isWork;
        settings.cameraTransform = engine::Ref<engine::GameObject>(rig_);
        for (const Vector3& at : points) {
            engine::GameObject& point = engine::GameObject::Create("Point");
            point.GetTransform().SetPosition(at);
            settings.movePoints.emplace_back(&point);
        }
        // Subscribed before the flight is created, because a flight without work may already be
        // over at its start.
        subs_.push_back(StartLevelCameraManager::OnMoveOver.Subscribe([this] { ++over_; }));
        return engine::GameObject::Create("Flight").AddComponent<StartLevelCameraManager>(settings);
    }

    engine::GameObject* rig_ = nullptr;
    CameraManager* camera_ = nullptr;
    int over_ = 0;
    std::vector<engine::Subscription> subs_;
};

TEST_F(FlyOverTest, OnePointEndsInTheFirstFrame) {
    auto& flight = Make(true, {{5, 5, 5}});
    EXPECT_TRUE(flight.IsCameraMoving());
    Step();
    EXPECT_EQ(over_, 1);
    EXPECT_TRUE(camera_->Enabled());
    EXPECT_EQ(rig_->GetTransform().Position(), Vector3(5, 5, 5));
}

TEST_F(FlyOverTest, FlightThatEndsByItselfLeavesTheFirstTapToTheLevel) {
    auto& flight = Make(true, {{0, 0, 0}, {7, 0, 0}});
    RunFor(10.0f);  // 7 s at the path's speed
    EXPECT_EQ(over_, 1);
    EXPECT_FALSE(flight.IsCameraMoving());
    EXPECT_FALSE(flight.Enabled());
}

TEST_F(FlyOverTest, TouchRushesToTheLastPointTenTimesFaster) {
    auto& flight = Make(true, {{0, 0, 0}, {0, 0, 70}, {70, 0, 70}});
    RunFor(1.0f);
    const float before = rig_->GetTransform().Position().z;
    EXPECT_GT(before, 0.0f);
    flight.EndMoveOfScreenTouch();
    // The flight stops counting as moving at once, although the rig still has to rush to the last
    // point.
    EXPECT_FALSE(flight.IsCameraMoving());
    // 140 units in 7 s is 20 per second; ten times that covers the rest within a second.
    RunFor(1.0f);
    EXPECT_EQ(over_, 1);
    const Vector3 at = rig_->GetTransform().Position();
    // Compares squared distances, as the constant is itself squared. After one second the rig is
    // near (0, 0, 20), about 86 units from the end, which takes under half a second at 200 per
    // second.
    EXPECT_LE(glm::dot(at - Vector3(70, 0, 70), at - Vector3(70, 0, 70)), StartLevelCameraManager::kReachedSqrDistance);
    // It cut across, never visiting the corner at (0, 0, 70).
    EXPECT_GT(at.x, 60.0f);
}

TEST_F(FlyOverTest, WithoutWorkTheFlightIsOverAtStartOnce) {
    auto& flight = Make(false, {{0, 0, 0}, {50, 0, 0}});
    EXPECT_FALSE(flight.IsCameraMoving());
    // Running on for a second shows that the event isn't raised again in later frames.
    RunFor(1.0f);
    EXPECT_EQ(over_, 1);
    EXPECT_TRUE(camera_->Enabled());
    EXPECT_EQ(rig_->GetTransform().Position(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace tarnvale
