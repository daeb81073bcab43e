/*
 * Checks how Camera maps between screen pixels and the world, how the main camera is chosen and
 * how bad settings are refused. The fixture sets the screen to 800 by 400, and the expected pixels
 * and ray directions rest on that size. A screen point has (0, 0) at the bottom left with y
 * growing upwards, and its z is the depth in front of the camera.
 */
#include "platform/engine/Camera.h"

#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SceneData.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::Camera;
using engine::GameObject;
using engine::Vector3;

class CameraTest : public test::SceneFixture {
protected:
    // Runs before each test, so a screen size set elsewhere cannot shift the numbers below.
    void SetUp() override {
        SceneFixture::SetUp();
        engine::Application::SetScreenSize(800, 400);  // aspect 2
    }
    Camera& Make(const std::string& name, Camera::Settings s = {}) {
        return GameObject::Create(name).AddComponent<Camera>(s);
    }
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, TheScreenCentreLooksAlongForwardAndTheTopEdgeAtHalfTheFieldOfView) {
    Camera::Settings s;
    // The angle is the vertical one. Half of it is 45 degrees, whose tangent is 1, so at distance
    // 1 the view reaches 1 up and 1 * 800 / 400 = 2 to the side.
    s.fieldOfView = 90;
    Camera& cam = Make("Cam", s);
    engine::Ray centre = cam.ScreenPointToRay({400, 200, 0});
    ExpectNear(centre.direction, {0, 0, 1});
    // A ray starts on the near plane, here 0.3 ahead, and not at the camera's own position.
    ExpectNear(centre.origin, {0, 0, 0.3f});
    // Top edge at 45 degrees up; right edge twice as far out (aspect 2).
    ExpectNear(cam.ScreenPointToRay({400, 400, 0}).direction, glm::normalize(Vector3(0, 1, 1)));
    ExpectNear(cam.ScreenPointToRay({800, 200, 0}).direction, glm::normalize(Vector3(2, 0, 1)));
    // Turned to look along +X, the centre follows.
    cam.GetTransform().SetEulerAngles({0, 90, 0});
    ExpectNear(cam.ScreenPointToRay({400, 200, 0}).direction, {1, 0, 0});
}

struct ScreenCase {
    const char* name;
    bool orthographic;
    Vector3 world;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class CameraProjectionTest : public CameraTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CameraProjectionTest, WorldToScreenAndBackMeetAndTheRayPassesThroughThePoint) {
    Camera::Settings s;
    s.orthographic = GetParam().orthographic;
    s.orthographicSize = 4;
    Camera& cam = Make("Cam", s);
    cam.GetTransform().SetPosition({1, 2, -10});
    cam.GetTransform().SetEulerAngles({20, 30, 0});
    const Vector3 screen = cam.WorldToScreenPoint(GetParam().world);
    // The way back needs the z that WorldToScreenPoint returned: without a depth a pixel stands
    // for a whole line of points.
    ExpectNear(cam.ScreenToWorldPoint(screen), GetParam().world, 1e-3f);
    const engine::Ray ray = cam.ScreenPointToRay(screen);
    const Vector3 toPoint = GetParam().world - ray.origin;
    // Comparing unit vectors also shows that the point lies ahead of the ray's origin, since a
    // point behind it would give the opposite direction.
    ExpectNear(glm::normalize(toPoint), ray.direction, 1e-4f);
}

// The off-screen point lies about 20 units to the camera's right, far outside the view at its
// depth. It comes back correctly only if the mapping does not clamp to the screen's edges.
INSTANTIATE_TEST_SUITE_P(Points, CameraProjectionTest,
                         ::testing::Values(ScreenCase{"PerspectiveAhead", false, {3, 1, 5}},
                                           ScreenCase{"PerspectiveOffScreen", false, {20.75f, 0.3f, -15.95f}},
                                           ScreenCase{"OrthographicAhead", true, {3, 1, 5}},
                                           ScreenCase{"OrthographicAside", true, {-2, 4, 0}}),
                         [](const ::testing::TestParamInfo<ScreenCase>& p) { return std::string(p.param.name); });

TEST_F(CameraTest, OrthographicPixelsAreWorldUnitsScaledBySize) {
    Camera::Settings s;
    s.orthographic = true;
    s.orthographicSize = 5;  // 10 units high over 400 pixels, 20 wide over 800
    Camera& cam = Make("Cam", s);
    // One unit is 400 / 10 = 40 pixels, counted from the centre (400, 200): x is 400 + 10 * 40 and
    // y is 200 + 5 * 40. The depth of 7 passes through unscaled.
    ExpectNear(cam.WorldToScreenPoint({10, 5, 7}), {800, 400, 7});
    // In this mode the pixel moves the ray's origin, and the direction stays along forward.
    ExpectNear(cam.ScreenPointToRay({0, 0, 0}).origin, {-10, -5, 0.3f});
    ExpectNear(cam.ScreenPointToRay({0, 0, 0}).direction, {0, 0, 1});
}

TEST_F(CameraTest, ARayFromTheScreenHitsWhatIsUnderThePoint) {
    Camera& cam = Make("Cam");
    GameObject& target = GameObject::Create("Target");
    target.GetTransform().SetPosition({3, -1, 12});
    target.AddComponent<engine::Collider>();
    auto hit = engine::Physics::Raycast(cam.ScreenPointToRay(cam.WorldToScreenPoint({3, -1, 12})));
    // Stops the test on a miss, since the next line reads through the optional.
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(&hit->collider->GetGameObject(), &target);
}

// Plain never counts because it is not marked. Of the two marked cameras the one created first
// wins, and disabling the component or deactivating its object changes the answer at once, without
// a frame in between.
TEST_F(CameraTest, TheMainCameraIsTheFirstActiveEnabledOneMarkedMain) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Make("Plain");
    Camera::Settings main;
    main.isMain = true;
    Camera& first = Make("First", main);
    Camera& second = Make("Second", main);
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    second.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, BadSettingsAreLoggedAndChangeNothing) {
    Camera& cam = Make("Cam");
    // Both values lie just outside what is allowed. The setters keep the former values, here the
    // defaults of 60 and 5.
    cam.SetFieldOfView(180);
    cam.SetOrthographicSize(0);
    EXPECT_EQ(cam.FieldOfView(), 60.0f);
    EXPECT_EQ(cam.OrthographicSize(), 5.0f);
    EXPECT_TRUE(LogCapture().Contains("field of view must lie between"));
    auto data = engine::SceneData::Parse(
        R"({"name": "Rig", "components": [{"type": "Camera", "fieldOfView": 40, "isMain": true},
                                          {"type": "Camera", "nearClip": 5, "farClip": 1}]})",
        "Rig.json", engine::SceneData::Kind::Template);
    ASSERT_NE(data, nullptr);
    GameObject& rig = engine::Instantiate(engine::SceneData::MakeTemplate(data, "Rig"));
    const auto cams = rig.GetComponents<Camera>();
    ASSERT_EQ(cams.size(), 2u);
    EXPECT_EQ(cams[0]->FieldOfView(), 40.0f);
    EXPECT_TRUE(cams[0]->IsMain());
    // The near plane of 5 lies beyond the far plane of 1, so this camera is still added but keeps
    // its default. The bad component does not spoil the good one before it.
    EXPECT_EQ(cams[1]->NearClip(), 0.3f);
    EXPECT_TRUE(LogCapture().Contains("0 < near < far"));
}

}  // namespace
}  // namespace tarnvale
