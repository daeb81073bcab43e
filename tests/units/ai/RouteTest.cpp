/*
 * Checks routes by themselves and then the patrol nodes that walk them. The route tests call
 * lookup, random choice, clamping and ground-plane projection directly on routes built in code.
 * The patrol tests put a route into the mind's memory under "EnemyRoute", tick the tree and
 * compare the points the recording unit was sent to. Patrol and move nodes share the memory entry
 * "patrolPoint": one writes the next destination there and the other moves to it.
 */
#include "units/ai/Route.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "levels/ControlPoint.h"
#include "platform/engine/Random.h"
#include "tests/units/ai/TreeTestSupport.h"
#include "units/ai/MoveToPoint.h"
#include "units/ai/Parallel.h"
#include "units/ai/SelectWaypoint.h"
#include "units/ai/WaypointsPatrol.h"

namespace tarnvale {
namespace {

using R = NodeActionResult;

class RouteTest : public test::TreeFixture {
protected:
    // Builds one ControlPoint object per position and registers the route under the given number.
    // The spread goes to every point; with 0 the points stay exactly where they are put, which the
    // tests comparing exact coordinates depend on.
    Route& MakeRoute(int number, const std::vector<engine::Vector3>& at, float spread = 0.0f) {
        Route::Settings settings;
        settings.routeNumber = number;
        for (std::size_t i = 0; i < at.size(); ++i) {
            engine::GameObject& p = engine::GameObject::Create("Point" + std::to_string(i));
            p.GetTransform().SetPosition(at[i]);
            settings.points.emplace_back(&p.AddComponent<ControlPoint>(ControlPoint::Settings{spread}));
        }
        return engine::GameObject::Create("Route" + std::to_string(number)).AddComponent<Route>(settings);
    }
    // Five points along x, 10 apart.
    Route& Line(int number = 1, float spread = 0.0f) {
        return MakeRoute(number, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}}, spread);
    }
};

TEST_F(RouteTest, RandomPicksAlternateBetweenGameRoutesAndNeverGiveOthers) {
    Line(1);
    Line(2);
    // Route 150 can be looked up like the others but is not a game route, so the random choice
    // must pass over it.
    Line(150);
    int last = 1;
    for (int i = 0; i < 20; ++i) {
        const int next = Route::GetRandomRouteNumber(last);
        // The last number is excluded while another game route exists, so with two candidates the
        // picks go 1, 2, 1, 2.
        EXPECT_NE(next, last);
        EXPECT_TRUE(next == 1 || next == 2) << next;
        last = next;
    }
}

TEST_F(RouteTest, OneGameRouteIsAlwaysChosen) {
    Line(1);
    Line(150);
    // A last number of 1 covers the case where the one candidate was also the previous pick; 150
    // is registered but not a game route, and 7 is not registered at all.
    for (const int last : {1, 150, 7}) EXPECT_EQ(Route::GetRandomRouteNumber(last), 1);
}

TEST_F(RouteTest, NoGameRouteReturnsAtOnceWithALogLine) {
    Line(150);
    // The call must return with no candidate to find; here it gives 1, although no route 1 is
    // registered.
    EXPECT_EQ(Route::GetRandomRouteNumber(1), 1);
    EXPECT_TRUE(LogCapture().Contains("no game route"));
}

TEST_F(RouteTest, UnknownNumberGivesRouteOneAndDestroyedRoutesUnregister) {
    Route& first = Line(1);
    Route& second = Line(2);
    EXPECT_EQ(Route::GetRoute(2), &second);
    EXPECT_EQ(Route::GetRoute(42), &first);
    engine::DestroyNow(&second.GetGameObject());
    // Number 2 has left the lookup with its object, so it now falls back to route 1 just as 42
    // did.
    EXPECT_EQ(Route::GetRoute(2), &first);
    EXPECT_EQ(Route::GetRandomRouteNumber(1), 1);
}

