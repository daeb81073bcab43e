#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"
#include "platform/nav/DynamicObstacle.h"
#include "platform/nav/NavGrid.h"
#include "platform/nav/Navigation.h"
#include "platform/nav/NavigationUnit.h"
#include "platform/nav/PathSteering.h"
#include "platform/nav/SpeedDefinition.h"
#include "platform/nav/SteerableUnit.h"
#include "tests/platform/nav/NavTestGrids.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

using engine::Vector3;
using nav::NavigationEvent;

constexpr float kFrame = 1 / 60.0f;

// A unit with the navigation parts a moving unit carries, and a record of
// the messages its own unit component hands out.
struct TestUnit {
    engine::GameObject* object = nullptr;
    nav::PathSteering* steering = nullptr;
    nav::SteerableUnit* steerable = nullptr;
    std::vector<NavigationEvent> heard;
    engine::Subscription token;

    Vector3 Position() const { return object->GetTransform().Position(); }
};

class SteeringTest : public SceneFixture {
protected:
    nav::NavGrid& MakeGrid(nav::GridLayout layout) {
        auto& grid = engine::GameObject::Create("Grid").AddComponent<nav::NavGrid>();
        grid.Build(std::move(layout));
        return grid;
    }

    TestUnit& MakeUnit(const std::string& name, const Vector3& at, float maxSpeed = 5.0f,
                       float maxAngularSpeed = 100.0f) {
        auto& unit = units_.emplace_back(std::make_unique<TestUnit>());
        unit->object = &engine::GameObject::Create(name);
        unit->object->GetTransform().SetPosition(at);
        auto& own = unit->object->AddComponent<nav::NavigationUnit>();
        unit->steerable = &unit->object->AddComponent<nav::SteerableUnit>();
        unit->steering =
            &unit->object->AddComponent<nav::PathSteering>(nav::PathSteering::Settings{maxSpeed, maxAngularSpeed});
        TestUnit* raw = unit.get();
        unit->token = own.OnNavigationMessage().Subscribe(
            [raw](const nav::NavigationMessage& m) { raw->heard.push_back(m.code); });
        return *unit;
    }

    // Frames until the unit hears `code`, at most `limit`; checks on the
    // way that it never stands on a cell it may not enter.
    int RunUntilHeard(TestUnit& unit, NavigationEvent code, int limit, const nav::Grid* grid = nullptr) {
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (grid != nullptr) {
                const auto cell = grid->CellAt(unit.Position());
                EXPECT_TRUE(cell && grid->IsGroundWalkable(*cell, nav::kAllAttributes))
                    << "frame " << frame << " at " << unit.Position().x << ", " << unit.Position().z;
            }
            for (NavigationEvent heard : unit.heard) {
                if (heard == code) return frame;
            }
        }
        return -1;
    }

    void TearDown() override {
        units_.clear();
        SceneFixture::TearDown();
    }

    std::vector<std::unique_ptr<TestUnit>> units_;
};

TEST_F(SteeringTest, FollowsAPathRoundTheArenaWallToWithinOneCell) {
    auto& gridObject = engine::GameObject::Create("Arena");
    auto& arena = gridObject.AddComponent<nav::NavGrid>(nav::NavGrid::Settings{"nav/Arena"});
    ASSERT_NE(arena.GetGrid(), nullptr);
    ASSERT_EQ(arena.GetGrid()->Width(), 64);
    ASSERT_EQ(nav::Navigation::WorldGrid(), arena.GetGrid());

    TestUnit& unit = MakeUnit("Walker", Vector3(-10.5f, 0, 0.5f), 8.0f, 6.0f);
    const Vector3 destination(10.5f, 0, 0.5f);
    unit.steering->MoveTo(destination);
    // About 60 units of way at 8 a second: well inside 20 s.
    const int frames = RunUntilHeard(unit, NavigationEvent::DestinationReached, 20 * 60, arena.GetGrid());
    ASSERT_GT(frames, 0) << "never arrived; at " << unit.Position().x << ", " << unit.Position().z;
    EXPECT_LT(std::hypot(unit.Position().x - destination.x, unit.Position().z - destination.z), 1.0f);
    // The straight way is through the wall (21 units): the path is much longer.
    EXPECT_GT(static_cast<float>(frames) * kFrame * 8.0f, 40.0f);
    EXPECT_FALSE(unit.steering->HasPath());
    EXPECT_EQ(unit.steerable->CurrentSpeed(), 0.0f);
}

