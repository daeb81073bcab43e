/*
 * Builds small scenes from JSON text and checks that presentation components read their fields
 * from it. Two parameterised suites splice a raw value into an enum field, then compare the
 * component's behaviour and the captured log with what the case expects. A last test marks flight
 * points with a component and flies between them. Everything goes through Build, which parses the
 * text, makes a template and instantiates it; the file name given there is what the log checks
 * search for.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "presentation/CameraMovePoint.h"
#include "presentation/JoystickController.h"
#include "presentation/StartLevelCameraManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::Vector2;

// Turns scene text into live objects and returns the root. The null check uses EXPECT because
// gtest's ASSERT macros return without a value and so need a void function; after a failed parse
// the code therefore still runs on.
engine::GameObject& Build(const std::string& text, const std::string& file) {
    auto data = engine::SceneData::Parse(text, file, engine::SceneData::Kind::Template);
    EXPECT_NE(data, nullptr);
    return engine::Instantiate(engine::SceneData::MakeTemplate(data, file));
}

struct PlaceCase {
    const char* name;
    // Raw JSON, quotes included when it is a string. The same text is searched for in the log, so
    // it must be spelled as the error message repeats it.
    const char* value;  // as written in the file
    // The place in effect after reading. For the logged cases this is TopLeft, the value the field
    // falls back to.
    JoystickPlace read;
    bool logged;
};

// gtest finds this through the type's namespace and uses it to show the case in failure messages;
// without it the struct would be printed as raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class JoystickPlaceDataTest : public test::SceneFixture, public ::testing::WithParamInterface<PlaceCase> {};

// Screen 1920 x 1080, area 0.2 x 0.3 of it: the corner shows in the intervals.
TEST_P(JoystickPlaceDataTest, ThePlaceIsReadByNameOrNumberAndAnythingElseIsLogged) {
    const PlaceCase& c = GetParam();
    engine::GameObject& stick = Build(std::string(R"({"name": "Stick", "components": [
        {"type": "JoystickController", "touchArea": [0.2, 0.3], "place": )") +
                                          c.value + "}]}",
                                      "Stick.json");
    Step();
    const JoystickController* controller = stick.GetComponent<JoystickController>();
    ASSERT_NE(controller, nullptr);
    // The place is checked through the touch area it yields. For BottomRight, x runs from 1920 -
    // 384 = 1536 to 1920, since 0.2 * 1920 = 384, and y runs from 0 to 324, since 0.3 * 1080 =
    // 324. Y grows upwards here, so a top place gets 756 to 1080.
    const bool right = c.read == JoystickPlace::TopRight || c.read == JoystickPlace::BottomRight;
    const bool top = c.read == JoystickPlace::TopLeft || c.read == JoystickPlace::TopRight;
    EXPECT_EQ(controller->XInterval(), right ? Vector2(1920 - 384, 1920) : Vector2(0, 384));
    EXPECT_EQ(controller->YInterval(), top ? Vector2(1080 - 324, 1080) : Vector2(0, 324));
    // An error has to name the file, the field and the offending value together, so that someone
    // editing the scene can find it.
    const bool named = LogCapture().Contains("Stick.json") && LogCapture().Contains("\"place\"") &&
                       LogCapture().Contains(std::string(c.value) + " is not one of TopLeft, TopRight");
    EXPECT_EQ(named, c.logged);
    // Counting errors as well catches a second message for the same value, and an unrelated error
    // in the cases that should be quiet.
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), c.logged ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Places, JoystickPlaceDataTest,
                         ::testing::Values(PlaceCase{"ByName", "\"BottomRight\"", JoystickPlace::BottomRight, false},
                                           PlaceCase{"ByNumber", "1", JoystickPlace::TopRight, false},
                                           PlaceCase{"UnknownName", "\"Middle\"", JoystickPlace::TopLeft, true},
                                           PlaceCase{"NumberOutOfRange", "7", JoystickPlace::TopLeft, true},
                                           PlaceCase{"WrongKind", "true", JoystickPlace::TopLeft, true}),
                         [](const ::testing::TestParamInfo<PlaceCase>& p) { return std::string(p.param.name); });

struct MovementCase {
    const char* name;
    const char* value;
    // The two movement types are told apart by whether the rig leaves the origin, where point A
    // stands for want of a position.
    bool linear;  // else jumping, which at a move speed of 0 never leaves the first point
    bool logged;
};

void PrintTo(const MovementCase& c, std::ostream* os) { *os << c.name; }

class FlightMovementDataTest : public test::SceneFixture, public ::testing::WithParamInterface<MovementCase> {};

TEST_P(FlightMovementDataTest, TheMovementTypeIsReadByNameOrNumberAndAnythingElseIsLogged) {
    const MovementCase& c = GetParam();
    engine::GameObject& level = Build(std::string(R"({"name": "Level", "children": [
        {"name": "Rig"}, {"name": "A"}, {"name": "B", "position": [70, 0, 0]},
        {"name": "Flight", "components": [{"type": "StartLevelCameraManager", "isWork": true,
            "movePoints": ["A", "B"], "cameraTransform": "Rig", "duration": 1, "moveSpeed": 0,
            "cameraMovementType": )") + c.value +
                                          "}]}]}",
                                      "Level.json");
    // A linear flight covers the 70 units to B in the duration of 1 second, so x passes 1 after
    // about a seventieth of a second. Jumping depends on the move speed, which the scene sets to
    // 0.
    Step(10);
    const engine::Transform* rig = level.GetTransform().Find("Rig");
    ASSERT_NE(rig, nullptr);
    const float x = rig->Position().x;
    if (c.linear) {
        EXPECT_GT(x, 1.0f);
    } else {
        // An exact comparison works because the rig is expected not to have moved at all, so no
        // rounding has crept in.
        EXPECT_EQ(x, 0.0f);
    }
    const bool named = LogCapture().Contains("Level.json") && LogCapture().Contains("\"cameraMovementType\"") &&
                       LogCapture().Contains(std::string(c.value) + " is not one of Linear, Jumping; it keeps Linear");
    EXPECT_EQ(named, c.logged);
}

// Both bad values expect linear movement, which matches the "it keeps Linear" in the message: a
// rejected value leaves the default in place. The -1 checks the lower bound of the accepted
// numbers.
INSTANTIATE_TEST_SUITE_P(Types, FlightMovementDataTest,
                         ::testing::Values(MovementCase{"LinearByName", "\"Linear\"", true, false},
                                           MovementCase{"JumpingByName", "\"Jumping\"", false, false},
                                           MovementCase{"JumpingByNumber", "1", false, false},
                                           MovementCase{"UnknownName", "\"Bouncing\"", true, true},
                                           MovementCase{"NegativeNumber", "-1", true, true}),
                         [](const ::testing::TestParamInfo<MovementCase>& p) { return std::string(p.param.name); });

class FlightPointDataTest : public test::SceneFixture {};

// The movement type and speed are left out of this scene, so the flight runs on its defaults. The
// marker components sit on the same objects that the flight names as its points, and must not
// disturb it.
TEST_F(FlightPointDataTest, TheFlightsPointsAreMarkedInSceneData) {
    engine::GameObject& level = Build(R"({"name": "Level", "children": [
        {"name": "Rig"},
        {"name": "A", "components": [{"type": "CameraMovePoint"}]},
        {"name": "B", "position": [70, 0, 0], "components": [{"type": "CameraMovePoint"}]},
        {"name": "Flight", "components": [{"type": "StartLevelCameraManager", "isWork": true,
            "movePoints": ["A", "B"], "cameraTransform": "Rig", "duration": 1}]}]})",
                                      "Level.json");
    Step(10);
    for (const char* name : {"A", "B"}) {
        const engine::Transform* point = level.GetTransform().Find(name);
        ASSERT_NE(point, nullptr);
        CameraMovePoint* marker = point->GetGameObject().GetComponent<CameraMovePoint>();
        ASSERT_NE(marker, nullptr) << name;
        EXPECT_EQ(marker->Position(), point->Position()) << "the marker stands where its point is";
    }
    EXPECT_GT(level.GetTransform().Find("Rig")->Position().x, 1.0f) << "the marked points are flown";
    // An unknown component type or field would be expected to show up as a message naming the
    // file, so silence means the marker was accepted.
    EXPECT_FALSE(LogCapture().Contains("Level.json")) << "the markers are known to scene data";
}

}  // namespace
}  // namespace tarnvale
