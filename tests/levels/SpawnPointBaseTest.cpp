/*
 * Checks where units appear: the spots of enemy and neutral points, the positions of control
 * points and the switch between hero spawn points. The enemy tests seed the shared random source
 * and replay the same draws in a source of their own, so they can foresee a spot exactly. A second
 * group uses a floor with walls to show that spots land on walkable cells. The last group moves a
 * hero onto a trigger and follows the change through the static list of hero points.
 */
#include "levels/SpawnPointBase.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/ControlPoint.h"
#include "levels/EnemySpawnPoint.h"
#include "levels/HeroSpawnPoint.h"
#include "levels/NeutralSpawnPoint.h"
#include "levels/ReplaceHeroSpawnPoint.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/nav/Grid.h"
#include "platform/nav/NavGrid.h"
#include "platform/nav/Navigation.h"
#include "tests/levels/WavesTestSupport.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// Seeds both the engine's source and the replay; the exact comparisons hold only while the two are
// equal.
constexpr std::uint32_t kSpawnSeed = 1234;

// The spots and draws a fresh source of the same seed gives.
class SpawnDraws {
public:
    explicit SpawnDraws(float range) : range_(range), source_(kSpawnSeed) {}
    // Draws x before z, two values a spot, as the spawn point does. Swapping or adding a draw
    // would shift each later spot.
    engine::Vector3 Next(const engine::Vector3& origin, float y) {
        const float a = source_.Range(-range_, range_);
        const float b = source_.Range(-range_, range_);
        return {origin.x + a, y, origin.z + b};
    }
    // The next value after the spots. If it agrees with the engine's, both sources have used up
    // the same number of draws.
    float Value() { return source_.Value(); }

private:
    float range_;
    engine::RandomSource source_;
};

// The centre of the grid cell under the point (the test grid is open).
engine::Vector3 SpawnCellCentre(const engine::Vector3& point) {
    // Needs a world grid and a point that lies on it, since the cell is dereferenced without a
    // check.
    nav::Grid* grid = nav::Navigation::WorldGrid();
    return grid->CellPosition(*grid->CellAt(point));
}

class EnemySpawnPointTest : public WavesFixture {
protected:
    // The quarter turn makes the marker's rotation differ from the default, so a spot that ignored
    // it would be noticed. The points share route 9, which the test of a second point for a route
    // relies on.
    EnemySpawnPoint& MakePoint(const engine::Vector3& at, float range) {
        engine::GameObject& object = engine::GameObject::Create("Gate");
        object.GetTransform().SetPosition(at);
        object.GetTransform().SetRotation(engine::Euler(0, 90, 0));
        EnemySpawnPoint::Settings settings;
        settings.routeNumber = 9;
        settings.placeRange = range;
        return object.AddComponent<EnemySpawnPoint>(settings);
    }
};

TEST_F(EnemySpawnPointTest, WithNoEnemyNearTheSpotIsOnTheGridInTheSquareFacingTheMarkersWay) {
    EnemySpawnPoint& point = MakePoint({2, 0, 3}, 2.0f);
    for (int i = 0; i < 40; ++i) {
        const SpawnPointBase::Point spot = point.SpawnPoint();
        // Half a unit more than the range of 2, because snapping to the centre of a cell can carry
        // a spot past the edge of the square.
        EXPECT_LE(std::fabs(spot.position.x - 2), 2.5f);
        EXPECT_LE(std::fabs(spot.position.z - 3), 2.5f);
        EXPECT_EQ(spot.position, SpawnCellCentre(spot.position)) << "snapped to its cell";
        EXPECT_NEAR(engine::Angle(spot.rotation, point.Rotation()), 0.0f, 1e-3f);
    }
}