TEST_F(SteeringTest, OnlyTheUnitThatAskedHearsItsMessage) {
    auto& arena = engine::GameObject::Create("Arena").AddComponent<nav::NavGrid>(nav::NavGrid::Settings{"nav/Arena"});
    ASSERT_NE(arena.GetGrid(), nullptr);
    TestUnit& blocked = MakeUnit("Blocked", Vector3(-10.5f, 0, 0.5f));
    TestUnit& shutOut = MakeUnit("ShutOut", Vector3(-10.5f, 0, 2.5f));
    TestUnit& idle = MakeUnit("Idle", Vector3(-10.5f, 0, 4.5f));
    std::vector<std::pair<std::string, NavigationEvent>> everyone;
    auto all = nav::Navigation::OnUnitMessage.Subscribe(
        [&everyone](const nav::NavigationMessage& m) { everyone.emplace_back(m.unit ? m.unit->Name() : "?", m.code); });

    blocked.steering->MoveTo(Vector3(0.5f, 0, 0.5f));      // on the wall
    shutOut.steering->MoveTo(Vector3(-24.5f, 0, -24.5f));  // inside the walled yard
    Step();

    EXPECT_EQ(blocked.heard, std::vector<NavigationEvent>{NavigationEvent::DestinationBlocked});
    EXPECT_EQ(shutOut.heard, std::vector<NavigationEvent>{NavigationEvent::NoRouteExists});
    EXPECT_TRUE(idle.heard.empty());
    const std::vector<std::pair<std::string, NavigationEvent>> expected{
        {"Blocked", NavigationEvent::DestinationBlocked}, {"ShutOut", NavigationEvent::NoRouteExists}};
    EXPECT_EQ(everyone, expected);
    EXPECT_EQ(static_cast<int>(NavigationEvent::NoRouteExists), 3);
    EXPECT_EQ(static_cast<int>(NavigationEvent::DestinationBlocked), 4);
    // Nothing moved.
    EXPECT_EQ(blocked.Position(), Vector3(-10.5f, 0, 0.5f));
    EXPECT_FALSE(blocked.steering->HasPath());
}

TEST_F(SteeringTest, TurnsInPlaceAtItsAngularSpeedThenRunsAtItsMaximumSpeed) {
    MakeGrid(nav::GridLayout::Open(40, 40, 1.0f, Vector3(-20, 0, -20)));
    TestUnit& unit = MakeUnit("Turner", Vector3(0.5f, 0, 0.5f), 4.0f, 3.0f);
    // Facing +Z; the destination lies straight behind.
    unit.steering->MoveTo(Vector3(0.5f, 0, -15.5f));
    Step();
    EXPECT_EQ(unit.Position(), Vector3(0.5f, 0, 0.5f));
    EXPECT_EQ(unit.steerable->CurrentSpeed(), 0.0f);
    EXPECT_NEAR(std::abs(unit.steering->Heading()), 3.0f * kFrame, 1e-5f);

    // Half a turn at 3 rad/s takes about a second; then it runs straight.
    Step(90);
    EXPECT_NEAR(std::abs(unit.steering->Heading()), std::numbers::pi_v<float>, 1e-4f);
    EXPECT_NEAR(unit.steerable->CurrentSpeed(), 4.0f, 1e-3f);
    const float z = unit.Position().z;
    Step();
    EXPECT_NEAR(z - unit.Position().z, 4.0f * kFrame, 1e-4f);
    EXPECT_EQ(unit.Position().x, 0.5f);
}

