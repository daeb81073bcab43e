/*
 * Checks how a level's rectangle is read from two corner points, how a world point inside it turns
 * into an offset for a UI anchor, and how the camera takes its limits and pan speed from the
 * level. The base fixture builds the corner points as child objects and hands their transforms to
 * the component; the parameterised pivot suite and the camera suite both derive from it. World x
 * and z carry the result, while heights are set to odd values that must not matter. The camera
 * tests place the bounds or the map before the camera and step a frame before reading it.
 */
#include "levels/LevelBounds.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "levels/MapManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "presentation/CameraManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

using engine::Vector2;
using engine::Vector3;

// Corners (-10, -5) and (30, 15): 40 wide, 20 deep.
class LevelBoundsFixture : public SceneFixture {
protected:
    // The default points stand at heights 2 and 9, yet the tests expect corners at height 0, so y
    // must stay out of the results. Callers can exchange the two positions to get a rectangle
    // whose UpRight object lies lower left. The returned reference is to a component on the root
    // object and dies with it.
    LevelBounds& MakeBounds(LevelBounds::Pivot pivot, Vector3 upRight = {30, 2, 15}, Vector3 downLeft = {-10, 9, -5}) {
        engine::GameObject& root = engine::GameObject::Create("Bounds");
        engine::GameObject& up = engine::GameObject::Create("UpRight", &root.GetTransform());
        engine::GameObject& down = engine::GameObject::Create("DownLeft", &root.GetTransform());
        // Both points are in place before the component is added, so it cannot start from points
        // still at their initial position.
        up.GetTransform().SetPosition(upRight);
        down.GetTransform().SetPosition(downLeft);
        LevelBounds::Settings settings;
        settings.pivot = pivot;
        settings.upRightPoint = engine::Ref<engine::Transform>(&up.GetTransform());
        settings.downLeftPoint = engine::Ref<engine::Transform>(&down.GetTransform());
        return root.AddComponent<LevelBounds>(settings);
    }
};

// One row: the rectangle corner to measure from, the UI anchor the offset is for, and the offset
// expected for the one point that the suite tests.
struct PivotCase {
    LevelBounds::Pivot pivot;
    ui::Pivot place;
    Vector2 expected;
};

// Builds names such as UpRight_BottomLeft. The enum values index the two arrays directly, so the
// order of the strings must follow the order of the enumerators, and a new enumerator needs a
// string here or the read runs past the array.
std::string PivotCaseName(const testing::TestParamInfo<PivotCase>& info) {
    static const char* const kCorners[] = {"UpLeft", "UpRight", "DownLeft", "DownRight"};
    static const char* const kPlaces[] = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                                          "Right",   "BottomLeft", "Bottom",   "BottomRight"};
    return std::string(kCorners[static_cast<int>(info.param.pivot)]) + "_" +
           kPlaces[static_cast<int>(info.param.place)];
}

class LevelBoundsPivotTest : public LevelBoundsFixture, public testing::WithParamInterface<PivotCase> {};

// The point (2, 11) sits 12/40 from the left and 4/20 below the top; each row
// is worked by hand from that corner's fractions.
TEST_P(LevelBoundsPivotTest, FractionOfThePointFromTheCornerForThePlace) {
    LevelBounds& bounds = MakeBounds(GetParam().pivot);
    // The height of 100 lies far from both corner points and must not change the result.
    const Vector2 got = bounds.GetFactorPivotOffset({2, 100, 11}, GetParam().place);
    EXPECT_NEAR(got.x, GetParam().expected.x, 1e-5f);
    EXPECT_NEAR(got.y, GetParam().expected.y, 1e-5f);
}