TEST_F(EnemySpawnPointTest, OneEnemyOnEverySpotGivesTwentyFreshDrawsAndTheLastIsTakenUntested) {
    // With the enemy in the middle and a range of 1, no spot is farther from it than a corner,
    // about 1.41, so none is far enough away.
    EnemySpawnPoint& point = MakePoint({2, 0, 3}, 1.0f);
    SpawnEnemy({2, 0, 3});
    // Seeded after the enemy is made and right before the spot is asked for, so that draws made by
    // the set-up cannot shift the sequence.
    engine::Random::Seed(kSpawnSeed);
    const SpawnPointBase::Point spot = point.SpawnPoint();
    SpawnDraws draws(1.0f);
    const engine::Vector3 first = draws.Next({2, 0, 3}, 0);
    engine::Vector3 last = first;
    // The redraws take the height of the first spot's cell in place of the marker's.
    for (int i = 0; i < SpawnPointBase::kSpawnPasses; ++i) last = draws.Next({2, 0, 3}, SpawnCellCentre(first).y);
    // Equal to the raw draw, so the last spot is also not snapped to a cell.
    EXPECT_EQ(spot.position, last);
    EXPECT_NEAR(engine::Angle(spot.rotation, point.Rotation()), 0.0f, 1e-3f);
    EXPECT_EQ(engine::Random::Value(), draws.Value()) << "exactly twenty redraws after the first";
}

TEST_F(EnemySpawnPointTest, TwoEnemiesOnlyTheFirstIsTestedAndTheUnitFacesIt) {
    EnemySpawnPoint& point = MakePoint({2, 0, 3}, 3.0f);
    // Looks ahead with a separate source, so the enemies can be placed around the spot before it
    // is drawn.
    SpawnDraws preview(3.0f);
    const engine::Vector3 candidate = SpawnCellCentre(preview.Next({2, 0, 3}, 0));
    // The first enemy stands well away from the first spot, the second right on it.
    const engine::Vector3 away = candidate.x > 2 ? engine::Vector3(-0.5f, 0, 3) : engine::Vector3(4.5f, 0, 3);
    // The order decides which enemy is tested. The spot's x lies on one side of 2 and this enemy
    // on the other, at -0.5 or 4.5, so they are at least 2.5 apart.
    SpawnEnemy(away);
    SpawnEnemy(candidate);
    engine::Random::Seed(kSpawnSeed);
    const SpawnPointBase::Point spot = point.SpawnPoint();
    // The second enemy stands on this very spot, and still it is not redrawn.
    EXPECT_EQ(spot.position, candidate);
    // Both directions are positions normalised, so they are measured from the world's origin: the
    // rotation must carry that of the spot onto that of the first enemy.
    const engine::Vector3 turned = spot.rotation * glm::normalize(candidate);
    EXPECT_NEAR(glm::distance(turned, glm::normalize(away)), 0.0f, 1e-4f);
}

TEST_F(EnemySpawnPointTest, ASecondPointForARouteIsLoggedAndTheFirstStays) {
    EnemySpawnPoint& first = MakePoint({0, 0, 0}, 1);
    MakePoint({5, 0, 5}, 1);
    EXPECT_EQ(EnemySpawnPoint::GetSpawnPoint(9), &first);
    EXPECT_TRUE(LogCapture().Contains("already has the spawn point"));
    // A route without a point of its own takes route 1's.
    EXPECT_EQ(EnemySpawnPoint::GetSpawnPoint(42), EnemySpawnPoint::GetSpawnPoint(1));
    // Without this, two null answers would satisfy the comparison above.
    EXPECT_NE(EnemySpawnPoint::GetSpawnPoint(1), nullptr);
}

// ---- the walk grid -----------------------------------------------------------

// A floor of stripes: every other column of cells is a wall.
class StripedFloorTest : public SceneFixture {
protected:
    // Columns with an even x are walls. The grid starts at -10 with cells one unit wide, so column
    // 0 is a wall centred on x = -9.5 and column 1 is floor centred on -8.5.
    void SetUp() override {
        SceneFixture::SetUp();
        nav::GridLayout layout = nav::GridLayout::Open(20, 20, 1.0f, {-10, 0, -10});
        for (int z = 0; z < 20; ++z) {
            for (int x = 0; x < 20; x += 2) layout.At(x, z).walkable = false;
        }
        engine::GameObject::Create("Floor").AddComponent<nav::NavGrid>().Build(layout);
    }
    // A point outside the grid gives no cell and fails. The last condition demands the cell's
    // exact position, not just a place somewhere inside it.
    static bool OnWalkableCell(const engine::Vector3& point) {
        nav::Grid* grid = nav::Navigation::WorldGrid();
        const std::optional<int> cell = grid->CellAt(point);
        return cell && grid->IsWalkable(*cell, nav::kAllAttributes) && grid->CellPosition(*cell) == point;
    }
};

