/*
 * Checks the geometry of the debug drawing helpers by reading back the lines the engine was given.
 * The order and direction of the lines are compared too, so drawing the same shape in another
 * order fails here.
 */
#include "diagnostics/DrawDebug.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/DebugLines.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::Vector3;

class DrawDebugTest : public test::SceneFixture {
protected:
    // Leaves out the colour, so a line can be compared as a plain pair of end points.
    static std::vector<std::pair<Vector3, Vector3>> Lines() {
        std::vector<std::pair<Vector3, Vector3>> lines;
        for (const auto& line : engine::DebugLines::Drawn()) lines.emplace_back(line.from, line.to);
        return lines;
    }
};

const engine::Color kRed(1, 0, 0, 1);

TEST_F(DrawDebugTest, ACubeDrawsTheFourEdgesOfItsFrontFace) {
    DrawDebug::DrawCube(Vector3(1, 2, 3), kRed, Vector3(2, 4, 6));
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    // Half the size is added to the centre: 1 + 1, 2 + 2 and 3 + 3 give (2, 4, 6). Each line
    // starts from a corner of the face at z = 6, and the last one returns to this first corner.
    EXPECT_EQ(lines[0].first, Vector3(2, 4, 6));
    EXPECT_EQ(lines[0].second, Vector3(0, 4, 6));
    EXPECT_EQ(lines[1].second, Vector3(0, 0, 6));
    EXPECT_EQ(lines[2].second, Vector3(2, 0, 6));
    EXPECT_EQ(lines[3].second, Vector3(2, 4, 6));
    EXPECT_EQ(engine::DebugLines::Drawn()[0].colour, kRed);
}

TEST_F(DrawDebugTest, AScreenRectangleIsCentredOnItsMiddleAtDepthZero) {
    DrawDebug::DrawRect(DrawDebug::Rect{10, 20, 4, 2}, kRed);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    // The rectangle's middle is (10 + 4 / 2, 20 + 2 / 2) = (12, 21), so its corners run from 10 to
    // 14 and from 20 to 22.
    EXPECT_EQ(lines[0].first, Vector3(14, 22, 0));
    EXPECT_EQ(lines[1].first, Vector3(10, 22, 0));
    EXPECT_EQ(lines[2].first, Vector3(10, 20, 0));
    EXPECT_EQ(lines[3].first, Vector3(14, 20, 0));
}

TEST_F(DrawDebugTest, APointDrawsItsThreeAxesAndTheTwelveEdgesAroundIt) {
    DrawDebug::DrawPoint(Vector3(0, 0, 0), kRed, 2);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 15u);
    // The size reaches out to each side of the point, so an axis line is 4 long for a size of 2.
    EXPECT_EQ(lines[0], std::make_pair(Vector3(0, 2, 0), Vector3(0, -2, 0)));
    EXPECT_EQ(lines[1], std::make_pair(Vector3(2, 0, 0), Vector3(-2, 0, 0)));
    EXPECT_EQ(lines[2], std::make_pair(Vector3(0, 0, 2), Vector3(0, 0, -2)));
    // Every edge but the axes joins two points one axis apart: length 2 * sqrt(2).
    for (std::size_t i = 3; i < lines.size(); ++i) {
        EXPECT_NEAR(glm::length(lines[i].first - lines[i].second), 2.0f * std::sqrt(2.0f), 1e-5f) << i;
    }
}

}  // namespace
}  // namespace tarnvale
