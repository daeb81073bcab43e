/*
 * Exercises the spawn point of a neutral camp: the routes it hands out, the static list of
 * existing points and the random spots it offers. The fixture builds routes and points on game
 * objects of their own, and the tests then query the component directly. The list is shared by the
 * points of a scene, so the order of creation within a test matters.
 */
#include "levels/NeutralSpawnPoint.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/ControlPoint.h"
#include "platform/engine/GameObject.h"
#include "tests/support/SceneFixture.h"
#include "units/ai/Route.h"

namespace tarnvale::test {
namespace {

class NeutralSpawnPointTest : public SceneFixture {
protected:
    Route& MakeRoute(int number) {
        engine::GameObject& p = engine::GameObject::Create("Point");
        Route::Settings settings;
        settings.routeNumber = number;
        settings.points.emplace_back(&p.AddComponent<ControlPoint>(ControlPoint::Settings{0.0f}));
        return engine::GameObject::Create("Route" + std::to_string(number)).AddComponent<Route>(settings);
    }
    NeutralSpawnPoint& MakePoint(const std::string& name, std::vector<Route*> routes = {}, float range = 3.5f) {
        NeutralSpawnPoint::Settings settings;
        for (Route* route : routes) settings.routes.emplace_back(route);
        settings.placeRange = range;
        return engine::GameObject::Create(name).AddComponent<NeutralSpawnPoint>(settings);
    }
};

TEST_F(NeutralSpawnPointTest, RoutesAreHandedOutInTurn) {
    Route& a = MakeRoute(101);
    Route& b = MakeRoute(102);
    Route& c = MakeRoute(103);
    NeutralSpawnPoint& point = MakePoint("Camp", {&a, &b, &c});
    std::vector<Route*> handed;
    // Five calls over three routes show the wrap: the fourth call gives `a` again and the fifth
    // `b`.
    for (int i = 0; i < 5; ++i) handed.push_back(point.GetNextRoute());
    EXPECT_EQ(handed, (std::vector<Route*>{&a, &b, &c, &a, &b}));
    // A point without routes has nothing to wrap around and answers null.
    EXPECT_EQ(MakePoint("Bare").GetNextRoute(), nullptr);
}

TEST_F(NeutralSpawnPointTest, PointsListThemselvesInOrderWhileTheyExist) {
    NeutralSpawnPoint& first = MakePoint("First");
    NeutralSpawnPoint& second = MakePoint("Second");
    NeutralSpawnPoint& third = MakePoint("Third");
    EXPECT_EQ(NeutralSpawnPoint::GetSpawnPoints(), (std::vector<NeutralSpawnPoint*>{&first, &second, &third}));
    // Destroyed at once rather than at the end of a frame, so the list can be read on the next
    // line.
    engine::DestroyNow(&second.GetGameObject());
    EXPECT_EQ(NeutralSpawnPoint::GetSpawnPoints(), (std::vector<NeutralSpawnPoint*>{&first, &third}));
}

TEST_F(NeutralSpawnPointTest, SpotsStayWithinThePlaceRangeOnTheGround) {
    NeutralSpawnPoint& point = MakePoint("Camp", {}, 2.0f);
    point.GetTransform().SetPosition({10, 1, -4});
    // Guards the bounds below: a point that always returned its own centre would pass them too.
    bool moved = false;
    for (int i = 0; i < 50; ++i) {
        // With the marker at (10, 1, -4) and a range of 2, x lies in 8..12 and z in -6..-2, while
        // y keeps the marker's 1.
        const Enemy::SpawnPoint spot = point.SpawnPoint();
        EXPECT_LE(std::abs(spot.position.x - 10), 2.0f);
        EXPECT_LE(std::abs(spot.position.z + 4), 2.0f);
        EXPECT_FLOAT_EQ(spot.position.y, 1);
        moved = moved || spot.position.x != 10;
    }
    EXPECT_TRUE(moved);
}

TEST_F(NeutralSpawnPointTest, ANegativePlaceRangeIsLoggedAndTakesTheDefault) {
    NeutralSpawnPoint& point = MakePoint("Camp", {}, -1.0f);
    EXPECT_FLOAT_EQ(point.PlaceRange(), 3.5f);
    EXPECT_TRUE(LogCapture().Contains("placeRange"));
}

}  // namespace
}  // namespace tarnvale::test