TEST_F(RouteTest, GetPointClampsItsIndex) {
    Route& route = Line(1, 3.0f);
    // Indices below 0 give the first point and those above 4 the last: -3 lands on x = 0 and 50 on
    // x = 40. The tolerance of 3 equals the spread, since a point may lie that far from its place.
    const std::vector<std::pair<int, float>> cases{{-3, 0.0f}, {0, 0.0f}, {2, 20.0f}, {4, 40.0f}, {50, 40.0f}};
    for (const auto& [index, x] : cases) {
        const engine::Vector3 p = route.GetPoint(index);
        EXPECT_NEAR(p.x, x, 3.0f) << index;
        EXPECT_NEAR(p.z, 0.0f, 3.0f) << index;
    }
    engine::Vector3 out;
    // False tells the caller that the index ran past the end, yet the last point is still written
    // to out. A negative index is clamped to the first point and counts as true.
    EXPECT_FALSE(route.GetPoint(out, 5));
    EXPECT_NEAR(out.x, 40.0f, 3.0f);
    EXPECT_TRUE(route.GetPoint(out, -2));
    EXPECT_NEAR(out.x, 0.0f, 3.0f);
}

TEST_F(RouteTest, NearestNextPointProjectsOnTheGroundPlane) {
    // A route along z: a projection on x and y would put every unit at t = 0.
    Route& route = MakeRoute(1, {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}});
    // The result is the end of the segment the unit projects onto: z = 4 lies between 0 and 10 and
    // gives 1, z = 26 gives 3 whatever its height of 5. Beyond the end it stays at 3, and before
    // the start it is 1, never 0.
    const std::vector<std::pair<engine::Vector3, int>> cases{
        {{1, 0, 4}, 1}, {{-1, 0, 14}, 2}, {{2, 5, 26}, 3}, {{0, 0, 80}, 3}, {{0, 0, -5}, 1}};
    for (const auto& [at, index] : cases) EXPECT_EQ(route.GetNearestNextPoint(at), index) << at.z;
    Route& shortRoute = MakeRoute(3, {{0, 0, 0}});
    // With one point there is no segment, and the answer is 1, one past the last index; GetPoint
    // clamps such an index back to the only point.
    EXPECT_EQ(shortRoute.GetNearestNextPoint({5, 0, 5}), 1);
}

TEST_F(RouteTest, SkipPartOfRouteWalksAlongTheChain) {
    Route& route = Line(1);
    engine::Vector3 next;
    int index = -1;
    // The unit projects onto x = 5 and 12 further along is x = 17, on the segment from 10 to 20,
    // so the next index is 2.
    route.SkipPartOfRoute({5, 0, 1}, 12.0f, next, index);
    EXPECT_EQ(index, 2);
    EXPECT_NEAR(next.x, 17.0f, 1e-4f);
    // Past the end the projection stops at x = 40, so there is nothing left to skip. The call
    // after it overshoots from within the route and ends at the same point.
    route.SkipPartOfRoute({45, 0, 0}, 3.0f, next, index);
    EXPECT_EQ(index, 4);
    EXPECT_NEAR(next.x, 40.0f, 1e-4f);
    route.SkipPartOfRoute({5, 0, 0}, 1000.0f, next, index);
    EXPECT_EQ(index, 4);
    EXPECT_NEAR(next.x, 40.0f, 1e-4f);
}

class PatrolTest : public RouteTest {
protected:
    void SetUp() override {
        RouteTest::SetUp();
        patrol = std::make_shared<WaypointsPatrol>();
        move = std::make_shared<MoveToPoint>();
        // The move node reads its aim from the same memory name that the patrol is told to write
        // below; if the two differ, the unit gets no patrol destinations.
        move->SetAimOfMovementName("patrolPoint");
        patrol->AddChild(move);
        patrol->SetMove(move.get());
        patrol->SetRouteName("EnemyRoute");
        patrol->SetVariableName("patrolPoint");
        auto main = std::make_shared<Parallel>();
        main->AddChild(patrol);
        Use(main);
    }
    // Ticks, stepping the unit onto each destination it is sent to; the
    // x of every point it was sent to, in order.
    std::vector<float> Walk(int ticks) {
        std::vector<float> sent;
        for (int i = 0; i < ticks; ++i) {
            const std::size_t before = person->moves.size();
            mind->Tick();
            // A tick without a new order adds nothing, so the result can be shorter than ticks. If
            // one tick gives several orders, the last one counts.
            if (person->moves.size() > before) {
                sent.push_back(person->moves.back().first.x);
                person->SetPosition(person->moves.back().first);
            }
        }
        return sent;
    }
    std::shared_ptr<WaypointsPatrol> patrol;
    std::shared_ptr<MoveToPoint> move;
};