// Call a and b the two fractions from the corner, with z first for UpRight and DownLeft: UpLeft
// (0.3, 0.2), UpRight (0.2, 0.7), DownLeft (0.8, 0.3), DownRight (0.7, 0.8). The places then read
// TopLeft (a, -b), Top (a - 0.5, -b), TopRight (-b, -a), Left (b, a - 0.5), Center (a - 0.5, 0.5 -
// b), Right (-b, 0.5 - a), BottomLeft (b, a), Bottom (0.5 - a, b) and BottomRight (-a, b). For
// UpRight with Left that gives (0.7, 0.2 - 0.5) = (0.7, -0.3).
INSTANTIATE_TEST_SUITE_P(
    AllPivots, LevelBoundsPivotTest,
    testing::Values(PivotCase{LevelBounds::Pivot::UpLeft, ui::Pivot::TopLeft, {0.3f, -0.2f}},
                    PivotCase{LevelBounds::Pivot::UpLeft, ui::Pivot::Top, {-0.2f, -0.2f}},
                    PivotCase{LevelBounds::Pivot::UpLeft, ui::Pivot::TopRight, {-0.2f, -0.3f}},
                    PivotCase{LevelBounds::Pivot::UpLeft, ui::Pivot::Left, {0.2f, -0.2f}},
                    PivotCase{LevelBounds::Pivot::UpLeft, ui::Pivot::Center, {-0.2f, 0.3f}},
                    PivotCase{LevelBounds::Pivot::UpLeft, ui::Pivot::Right, {-0.2f, 0.2f}},
                    PivotCase{LevelBounds::Pivot::UpLeft, ui::Pivot::BottomLeft, {0.2f, 0.3f}},
                    PivotCase{LevelBounds::Pivot::UpLeft, ui::Pivot::Bottom, {0.2f, 0.2f}},
                    PivotCase{LevelBounds::Pivot::UpLeft, ui::Pivot::BottomRight, {-0.3f, 0.2f}},
                    PivotCase{LevelBounds::Pivot::UpRight, ui::Pivot::TopLeft, {0.2f, -0.7f}},
                    PivotCase{LevelBounds::Pivot::UpRight, ui::Pivot::Top, {-0.3f, -0.7f}},
                    PivotCase{LevelBounds::Pivot::UpRight, ui::Pivot::TopRight, {-0.7f, -0.2f}},
                    PivotCase{LevelBounds::Pivot::UpRight, ui::Pivot::Left, {0.7f, -0.3f}},
                    PivotCase{LevelBounds::Pivot::UpRight, ui::Pivot::Center, {-0.3f, -0.2f}},
                    PivotCase{LevelBounds::Pivot::UpRight, ui::Pivot::Right, {-0.7f, 0.3f}},
                    PivotCase{LevelBounds::Pivot::UpRight, ui::Pivot::BottomLeft, {0.7f, 0.2f}},
                    PivotCase{LevelBounds::Pivot::UpRight, ui::Pivot::Bottom, {0.3f, 0.7f}},
                    PivotCase{LevelBounds::Pivot::UpRight, ui::Pivot::BottomRight, {-0.2f, 0.7f}},
                    PivotCase{LevelBounds::Pivot::DownLeft, ui::Pivot::TopLeft, {0.8f, -0.3f}},
                    PivotCase{LevelBounds::Pivot::DownLeft, ui::Pivot::Top, {0.3f, -0.3f}},
                    PivotCase{LevelBounds::Pivot::DownLeft, ui::Pivot::TopRight, {-0.3f, -0.8f}},
                    PivotCase{LevelBounds::Pivot::DownLeft, ui::Pivot::Left, {0.3f, 0.3f}},
                    PivotCase{LevelBounds::Pivot::DownLeft, ui::Pivot::Center, {0.3f, 0.2f}},
                    PivotCase{LevelBounds::Pivot::DownLeft, ui::Pivot::Right, {-0.3f, -0.3f}},
                    PivotCase{LevelBounds::Pivot::DownLeft, ui::Pivot::BottomLeft, {0.3f, 0.8f}},
                    PivotCase{LevelBounds::Pivot::DownLeft, ui::Pivot::Bottom, {-0.3f, 0.3f}},
                    PivotCase{LevelBounds::Pivot::DownLeft, ui::Pivot::BottomRight, {-0.8f, 0.3f}},
                    PivotCase{LevelBounds::Pivot::DownRight, ui::Pivot::TopLeft, {0.7f, -0.8f}},
                    PivotCase{LevelBounds::Pivot::DownRight, ui::Pivot::Top, {0.2f, -0.8f}},
                    PivotCase{LevelBounds::Pivot::DownRight, ui::Pivot::TopRight, {-0.8f, -0.7f}},
                    PivotCase{LevelBounds::Pivot::DownRight, ui::Pivot::Left, {0.8f, 0.2f}},
                    PivotCase{LevelBounds::Pivot::DownRight, ui::Pivot::Center, {0.2f, -0.3f}},
                    PivotCase{LevelBounds::Pivot::DownRight, ui::Pivot::Right, {-0.8f, -0.2f}},
                    PivotCase{LevelBounds::Pivot::DownRight, ui::Pivot::BottomLeft, {0.8f, 0.7f}},
                    PivotCase{LevelBounds::Pivot::DownRight, ui::Pivot::Bottom, {-0.2f, 0.8f}},
                    PivotCase{LevelBounds::Pivot::DownRight, ui::Pivot::BottomRight, {-0.7f, 0.8f}}),
    PivotCaseName);