TEST_F(SteeringTest, StopHaltsAndDisablingHoldsThePathUntilEnabledAgain) {
    MakeGrid(nav::GridLayout::Open(40, 40, 1.0f, Vector3(-20, 0, -20)));
    TestUnit& unit = MakeUnit("Walker", Vector3(0.5f, 0, 0.5f));
    unit.object->AddComponent<engine::Rigidbody>();
    unit.steering->MoveTo(Vector3(0.5f, 0, 15.5f));
    Step(10);
    ASSERT_TRUE(unit.steering->HasPath());
    EXPECT_GT(unit.steerable->CurrentSpeed(), 0.0f);
    EXPECT_EQ(unit.object->GetComponent<engine::Rigidbody>()->Position(), unit.Position());

    unit.steering->SetEnabled(false);
    const Vector3 held = unit.Position();
    Step(10);
    EXPECT_EQ(unit.Position(), held);
    EXPECT_EQ(unit.steerable->CurrentSpeed(), 0.0f);
    EXPECT_TRUE(unit.steering->HasPath());

    unit.steering->SetEnabled(true);
    Step();
    EXPECT_GT(unit.Position().z, held.z);

    unit.steering->Stop();
    const Vector3 stopped = unit.Position();
    Step(10);
    EXPECT_EQ(unit.Position(), stopped);
    EXPECT_FALSE(unit.steering->HasPath());
    EXPECT_EQ(unit.steerable->CurrentSpeed(), 0.0f);
    EXPECT_TRUE(unit.heard.empty());
}

TEST_F(SteeringTest, ANewDestinationReplacesThePath) {
    MakeGrid(nav::GridLayout::Open(40, 40, 1.0f, Vector3(-20, 0, -20)));
    TestUnit& unit = MakeUnit("Walker", Vector3(0.5f, 0, 0.5f));
    unit.steering->MoveTo(Vector3(0.5f, 0, 15.5f));
    Step(5);
    unit.steering->MoveTo(Vector3(10.5f, 0, 0.5f));
    ASSERT_GT(RunUntilHeard(unit, NavigationEvent::DestinationReached, 10 * 60), 0);
    EXPECT_EQ(unit.Position(), Vector3(10.5f, 0, 0.5f));
    EXPECT_EQ(unit.heard, std::vector<NavigationEvent>{NavigationEvent::DestinationReached});
}

class SlowSpeeds final : public engine::Component, public nav::SpeedDefinition {
public:
    float maxAcceleration() const override { return 20; }
    float maxDeceleration() const override { return 30; }
    float maxAngularAcceleration() const override { return 40; }
    float minimumSpeed() const override { return 0.1f; }
    float maximumSpeed() const override { return 1.5f; }
    float maximumAngularSpeed() const override { return 50; }
    void SignalStop() override {}
    void SetPreferredSpeed(float) override {}
    float GetPreferredSpeed(const Vector3&) const override { return 1.5f; }
    void CloneFrom(const nav::SpeedDefinition&) override {}
};

TEST_F(SteeringTest, ASpeedDefinitionOnTheObjectSetsTheSpeed) {
    MakeGrid(nav::GridLayout::Open(40, 40, 1.0f, Vector3(-20, 0, -20)));
    TestUnit& unit = MakeUnit("Slow", Vector3(0.5f, 0, 0.5f), 9.0f);
    unit.object->AddComponent<SlowSpeeds>();
    unit.steering->MoveTo(Vector3(0.5f, 0, 10.5f));
    Step(2);
    EXPECT_NEAR(unit.steerable->CurrentSpeed(), 1.5f, 1e-4f);
    EXPECT_NEAR(unit.Position().z, 0.5f + 2 * 1.5f * kFrame, 1e-4f);
}

TEST_F(SteeringTest, AnObstacleHoldsItsCellsWhileOnAndFollowsItsObject) {
    nav::NavGrid& grid = MakeGrid(DrawnLayout({
        "#######",
        ".......",
        "#######",
    }));
    auto& standing = engine::GameObject::Create("Standing");
    standing.GetTransform().SetPosition(CellCentre(3, 1));
    auto& obstacle = standing.AddComponent<nav::DynamicObstacle>(nav::DynamicObstacle::Settings{0.4f, true});
    EXPECT_EQ(obstacle.HeldCells(), std::vector<int>{1 * 7 + 3});
    EXPECT_TRUE(grid.GetGrid()->IsHeld(1 * 7 + 3));

    TestUnit& unit = MakeUnit("Walker", CellCentre(0, 1));
    unit.steering->MoveTo(CellCentre(6, 1));
    Step();
    EXPECT_EQ(unit.heard, std::vector<NavigationEvent>{NavigationEvent::NoRouteExists});
    unit.steering->MoveTo(CellCentre(3, 1));
    Step();
    EXPECT_EQ(unit.heard.back(), NavigationEvent::DestinationBlocked);

    // Moved along, it holds its new cell from the next navigation frame.
    standing.GetTransform().SetPosition(CellCentre(5, 1));
    Step();
    EXPECT_FALSE(grid.GetGrid()->IsHeld(1 * 7 + 3));
    EXPECT_TRUE(grid.GetGrid()->IsHeld(1 * 7 + 5));

    obstacle.SetOn(false);
    EXPECT_FALSE(grid.GetGrid()->IsHeld(1 * 7 + 5));
    unit.heard.clear();
    unit.steering->MoveTo(CellCentre(6, 1));
    EXPECT_GT(RunUntilHeard(unit, NavigationEvent::DestinationReached, 10 * 60, grid.GetGrid()), 0);

    obstacle.SetOn(true);
    engine::Destroy(&standing);
    Step();
    EXPECT_FALSE(grid.GetGrid()->IsHeld(1 * 7 + 5));
}