TEST_F(StripedFloorTest, ANeutralSpotLandsOnAWalkableCell) {
    NeutralSpawnPoint::Settings settings;
    settings.placeRange = 4;
    NeutralSpawnPoint& point = engine::GameObject::Create("Camp").AddComponent<NeutralSpawnPoint>(settings);
    // Half of the columns are walls, so forty raw draws would hardly miss them all by luck.
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(OnWalkableCell(point.SpawnPoint().position));
}

TEST_F(StripedFloorTest, AControlPointAndEachOfItsTargetsLieOnTheWalkableFloor) {
    engine::GameObject& object = engine::GameObject::Create("Waypoint");
    object.GetTransform().SetPosition({-9.5f, 0, 0.5f});  // the middle of a wall cell
    ControlPoint& point = object.AddComponent<ControlPoint>(ControlPoint::Settings{3.0f});
    // The point is moved when the level starts, so a frame must pass before its position is read.
    Step();
    EXPECT_TRUE(OnWalkableCell(point.Position())) << "put on the floor when the level starts";
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(OnWalkableCell(point.GetPosition()));
}

// ---- hero points ---------------------------------------------------------------

class HeroSpawnReplaceTest : public WavesFixture {
protected:
    HeroSpawnPoint& MakeHeroPoint(const std::string& name, const engine::Vector3& at, bool active, float radius) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.GetTransform().SetPosition(at);
        // Set before the spawn point is added, so an inactive point does not enter the list, as
        // the replacing test expects.
        object.SetActive(active);
        engine::Collider::Settings sphere;
        sphere.shape = engine::ColliderShape::Sphere;
        sphere.radius = radius;
        sphere.isTrigger = true;
        object.AddComponent<engine::Collider>(sphere);
        return object.AddComponent<HeroSpawnPoint>(HeroSpawnPoint::Settings{true});
    }
    void MakeTrigger(const engine::Vector3& at, HeroSpawnPoint& replacing) {
        engine::GameObject& object = engine::GameObject::Create("ReplaceHero");
        object.GetTransform().SetPosition(at);
        engine::Collider::Settings box;
        box.shape = engine::ColliderShape::Box;
        box.size = {2, 2, 2};
        box.isTrigger = true;
        object.AddComponent<engine::Collider>(box);
        object.AddComponent<ReplaceHeroSpawnPoint>(ReplaceHeroSpawnPoint::Settings{&replacing});
    }
};

TEST_F(HeroSpawnReplaceTest, TheRadiusOfTheSphereIsThePlaceRange) {
    EXPECT_FLOAT_EQ(MakeHeroPoint("Start", {0, 0, 0}, true, 1.5f).PlaceRange(), 1.5f);
}

// The later point starts inactive and unlisted. Touching the trigger activates it and takes the
// start point out of service, so the list is compared before and after.
TEST_F(HeroSpawnReplaceTest, AfterTheHeroReachesTheTriggerTheReplacingPointServesRespawns) {
    HeroSpawnPoint& start = MakeHeroPoint("Start", {-8, 0, -8}, true, 1);
    HeroSpawnPoint& later = MakeHeroPoint("Later", {8, 0, 8}, false, 1);
    MakeTrigger({0, 0, 0}, later);
    // Something that is not the hero touches it first: nothing happens.
    engine::GameObject& crate = engine::GameObject::Create("CrateBox");
    engine::GameObject& crateBody = engine::GameObject::Create("Body", &crate.GetTransform());
    crateBody.AddComponent<engine::Collider>();
    RunFor(0.1f);
    EXPECT_EQ(HeroSpawnPoint::GetSpawnPoints(), (std::vector<HeroSpawnPoint*>{&start}));
    // The later point at (8, 0, 8) is much nearer to (7, 0, 7), but an inactive point is not
    // considered.
    EXPECT_EQ(HeroSpawnPoint::GetNearestSpawnPoint({7, 0, 7}), &start);
    // Cleared away so that the hero alone can set off the trigger next.
    engine::DestroyNow(&crate);

    MakeHero().SetPosition({0, 0, 0});
    RunFor(0.1f);
    EXPECT_TRUE(later.GetGameObject().ActiveSelf());
    EXPECT_EQ(HeroSpawnPoint::GetSpawnPoints(), (std::vector<HeroSpawnPoint*>{&later}));
    // Asked from the start point's own place: the old point no longer answers even there.
    EXPECT_EQ(HeroSpawnPoint::GetNearestSpawnPoint({-8, 0, -8}), &later);
}

}  // namespace
}  // namespace tarnvale::test