// From the upper left, x grows to the right and y falls going down, so the far corner is (1, -1)
// and not (1, 1).
TEST_F(LevelBoundsFixture, CornersOfTheRectangleMapToTheUnitSquareFromTheUpperLeft) {
    LevelBounds& bounds = MakeBounds(LevelBounds::Pivot::UpLeft);
    const Vector2 upperLeft = bounds.GetFactorPivotOffset({-10, 0, 15}, ui::Pivot::TopLeft);
    const Vector2 lowerRight = bounds.GetFactorPivotOffset({30, 0, -5}, ui::Pivot::TopLeft);
    EXPECT_NEAR(upperLeft.x, 0, 1e-6f);
    EXPECT_NEAR(upperLeft.y, 0, 1e-6f);
    EXPECT_FLOAT_EQ(lowerRight.x, 1);
    EXPECT_FLOAT_EQ(lowerRight.y, -1);
}

TEST_F(LevelBoundsFixture, APointOutsideReadsAsItsBorderPoint) {
    LevelBounds& bounds = MakeBounds(LevelBounds::Pivot::DownRight);
    for (ui::Pivot place : {ui::Pivot::TopLeft, ui::Pivot::Center, ui::Pivot::BottomRight}) {
        // Both axes are out of range here: 75 is held at 30 and -40 at -5, which is the DownRight
        // corner itself.
        const Vector2 outside = bounds.GetFactorPivotOffset({75, 0, -40}, place);
        const Vector2 border = bounds.GetFactorPivotOffset({30, 0, -5}, place);
        EXPECT_FLOAT_EQ(outside.x, border.x);
        EXPECT_FLOAT_EQ(outside.y, border.y);
        // Only x is out of range here, so it is held at -10 while z keeps its 5.
        const Vector2 beside = bounds.GetFactorPivotOffset({-50, 0, 5}, place);
        const Vector2 edge = bounds.GetFactorPivotOffset({-10, 0, 5}, place);
        EXPECT_FLOAT_EQ(beside.x, edge.x);
        EXPECT_FLOAT_EQ(beside.y, edge.y);
    }
}

TEST_F(LevelBoundsFixture, LimitsDoNotDependOnWhichCornerLiesWhere) {
    LevelBounds& named = MakeBounds(LevelBounds::Pivot::UpLeft, {30, 0, 15}, {-10, 0, -5});
    EXPECT_FLOAT_EQ(named.MinX(), -10);
    EXPECT_FLOAT_EQ(named.MaxX(), 30);
    EXPECT_FLOAT_EQ(named.MinZ(), -5);
    EXPECT_FLOAT_EQ(named.MaxZ(), 15);
    EXPECT_FLOAT_EQ(named.SizeX(), 40);
    EXPECT_FLOAT_EQ(named.SizeZ(), 20);
    // The first rectangle is removed at once, so the second is made with no other bounds in the
    // scene.
    engine::DestroyNow(&named.GetGameObject());
    // The UpRight object now stands at the lower left and DownLeft at the upper right. The limits
    // are sorted, but the UpLeft corner still takes x from DownLeft (30) and z from UpRight (-5).
    LevelBounds& swapped = MakeBounds(LevelBounds::Pivot::UpLeft, {-10, 0, -5}, {30, 0, 15});
    EXPECT_FLOAT_EQ(swapped.MinX(), -10);
    EXPECT_FLOAT_EQ(swapped.MaxX(), 30);
    EXPECT_FLOAT_EQ(swapped.MinZ(), -5);
    EXPECT_FLOAT_EQ(swapped.MaxZ(), 15);
    // The pivot corner takes its coordinates from the named points as they are.
    EXPECT_EQ(swapped.Position(), Vector3(30, 0, -5));
}

TEST_F(LevelBoundsFixture, PivotCornersComeFromTheNamedPoints) {
    EXPECT_EQ(MakeBounds(LevelBounds::Pivot::UpLeft).Position(), Vector3(-10, 0, 15));
    EXPECT_EQ(MakeBounds(LevelBounds::Pivot::UpRight).Position(), Vector3(30, 0, 15));
    EXPECT_EQ(MakeBounds(LevelBounds::Pivot::DownLeft).Position(), Vector3(-10, 0, -5));
    EXPECT_EQ(MakeBounds(LevelBounds::Pivot::DownRight).Position(), Vector3(30, 0, -5));
}