TEST_F(PatrolTest, OnceEndsInSuccessAtTheLastPoint) {
    Memory().SetItem("EnemyRoute", engine::Ref<Route>(&MakeRoute(1, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}})));
    patrol->SetMode(PatrolMode::Once);
    const std::vector<float> sent = Walk(8);
    // Keeps begin() + 3 within the vector. Eight ticks for three points leave room for ticks that
    // give no order.
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(std::vector<float>(sent.begin(), sent.begin() + 3), (std::vector<float>{0, 10, 20}));
    EXPECT_EQ(patrol->State(), R::Success);
    EXPECT_EQ(std::get<engine::Vector3>(Memory().GetItem("patrolPoint")).x, 20.0f);
    EXPECT_FLOAT_EQ(person->Position().x, 20.0f);
}

TEST_F(PatrolTest, PinPongVisitsEveryPointThenStaysAtTheEnd) {
    Memory().SetItem("EnemyRoute", engine::Ref<Route>(&MakeRoute(1, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}})));
    patrol->SetMode(PatrolMode::PinPong);
    const std::vector<float> sent = Walk(14);
    ASSERT_GE(sent.size(), 7u);
    // From the last point the patrol keeps naming x = 30 and does not turn back to 20.
    EXPECT_EQ(std::vector<float>(sent.begin(), sent.begin() + 7), (std::vector<float>{0, 10, 20, 30, 30, 30, 30}));
}

TEST_F(PatrolTest, LoopStartsOverAfterTheLastPoint) {
    Memory().SetItem("EnemyRoute", engine::Ref<Route>(&MakeRoute(1, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}})));
    patrol->SetMode(PatrolMode::Loop);
    const std::vector<float> sent = Walk(12);
    ASSERT_GE(sent.size(), 5u);
    EXPECT_EQ(std::vector<float>(sent.begin(), sent.begin() + 5), (std::vector<float>{0, 10, 20, 0, 10}));
}

TEST_F(PatrolTest, FailedLegSendsTheUnitToThePointAfterIt) {
    Memory().SetItem("EnemyRoute", engine::Ref<Route>(&Line(1)));
    // The index is stored as std::int32_t, the type it is read back with. Starting at 1 makes the
    // first leg go to x = 10.
    Memory().SetItem(WaypointsPatrol::kNextPointKey, std::int32_t{1});
    patrol->SetMode(PatrolMode::Once);
    mind->Tick();             // sent to point 1; the index now names point 2
    move->StopAction(*mind);  // the leg is cut off
    ASSERT_EQ(move->State(), R::Failure);
    mind->Tick();
    // The patrol goes on to point 2 at x = 20 and does not try the failed leg to x = 10 again.
    EXPECT_EQ(std::get<engine::Vector3>(Memory().GetItem("patrolPoint")).x, 20.0f);
}

TEST_F(PatrolTest, WithoutARouteItReportsOnceAndSucceeds) {
    Walk(5);
    EXPECT_EQ(patrol->State(), R::Success);
    int lines = 0;
    // Each comparison adds 0 or 1, so the sum is the number of matching lines over all five ticks.
    for (const auto& line : LogCapture().Lines()) lines += line.text.find("route == null") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(RouteTest, SelectWaypointWritesTheNextIndex) {
    Memory().SetItem("EnemyRoute", engine::Ref<Route>(&Line(1)));
    person->SetPosition({24, 0, 2});
    auto select = std::make_shared<SelectWaypoint>();
    select->SetRouteName("EnemyRoute");
    auto main = std::make_shared<Parallel>();
    main->AddChild(select);
    Use(main);
    mind->Tick();
    EXPECT_EQ(select->State(), R::Success);
    // At x = 24 the unit is on the segment from 20 to 30, whose end is point 3; its offset of 2 on
    // z does not matter.
    EXPECT_EQ(Memory().GetItem<std::int32_t>(WaypointsPatrol::kNextPointKey), 3);
}

}  // namespace
}  // namespace tarnvale