TEST_F(SteeringTest, AWideObstacleHoldsEveryCellWithinItsRadius) {
    nav::NavGrid& grid = MakeGrid(nav::GridLayout::Open(9, 9, 1.0f, Vector3(0, 0, 0)));
    auto& standing = engine::GameObject::Create("Big");
    standing.GetTransform().SetPosition(CellCentre(4, 4));
    auto& obstacle = standing.AddComponent<nav::DynamicObstacle>(nav::DynamicObstacle::Settings{1.0f, true});
    // The cell under it and the four whose centres lie one away.
    EXPECT_EQ(obstacle.HeldCells().size(), 5u);
    for (const auto& [x, z] : std::vector<std::pair<int, int>>{{4, 4}, {3, 4}, {5, 4}, {4, 3}, {4, 5}}) {
        EXPECT_TRUE(grid.GetGrid()->IsHeld(z * 9 + x)) << x << ", " << z;
    }
    EXPECT_FALSE(grid.GetGrid()->IsHeld(3 * 9 + 3));
    standing.SetActive(false);
    EXPECT_FALSE(grid.GetGrid()->IsHeld(4 * 9 + 4));
}

TEST_F(SteeringTest, ADisabledGridStopsItsUnitsAndAnswersNoMore) {
    nav::NavGrid& grid = MakeGrid(nav::GridLayout::Open(40, 40, 1.0f, Vector3(-20, 0, -20)));
    TestUnit& unit = MakeUnit("Walker", Vector3(0.5f, 0, 0.5f));
    unit.steering->MoveTo(Vector3(0.5f, 0, 15.5f));
    Step();
    grid.GetGrid()->Disable(5);
    Step(4);
    EXPECT_EQ(nav::Navigation::WorldGrid(), grid.GetGrid());
    EXPECT_TRUE(unit.steering->HasPath());
    Step();
    EXPECT_EQ(nav::Navigation::WorldGrid(), nullptr);
    const Vector3 halted = unit.Position();
    Step(3);
    EXPECT_EQ(unit.Position(), halted);
    EXPECT_FALSE(unit.steering->HasPath());
    unit.steering->MoveTo(Vector3(0.5f, 0, 10.5f));
    Step();
    EXPECT_EQ(unit.heard, std::vector<NavigationEvent>{NavigationEvent::OutsideGrid});
}

TEST_F(SteeringTest, TheGridAtAPointIsTheOneCoveringIt) {
    nav::NavGrid& world = MakeGrid(nav::GridLayout::Open(10, 10, 1.0f, Vector3(-5, 0, -5)));
    nav::NavGrid& far = MakeGrid(nav::GridLayout::Open(10, 10, 2.0f, Vector3(100, 0, 100)));
    EXPECT_EQ(nav::Navigation::WorldGrid(), world.GetGrid());
    EXPECT_EQ(nav::Navigation::GridAt(Vector3(119, 7, 101)), far.GetGrid());
    EXPECT_EQ(nav::Navigation::GridAt(Vector3(50, 0, 50)), nullptr);
    // A layout that cannot be read gives a grid object that answers nothing.
    auto& broken =
        engine::GameObject::Create("Broken").AddComponent<nav::NavGrid>(nav::NavGrid::Settings{"nav/NoSuchLayout"});
    EXPECT_EQ(broken.GetGrid(), nullptr);
    EXPECT_TRUE(LogCapture().Contains("nav/NoSuchLayout"));
    EXPECT_EQ(nav::Navigation::WorldGrid(), world.GetGrid());
}

}  // namespace
}  // namespace tarnvale::test
