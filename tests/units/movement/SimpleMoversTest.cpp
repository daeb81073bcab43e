/*
 * Drives the platform mover, the animation-side mover and the floor lookup through a scene that
 * advances frame by frame. Each fixture builds its objects in code and reads the result back after
 * stepping; the closing test builds a whole unit from JSON instead and checks that the named parts
 * find one another. The parameterized suites put one rule beside its exceptions, so a case's name
 * tells which branch broke.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/SceneData.h"
#include "platform/nav/DynamicObstacle.h"
#include "platform/nav/GridLayout.h"
#include "platform/nav/NavGrid.h"
#include "platform/nav/SteerableUnit.h"
#include "tests/support/SceneFixture.h"
#include "units/movement/CustomLerpMovement.h"
#include "units/movement/MecanimMover.h"
#include "units/movement/MovementAgent.h"
#include "units/movement/NavigationComponents.h"

namespace tarnvale::test {
namespace {

class CustomLerpMovementTest : public SceneFixture {
protected:
    // The object is placed before its components are added, and the numbers in the tests count
    // from that x = 2. The body is also kept in the fixture, because the tests read the physics
    // side and the mover side separately.
    CustomLerpMovement& MakeMover(bool kinematic) {
        engine::GameObject& object = engine::GameObject::Create("Platform");
        object.GetTransform().SetPosition({2, 0, 0});
        engine::Rigidbody::Settings settings;
        settings.isKinematic = kinematic;
        body = &object.AddComponent<engine::Rigidbody>(settings);
        return object.AddComponent<CustomLerpMovement>();
    }
    engine::Rigidbody* body = nullptr;
};

// The argument is an offset, and only shifts a target that exists.
TEST_F(CustomLerpMovementTest, MovingBeforeTheFirstFrameDoesNothingAndAfterItShiftsTheTarget) {
    CustomLerpMovement& mover = MakeMover(false);
    // This early offset must leave no trace. After the first step the target is the start position
    // (2, 0, 0), not (3, 0, 0), so the call was dropped rather than queued.
    mover.MoveTo({1, 0, 0});
    EXPECT_FALSE(mover.HasTarget());
    Step();
    ASSERT_TRUE(mover.HasTarget());
    EXPECT_EQ(mover.TargetPosition(), engine::Vector3(2, 0, 0));
    mover.MoveTo({1, 0, 0});
    EXPECT_EQ(mover.TargetPosition(), engine::Vector3(3, 0, 0));
}

TEST_F(CustomLerpMovementTest, TheBodyCoversThreeTenthsOfTheRemainingWayPerFrame) {
    CustomLerpMovement& mover = MakeMover(false);
    Step();
    mover.MoveTo({1, 0, 0});
    // This frame's move lands on the next physics step.
    Step();
    Step();
    EXPECT_NEAR(body->Position().x, 2.3f, 1e-4f);
    Step();
    EXPECT_NEAR(body->Position().x, 2.51f, 1e-4f);
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_NEAR(body->Position().x, 3.0f, 1e-3f);
}

// One kind of body and what Stop does to it: with holds set, the target jumps to the current
// position and the velocity is cleared; otherwise both stay as they were.
struct LerpStopCase {
    std::string name;
    bool kinematic;
    bool holds;
};

class CustomLerpStopTest : public CustomLerpMovementTest, public ::testing::WithParamInterface<LerpStopCase> {};

TEST_P(CustomLerpStopTest, StopHoldsTheBodyUnlessItIsKinematic) {
    CustomLerpMovement& mover = MakeMover(GetParam().kinematic);
    Step();
    mover.MoveTo({4, 0, 0});
    // Gives Stop a velocity to clear. With a body at rest the zero check would pass even if Stop
    // left the velocity alone.
    body->SetVelocity({1, 0, 0});
    Step();
    // Read before Stop, so the later comparison is against the place where the stop caught the
    // mover, somewhere short of the target.
    const engine::Vector3 here = mover.Position();
    mover.Stop();
    if (GetParam().holds) {
        EXPECT_EQ(mover.TargetPosition(), here);
        EXPECT_EQ(body->Velocity(), engine::Vector3(0, 0, 0));
    } else {
        // The start at 2 plus the offset of 4: the target is still the one MoveTo set.
        EXPECT_EQ(mover.TargetPosition(), engine::Vector3(6, 0, 0));
        EXPECT_EQ(body->Velocity(), engine::Vector3(1, 0, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, CustomLerpStopTest,
                         ::testing::Values(LerpStopCase{"Dynamic", false, true},
                                           LerpStopCase{"Kinematic", true, false}),
                         [](const auto& testCase) { return testCase.param.name; });

class MecanimMoverTest : public SceneFixture {};

// The second lookup follows one that found nothing, so a failed search must not be remembered as
// the answer.
TEST_F(MecanimMoverTest, FindsTheSteerableUnitBesideItOnceThereIsOne) {
    engine::GameObject& model = engine::GameObject::Create("Model");
    auto& mover = model.AddComponent<MecanimMover>();
    // A unit on another object makes the null below meaningful: a search through the whole scene
    // would find this one.
    engine::GameObject::Create("Elsewhere").AddComponent<nav::SteerableUnit>();
    EXPECT_EQ(mover.Steer(), nullptr) << "only its own object is searched";
    auto& steerable = model.AddComponent<nav::SteerableUnit>();
    EXPECT_EQ(mover.Steer(), &steerable);
}

// A world to build, a point to ask about and the floor point expected back. The flags about cells
// matter only with a grid.
struct FloorCase {
    std::string name;
    bool withGrid;
    bool blockedEverywhere;
    bool holdTheCell;  // an obstacle stands on the cell under the point
    engine::Vector3 point;
    engine::Vector3 expected;
};

class PointOnFloorTest : public SceneFixture, public ::testing::WithParamInterface<FloorCase> {};

// Points go to the floor of the world grid; obstacles are not floor-breakers.
TEST_P(PointOnFloorTest, PutsThePointOnTheNearestWalkableCell) {
    const FloorCase& c = GetParam();
    if (c.withGrid) {
        // 6 x 6 cells from (0, 0, 0); the column x = 2 is a wall.
        nav::GridLayout layout = nav::GridLayout::Open(6, 6, 1.0f, {0, 0, 0});
        for (int z = 0; z < 6; ++z) {
            // The wall takes the whole column, so a point inside it has to leave sideways along x;
            // no cell further along z would help.
            for (int x = 0; x < 6; ++x) layout.At(x, z).walkable = !c.blockedEverywhere && x != 2;
        }
        engine::GameObject::Create("Floor").AddComponent<nav::NavGrid>().Build(std::move(layout));
    }
    // The obstacle is added after the grid is built and stands exactly on the queried point, so
    // its cell is the one that would be lost if obstacles counted as unwalkable.
    if (c.holdTheCell) {
        engine::GameObject& standing = engine::GameObject::Create("Standing");
        standing.GetTransform().SetPosition(c.point);
        standing.AddComponent<nav::DynamicObstacle>();
    }
    const engine::Vector3 floor = NavigationComponents::GetPointOnFloor(c.point);
    EXPECT_NEAR(floor.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(floor.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(floor.z, c.expected.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Points, PointOnFloorTest,
    ::testing::Values(FloorCase{"NoGrid", false, false, false, {3.3f, 2, 1.2f}, {3.3f, 2, 1.2f}},
                      FloorCase{"NoWalkableCell", true, true, false, {3.3f, 2, 1.2f}, {3.3f, 2, 1.2f}},
                      FloorCase{"OnAWalkableCell", true, false, false, {3.3f, 2, 1.2f}, {3.5f, 0, 1.5f}},
                      FloorCase{"InTheWall", true, false, false, {2.2f, 0, 4.5f}, {1.5f, 0, 4.5f}},
                      FloorCase{"UnderAnObstacle", true, false, true, {4.5f, 0, 4.5f}, {4.5f, 0, 4.5f}}),
    [](const auto& testCase) { return testCase.param.name; });

// A steered unit and the level's movers as a template holds them.
constexpr const char* kSteeredUnit = R"({"name": "Unit", "components": [
    {"type": "MovementAgent", "avatar": "Model", "proxy": "Proxy"}, {"type": "NavigationComponents"}],
  "children": [
    {"name": "Model", "components": [{"type": "MecanimMover"}, {"type": "SteerableUnit"}]},
    {"name": "Proxy", "components": [
      {"type": "Rigidbody", "isKinematic": true}, {"type": "DynamicObstacle"}, {"type": "NavigationUnit"},
      {"type": "OneSpeed", "_maxSpeed": 4}, {"type": "SteerableUnit"}, {"type": "PathSteering"}]},
    {"name": "Lift", "components": [{"type": "Rigidbody"}, {"type": "CustomLerpMovement"}]}]})";

class MoversSceneDataTest : public SceneFixture {};

// The agent names its avatar and proxy by object name, so this covers both the component types and
// the resolving of those names into children of the new instance.
TEST_F(MoversSceneDataTest, TemplatesPlaceTheAgentAndTheMoversWithTheirParts) {
    auto parsed = engine::SceneData::Parse(kSteeredUnit, "steered-unit.json", engine::SceneData::Kind::Template);
    ASSERT_NE(parsed, nullptr);
    engine::GameObject& unit = engine::Instantiate(engine::SceneData::MakeTemplate(parsed, "Units/Steered"));
    auto* agent = unit.GetComponent<MovementAgent>();
    ASSERT_NE(agent, nullptr);
    ASSERT_NE(agent->Proxy(), nullptr);
    ASSERT_NE(agent->Avatar(), nullptr);
    EXPECT_EQ(agent->Proxy()->GetGameObject().Name(), "Proxy");
    EXPECT_EQ(agent->Avatar()->GetGameObject().Name(), "Model");
    // The 4 is written on the proxy's OneSpeed, so the agent reads its speed through the proxy.
    EXPECT_EQ(agent->MaxSpeed(), 4);
    EXPECT_NE(agent->Steer(), nullptr);
    EXPECT_NE(unit.GetComponent<NavigationComponents>(), nullptr);
    engine::GameObject& model = agent->Avatar()->GetGameObject();
    auto* mover = model.GetComponent<MecanimMover>();
    ASSERT_NE(mover, nullptr);
    // The proxy carries a SteerableUnit too; the mover must take the one on its own object.
    EXPECT_EQ(mover->Steer(), model.GetComponent<nav::SteerableUnit>());
    // The agent holds no reference to the lift, so it is found by name among the unit's direct
    // children.
    engine::GameObject* lift = nullptr;
    for (engine::Transform* child : unit.GetTransform().Children()) {
        if (child->GetGameObject().Name() == "Lift") lift = &child->GetGameObject();
    }
    ASSERT_NE(lift, nullptr);
    EXPECT_NE(lift->GetComponent<CustomLerpMovement>(), nullptr);
    // A component or field that was skipped with a mere log line would still pass the checks
    // above; the counts catch it.
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace tarnvale::test