// Both points share x = 30, so the width is 0 and a fraction across would divide by zero. The
// depth is still 20: z = 5 lies 10 below the top, giving -0.5, and z = 10 lies 5 below, giving
// -0.25.
TEST_F(LevelBoundsFixture, AFlatAxisReadsZeroAndIsLoggedOnce) {
    LevelBounds& bounds = MakeBounds(LevelBounds::Pivot::UpLeft, {30, 0, 15}, {30, 0, -5});
    const Vector2 first = bounds.GetFactorPivotOffset({12, 0, 5}, ui::Pivot::TopLeft);
    const Vector2 second = bounds.GetFactorPivotOffset({-3, 0, 10}, ui::Pivot::TopLeft);
    EXPECT_EQ(first.x, 0) << "no width, no fraction across";
    EXPECT_FLOAT_EQ(first.y, -0.5f) << "the other axis still works";
    EXPECT_EQ(second.x, 0);
    EXPECT_FLOAT_EQ(second.y, -0.25f);
    // Two offsets were read, so a count of 1 shows that the message is not repeated on every call.
    int said = 0;
    for (const auto& line : LogCapture().Lines()) said += line.text.find("equal x or z") != std::string::npos;
    EXPECT_EQ(said, 1);
}

// The camera rig stays inside the level's rectangle and pans by its extent.
class CameraBoundsTest : public LevelBoundsFixture {
protected:
    CameraManager& MakeCamera() {
        engine::GameObject& rig = engine::GameObject::Create("Rig");
        // The start lies outside the level on both axes, so that holding it inside has a visible
        // effect.
        rig.GetTransform().SetPosition({100, 20, -100});
        engine::Camera::Settings eye;
        eye.isMain = true;
        CameraManager::Settings settings;
        settings.mainCamera = engine::Ref<engine::Camera>(&rig.AddComponent<engine::Camera>(eye));
        settings.positionRoot = engine::Ref<engine::GameObject>(&rig);
        // These limits and the map scale differ from the values of the bounds and the map, so a
        // test can tell which source the camera used.
        settings.limitX = {-1, 1};
        settings.limitZ = {-2, 2};
        settings.mapScale = {7, 9};
        return engine::GameObject::Create("Camera").AddComponent<CameraManager>(settings);
    }
};

// The corner points are exchanged here, so the camera must use the sorted limits and not the raw
// points. The start (100, 20, -100) is held to x = 30 and z = -5 and keeps its height of 20.
TEST_F(CameraBoundsTest, TheCamerasLimitsAreTheBounds) {
    MakeBounds(LevelBounds::Pivot::UpLeft, {-10, 0, -5}, {30, 0, 15});
    CameraManager& camera = MakeCamera();
    Step();
    EXPECT_EQ(camera.LimitX(), Vector2(-10, 30));
    EXPECT_EQ(camera.LimitZ(), Vector2(-5, 15));
    EXPECT_EQ(camera.Destination(), Vector3(30, 20, -5)) << "the start is held inside the level";
}

TEST_F(CameraBoundsTest, WithoutBoundsOrMinimapTheCameraKeepsItsOwnSettings) {
    CameraManager& camera = MakeCamera();
    Step();
    EXPECT_EQ(camera.LimitX(), Vector2(-1, 1));
    EXPECT_EQ(camera.LimitZ(), Vector2(-2, 2));
    const Vector2 own = camera.TouchMoveCoef();
    const float halfWidth = static_cast<float>(engine::Application::ScreenWidth()) * 0.5f;
    const float halfHeight = static_cast<float>(engine::Application::ScreenHeight()) * 0.5f;
    // The coefficient is the map scale over four half-screens: on a screen 1000 wide, x would be 7
    // / (500 * 4) = 0.0035.
    EXPECT_FLOAT_EQ(own.x, 7 / (halfWidth * 4));
    EXPECT_FLOAT_EQ(own.y, 9 / (halfHeight * 4));
    // The first camera goes before the second is made, so that the two do not stand in the scene
    // together.
    engine::DestroyNow(&camera.GetGameObject());
    engine::GameObject::Create("Map").AddComponent<MapManager>();
    CameraManager& withMap = MakeCamera();
    Step();
    // The minimap's extent for this scene (none of the levels: 20 by 180) replaces the rig's 7 by 9.
    EXPECT_FLOAT_EQ(withMap.TouchMoveCoef().x, own.x * 20.0f / 7.0f);
    // Multiplying by the new extent and dividing by the old one cancels the rig's own scale, so
    // the check holds for whatever screen size is set.
    EXPECT_FLOAT_EQ(withMap.TouchMoveCoef().y, own.y * 180.0f / 9.0f);
}

}  // namespace
}  // namespace tarnvale::test
