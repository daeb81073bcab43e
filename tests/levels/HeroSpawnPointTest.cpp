/*
 * Checks how a hero's spawn point is picked from the points present in the scene. A point joins a
 * shared list when its component is added, and two static lookups search that list: one for the
 * first point marked as start, the other for the point closest to a position. Creation order
 * matters to both.
 */
#include "levels/HeroSpawnPoint.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

HeroSpawnPoint& MakePoint(const std::string& name, engine::Vector3 at, bool isStart = false) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.GetTransform().SetPosition(at);
    HeroSpawnPoint::Settings settings;
    settings.isStart = isStart;
    return object.AddComponent<HeroSpawnPoint>(settings);
}

struct NearestCase {
    std::string name;
    std::vector<engine::Vector3> points;
    engine::Vector3 from;
    // Index into points, and so into the order of creation.
    int expected;
};

class HeroSpawnPointNearestTest : public SceneFixture, public ::testing::WithParamInterface<NearestCase> {};

TEST_P(HeroSpawnPointNearestTest, PicksTheNearestKeepingTheEarlierOnATie) {
    std::vector<HeroSpawnPoint*> made;
    // List order decides ties: points at x 2 and x -2 are equally far from 0, and index 0 wins.
    for (std::size_t i = 0; i < GetParam().points.size(); ++i) {
        made.push_back(&MakePoint("Point" + std::to_string(i), GetParam().points[i]));
    }
    EXPECT_EQ(HeroSpawnPoint::GetNearestSpawnPoint(GetParam().from), made.at(GetParam().expected));
}

// In the last layout sqrt(3), about 1.73, beats 3; ignoring z would put the first point at
// distance 0.
INSTANTIATE_TEST_SUITE_P(
    Layouts, HeroSpawnPointNearestTest,
    ::testing::Values(NearestCase{"OnlyPointHoweverFar", {{50, 0, 0}}, {0, 0, 0}, 0},
                      NearestCase{"LaterIsNearer", {{5, 0, 0}, {1, 0, 0}, {3, 0, 0}}, {0, 0, 0}, 1},
                      NearestCase{"TieKeepsTheEarlier", {{2, 0, 0}, {-2, 0, 0}}, {0, 0, 0}, 0},
                      NearestCase{"DistanceInAllThreeAxes", {{0, 0, 3}, {1, 1, 1}}, {0, 0, 0}, 1}),
    [](const auto& testCase) { return testCase.param.name; });

class HeroSpawnPointTest : public SceneFixture {};

TEST_F(HeroSpawnPointTest, TheStartIsTheFirstMarkedPointAndADestroyedPointLeavesTheList) {
    EXPECT_EQ(HeroSpawnPoint::GetStartSpawnPoint(), nullptr);
    EXPECT_EQ(HeroSpawnPoint::GetNearestSpawnPoint({0, 0, 0}), nullptr);
    MakePoint("Plain", {0, 0, 0});
    // Farther from the origin than the second start, so being made first is what gets it chosen.
    HeroSpawnPoint& start = MakePoint("Start", {9, 0, 0}, true);
    HeroSpawnPoint& second = MakePoint("SecondStart", {8, 0, 0}, true);
    EXPECT_EQ(HeroSpawnPoint::GetStartSpawnPoint(), &start);
    engine::Destroy(&start.GetGameObject());
    // The lookup is checked a frame after the destroy, not within the same frame.
    Step();
    EXPECT_EQ(HeroSpawnPoint::GetStartSpawnPoint(), &second);
}

}  // namespace
}  // namespace tarnvale::test
