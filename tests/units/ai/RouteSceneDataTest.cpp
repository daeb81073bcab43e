/*
 * Builds small levels from inline JSON and checks that the routes, points and minds placed there
 * take their settings from it. Each test hands its text to Place, which parses it as a template,
 * instantiates it and steps the scene. The tests then find routes through the static
 * Route::GetRoute and reach the other objects by way of the route's own scene.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneData.h"
#include "tests/support/SceneFixture.h"
#include "units/ai/AIAsset.h"
#include "units/ai/Mind.h"
#include "units/ai/Route.h"

namespace tarnvale {
namespace {

// Routes, their control points and the units' minds are placed as scene data.
class RouteSceneDataTest : public test::SceneFixture {
protected:
    // A failed ASSERT_NE leaves just this helper, not the test that called it, so each test checks
    // its route for null itself.
    void Place(const char* json) {
        auto parsed = engine::SceneData::Parse(json, "level-routes.json", engine::SceneData::Kind::Template);
        ASSERT_NE(parsed, nullptr);
        engine::Instantiate(engine::SceneData::MakeTemplate(parsed, "Levels/Routes"));
        Step();
    }
};

TEST_F(RouteSceneDataTest, RouteReadsItsNumberAndPoints) {
    Place(R"({"name": "Level", "children": [
      {"name": "A", "position": [0, 0, 0], "components": [{"type": "ControlPoint", "randomRange": 0}]},
      {"name": "B", "position": [0, 0, 10], "components": [{"type": "ControlPoint", "randomRange": 0}]},
      {"name": "Route7", "components": [{"type": "Route", "routeNumber": 7, "points": ["A", "B"]}]},
      {"name": "Unit", "components": [{"type": "Mind", "aiTree": "ai/EnemyTree"}]}]})");
    Route* route = Route::GetRoute(7);
    ASSERT_NE(route, nullptr);
    // GetRoute can answer an unknown number with route 1, so a non-null result alone would not
    // prove the match.
    EXPECT_EQ(route->RouteNumber(), 7);
    ASSERT_EQ(route->GetCount(), 2);
    // Exact equality works because both points have a randomRange of 0.
    EXPECT_EQ(route->GetPoint(1), engine::Vector3(0, 0, 10));
    // Route 7 is the sole candidate, so it is picked whatever number came last.
    EXPECT_EQ(Route::GetRandomRouteNumber(0), 7);

    engine::GameObject* unit = nullptr;
    for (engine::GameObject* o : route->GetGameObject().GetScene().Objects()) {
        if (o->Name() == "Unit") unit = o;
    }
    ASSERT_NE(unit, nullptr);
    Mind* mind = unit->GetComponent<Mind>();
    ASSERT_NE(mind, nullptr);
    ASSERT_NE(mind->AiTree(), nullptr);
    EXPECT_EQ(mind->AiTree()->Name(), "ai/EnemyTree");
}

TEST_F(RouteSceneDataTest, SecondRouteWithATakenNumberIsLeftOutWithALogLine) {
    Place(R"({"name": "Level", "children": [
      {"name": "First", "components": [{"type": "Route", "routeNumber": 3}]},
      {"name": "Second", "components": [{"type": "Route", "routeNumber": 3}]}]})");
    Route* route = Route::GetRoute(3);
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->GetGameObject().Name(), "First");
    EXPECT_TRUE(LogCapture().Contains("is taken already"));
    EXPECT_EQ(Route::GetRandomRouteNumber(3), 3);
}

}  // namespace
}  // namespace tarnvale
