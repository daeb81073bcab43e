/*
 * Checks path finding and nearest-cell look-ups on small maps, most of them drawn as strings with
 * the first string as row z = 0 and one character per cell. A map becomes a layout, the layout a
 * grid, and the tests put their questions to the grid as points. Look-ups that ask for reachable
 * cells are compared with a plain full flood that runs its own search. A grid carries holds and
 * earlier search results from call to call, so several tests depend on the order of look-up,
 * change and second look-up, and count floods to see when earlier work was enough.
 */
#include "platform/nav/Grid.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/nav/PathSearch.h"
#include "tests/platform/nav/NavTestGrids.h"

namespace tarnvale::test {
namespace {

using engine::Vector3;
using nav::Grid;
using nav::PathOutcome;

// Walks the waypoints in small steps from `from` and reports the first
// point that lies on a cell the mask may not enter.
std::string FirstBadPoint(const Grid& grid, Vector3 from, const std::vector<Vector3>& waypoints,
                          nav::AttributeMask mask) {
    // Each leg is sampled at 101 points with both ends included, so the start and the waypoints
    // themselves are tested too. On a 10-unit leg the samples lie 0.1 apart, fine against cells
    // one unit wide. An empty result means that no bad point was found, which an empty waypoint
    // list gives as well, so callers check the outcome of the search first.
    for (const Vector3& to : waypoints) {
        for (int i = 0; i <= 100; ++i) {
            const Vector3 p = from + (to - from) * (static_cast<float>(i) / 100.0f);
            const auto cell = grid.CellAt(p);
            // A point off the grid has no cell and counts as bad. That check has to stand first,
            // because the cell is dereferenced right after it.
            if (!cell || !grid.IsWalkable(*cell, mask)) {
                return "(" + std::to_string(p.x) + ", " + std::to_string(p.z) + ")";
            }
        }
        from = to;
    }
    return "";
}

float PathLength(Vector3 from, const std::vector<Vector3>& waypoints) {
    float length = 0;
    for (const Vector3& to : waypoints) {
        // Height is left out: legs are measured on the x-z plane, starting at the caller's own
        // start point rather than at the first waypoint. An empty list gives 0.
        length += std::hypot(to.x - from.x, to.z - from.z);
        from = to;
    }
    return length;
}

// Column 4 is wall in rows 1 to 9, which leaves (4, 0) as the one way between the two halves of
// this 10 by 10 map.
const std::vector<std::string> kWallWithGap = {
    "..........", "....#.....", "....#.....", "....#.....", "....#.....",
    "....#.....", "....#.....", "....#.....", "....#.....", "....#.....",
};

TEST(GridPathTest, GoesRoundAWallThroughItsGapWithoutCrossingIt) {
    Grid grid(DrawnLayout(kWallWithGap));
    std::vector<Vector3> waypoints;
    // The start is (1.8, 5.3), not the centre (1.5, 5.5) of its cell, so both the walk over the
    // path and its length have to be taken from the point that was asked for.
    const Vector3 from = CellCentre(1, 5) + Vector3(0.3f, 0, -0.2f);
    const Vector3 to = CellCentre(8, 5);
    ASSERT_EQ(grid.FindPath(from, to, nav::kAllAttributes, waypoints), PathOutcome::Found);
    EXPECT_EQ(FirstBadPoint(grid, from, waypoints, nav::kAllAttributes), "");
    EXPECT_EQ(waypoints.back(), to);
    // Up to the gap in row 0 and back down: never shorter than the straight
    // way round the wall's end.
    const float round = std::hypot(3.3f, 4.7f) + std::hypot(4.0f, 4.5f);
    // The reference length is about 5.74 + 6.02 = 11.76, so lengths from 11.26 to just under 13.76
    // pass. The upper margin leaves room for a route made of steps between cells, while a detour
    // of two units or more fails.
    EXPECT_GE(PathLength(from, waypoints), round - 0.5f);
    EXPECT_LT(PathLength(from, waypoints), round + 2.0f);
}

TEST(GridPathTest, StraightAcrossOpenGroundIsOneLeg) {
    Grid grid(nav::GridLayout::Open(16, 16, 1.0f, Vector3(0, 0, 0)));
    std::vector<Vector3> waypoints;
    const Vector3 from = CellCentre(2, 3);
    const Vector3 to = CellCentre(12, 3);
    ASSERT_EQ(grid.FindPath(from, to, nav::kAllAttributes, waypoints), PathOutcome::Found);
    // First step, the step before the goal, the goal: nothing in between.
    EXPECT_EQ(waypoints.size(), 3u);
    // All legs lie on one line, so their sum is the plain distance from column 2 to column 12. A
    // sideways step anywhere would make it longer.
    EXPECT_FLOAT_EQ(PathLength(from, waypoints), 10.0f);
}

TEST(GridPathTest, NoCornerIsCutDiagonally) {
    Grid grid(DrawnLayout({
        "...",
        ".#.",
        "#..",
    }));
    std::vector<Vector3> waypoints;
    // From (0,1) to (1,2) the diagonal would squeeze between two walls'
    // corners: the way is round by the first row and the last column, six
    // straight steps.
    ASSERT_EQ(grid.FindPath(CellCentre(0, 1), CellCentre(1, 2), nav::kAllAttributes, waypoints), PathOutcome::Found);
    // The exact length guards the corner at (1, 1) as well: a diagonal step from (1, 0) to (2, 1)
    // would replace two straight steps with one of about 1.41 and bring the total down to about
    // 5.41.
    EXPECT_FLOAT_EQ(PathLength(CellCentre(0, 1), waypoints), 6.0f);
}

struct OutcomeCase {
    std::string name;
    Vector3 from;
    Vector3 to;
    nav::AttributeMask mask;
    PathOutcome expected;
};

class GridOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

// The yard is a ring of wall around the single free cell (2, 2). The pond fills columns 6 and 7 in
// all ten rows, so columns 8 and 9 can be reached from the west only through water.
const std::vector<std::string> kYardAndPond = {
    "......~~..", ".###..~~..", ".#.#..~~..", ".###..~~..", "......~~..",
    "......~~..", "......~~..", "......~~..", "......~~..", "......~~..",
};

TEST_P(GridOutcomeTest, TellsWhyThereIsNoPath) {
    Grid grid(DrawnLayout(kYardAndPond));
    // The list starts with a point in it, so a search that fails has to empty the list and not
    // just leave it alone. A found path has at least one waypoint, even when start and goal share
    // a cell.
    std::vector<Vector3> waypoints{Vector3(9, 9, 9)};
    EXPECT_EQ(grid.FindPath(GetParam().from, GetParam().to, GetParam().mask, waypoints), GetParam().expected);
    EXPECT_EQ(waypoints.empty(), GetParam().expected != PathOutcome::Found);
}

// The cases separate a goal that cannot be stood on from one that cannot be reached. The yard's
// inside is free ground behind walls, so it gives NoRoute, while the wall cell (1, 1) gives
// DestinationBlocked. The pond does the same with masks: mask 1 may stand at (9, 5) but has no way
// there, and may not stand at (6, 5) at all, while mask 2 crosses. A point off the grid at either
// end gives OutsideGrid.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridOutcomeTest,
    ::testing::Values(
        OutcomeCase{"IntoTheWalledYard", CellCentre(0, 9), CellCentre(2, 2), nav::kAllAttributes, PathOutcome::NoRoute},
        OutcomeCase{"OntoAWall", CellCentre(0, 9), CellCentre(1, 1), nav::kAllAttributes,
                    PathOutcome::DestinationBlocked},
        OutcomeCase{"AcrossThePondWithoutWading", CellCentre(5, 5), CellCentre(9, 5), 1u, PathOutcome::NoRoute},
        OutcomeCase{"IntoThePondWithoutWading", CellCentre(5, 5), CellCentre(6, 5), 1u,
                    PathOutcome::DestinationBlocked},
        OutcomeCase{"AcrossThePondWading", CellCentre(5, 5), CellCentre(9, 5), 2u, PathOutcome::Found},
        OutcomeCase{"ToAPointOffTheGrid", CellCentre(5, 5), Vector3(20, 0, 5), nav::kAllAttributes,
                    PathOutcome::OutsideGrid},
        OutcomeCase{"FromAPointOffTheGrid", Vector3(-1, 0, 5), CellCentre(5, 5), nav::kAllAttributes,
                    PathOutcome::OutsideGrid},
        OutcomeCase{"WithinOneCell", CellCentre(5, 5), CellCentre(5, 5) + Vector3(0.2f, 0, 0.2f), nav::kAllAttributes,
                    PathOutcome::Found}),
    [](const auto& param) { return param.param.name; });

TEST(GridPathTest, CellsHeldByObstaclesBlockUntilAllLetGo) {
    Grid grid(DrawnLayout({
        "#####",
        ".....",
        "#####",
    }));
    std::vector<Vector3> waypoints;
    // A cell's index is its row times the width plus its column, here 1 * 5 + 2 = 7. It is the
    // middle of a corridor one cell wide, so closing it cuts (0, 1) off from (4, 1).
    const int corridor = 1 * 5 + 2;
    grid.Hold(corridor);
    // Holds are counted per cell. After two of them one release still leaves the cell shut, and
    // the second release opens it, so each holder has to let go exactly as often as it took hold.
    grid.Hold(corridor);
    EXPECT_EQ(grid.FindPath(CellCentre(0, 1), CellCentre(4, 1), nav::kAllAttributes, waypoints), PathOutcome::NoRoute);
    // The same held cell gives a different outcome as a goal than as a cell on the way: here the
    // goal itself is shut, above it was free with no route to it.
    EXPECT_EQ(grid.FindPath(CellCentre(0, 1), CellCentre(2, 1), nav::kAllAttributes, waypoints),
              PathOutcome::DestinationBlocked);
    grid.Release(corridor);
    EXPECT_EQ(grid.FindPath(CellCentre(0, 1), CellCentre(4, 1), nav::kAllAttributes, waypoints), PathOutcome::NoRoute);
    grid.Release(corridor);
    EXPECT_EQ(grid.FindPath(CellCentre(0, 1), CellCentre(4, 1), nav::kAllAttributes, waypoints), PathOutcome::Found);
    // A start on a held cell (the unit's own) still leaves.
    grid.Hold(1 * 5 + 0);
    EXPECT_EQ(grid.FindPath(CellCentre(0, 1), CellCentre(4, 1), nav::kAllAttributes, waypoints), PathOutcome::Found);
}

// A pseudo-random maze of walls, the same every run.
nav::GridLayout ScatteredWalls(int side, unsigned seed) {
    nav::GridLayout layout = nav::GridLayout::Open(side, side, 1.0f, Vector3(0, 0, 0));
    for (auto& cell : layout.cells) {
        // Unsigned arithmetic wraps on overflow by definition, so the sequence depends on nothing
        // but the seed passed in. The seed is a by-value parameter, so the caller's value stays as
        // it was.
        seed = seed * 1664525u + 1013904223u;
        // The draw uses the bits from 24 up because the low bits of such a generator repeat after
        // short cycles. With a 32-bit unsigned that leaves 0 to 255, of which 64 values are
        // multiples of 4, so about one cell in four becomes a wall.
        cell.walkable = (seed >> 24) % 4 != 0;
    }
    return layout;
}

TEST(GridPathTest, SameRequestsGiveTheSamePathsOnAnyGridOfTheLayout) {
    Grid first(ScatteredWalls(48, 7));
    Grid second(ScatteredWalls(48, 7));
    std::vector<Vector3> a;
    std::vector<Vector3> b;
    std::vector<Vector3> again;
    int found = 0;
    for (int i = 0; i < 40; ++i) {
        // The multipliers spread the requests over the map and the remainders keep them on it: i =
        // 1 asks for a way from (1, 7) to (18, 40). As each start lies on the grid, its cell can
        // be dereferenced further down without a check.
        const Vector3 from = CellCentre(i % 48, (i * 7) % 48);
        const Vector3 to = CellCentre((i * 13 + 5) % 48, (i * 29 + 11) % 48);
        const PathOutcome outcomeA = first.FindPath(from, to, nav::kAllAttributes, a);
        // Searches in between must leave nothing behind that changes the next.
        (void)first.FindPath(to, from, nav::kAllAttributes, again);
        // This reuses the list that the reverse search has just filled, so it also shows that old
        // waypoints do not survive into a new answer.
        const PathOutcome outcomeAgain = first.FindPath(from, to, nav::kAllAttributes, again);
        const PathOutcome outcomeB = second.FindPath(from, to, nav::kAllAttributes, b);
        ASSERT_EQ(outcomeA, outcomeB) << i;
        ASSERT_EQ(outcomeA, outcomeAgain) << i;
        // Paths are compared point by point whatever the outcome. Two failed searches match as two
        // empty lists, which is why the number of found paths is checked after the loop.
        EXPECT_EQ(a, b) << i;
        EXPECT_EQ(a, again) << i;
        if (outcomeA == PathOutcome::Found) {
            ++found;
            // A path may begin on a cell that cannot be entered, and its first sample would then
            // be reported as a bad point although the path is right.
            if (!first.IsWalkable(*first.CellAt(from), nav::kAllAttributes)) continue;  // starts on a wall
            EXPECT_EQ(FirstBadPoint(first, from, a, nav::kAllAttributes), "") << i;
        }
    }
    // Without a minimum of successes a map that refused nearly all requests would pass, having
    // compared little but empty lists.
    EXPECT_GT(found, 10);
}

struct NearestCase {
    std::string name;
    Vector3 point;
    int maxCells;
    // Empty when no cell within reach qualifies.
    std::optional<Vector3> expected;
};

class NearestWalkableCellTest : public ::testing::TestWithParam<NearestCase> {};

// A block of wall 7 cells across; free ground around it.
const std::vector<std::string> kThickWall = {
    "...............", "...............", "...............", "...#######.....", "...#######.....",
    "...#######.....", "...#######.....", "...#######.....", "...#######.....", "...#######.....",
    "...............", "...............", "...............", "...............", "...............",
};

TEST_P(NearestWalkableCellTest, FindsTheClosestFreeCellWithinReach) {
    Grid grid(DrawnLayout(kThickWall));
    const nav::FixedUnitProperties unit;
    // The false asks for no reachability, so this table is about distance and reach alone. The
    // answer is the centre of the cell found, not the point that was passed in.
    EXPECT_EQ(grid.NearestWalkableCell(GetParam().point, Vector3(0, 0, 0), false, GetParam().maxCells, unit),
              GetParam().expected);
}

// For the point (6.5, 6.5) the nearest free centres lie 4 away on each side, at (6, 2), (2, 6),
// (10, 6) and (6, 10). On this map of width 15 their indexes are 36, 92, 100 and 156, so (6, 2)
// wins. Reach 3 covers columns and rows 3 to 9, which are all wall, hence no answer. A point off
// the grid is still served when a cell lies within reach: x = -1.5 falls in column -2, two away
// from column 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearestWalkableCellTest,
    ::testing::Values(NearestCase{"OnFreeGroundItself", CellCentre(1, 1) + Vector3(0.2f, 0, 0.1f), 5, CellCentre(1, 1)},
                      NearestCase{"InsideTheWallNearItsLeftSide", Vector3(4.2f, 0, 6.5f), 5, CellCentre(2, 6)},
                      NearestCase{"InsideTheWallNearItsTop", Vector3(6.5f, 0, 9.9f), 5, CellCentre(6, 10)},
                      // Four cells lie 4 away; the one with the smallest index wins.
                      NearestCase{"DeepInsideWithEnoughReach", Vector3(6.5f, 0, 6.5f), 5, CellCentre(6, 2)},
                      NearestCase{"DeepInsideOutOfReach", Vector3(6.5f, 0, 6.5f), 3, std::nullopt},
                      NearestCase{"JustOffTheGrid", Vector3(-1.5f, 0, 1.5f), 5, CellCentre(0, 1)},
                      NearestCase{"FarOffTheGrid", Vector3(-40, 0, 1.5f), 5, std::nullopt}),
    [](const auto& param) { return param.param.name; });

TEST(GridNearestTest, CellReachableFromTheStartIsPreferredWhenAsked) {
    // The yard's inside (2,2) is nearer to the point, but walled in.
    Grid grid(DrawnLayout(kYardAndPond));
    const nav::FixedUnitProperties unit;
    // The shift of 0.4 settles a tie. From the exact centre of (2, 2) the cells (2, 0), (0, 2),
    // (4, 2) and (2, 4) are all 2 away; from (2.5, 2.9) the cell (2, 4) is 1.6 away and the others
    // are more than 2.
    const Vector3 point = CellCentre(2, 2) + Vector3(0, 0, 0.4f);
    EXPECT_EQ(grid.NearestWalkableCell(point, CellCentre(5, 5), false, 5, unit), CellCentre(2, 2));
    EXPECT_EQ(grid.NearestWalkableCell(point, CellCentre(5, 5), true, 5, unit), CellCentre(2, 4));
    // With reachability asked for, a start off the grid has no cell to search from, so there is no
    // answer even though free cells lie near the point.
    EXPECT_EQ(grid.NearestWalkableCell(point, Vector3(-3, 0, 0), true, 5, unit), std::nullopt);
    // A unit that may not wade does not get a pond cell.
    EXPECT_EQ(grid.NearestWalkableCell(CellCentre(6, 6), CellCentre(5, 5), false, 5, nav::FixedUnitProperties(1u)),
              CellCentre(5, 6));
}

// A walled pocket, a block of wall, a lone pair of rocks and a pond.
const std::vector<std::string> kPocketYard = {
    "..............", "..####........", "..#..#........", "..#..#...##...", "..####...##...",
    "..............", "......#.......", ".....#..~~....", "........~~....", "..............",
};

// The reachable cell nearest to the point the long way: every cell the
// start's flood reaches, within reach of the point's cell, compared.
std::optional<Vector3> NearestReachableTheLongWay(const Grid& grid, Vector3 point, Vector3 start, int maxCells,
                                                  nav::AttributeMask mask) {
    // This is the reference that the look-ups are held against, kept plain so that it can be
    // checked by reading. It floods from the start with a search of its own, so its work does not
    // show in the grid's flood count, and then compares the cells one by one.
    const auto from = grid.CellAt(start);
    if (!from) return std::nullopt;
    nav::PathSearch flood;
    flood.Resize(grid.Width(), grid.Depth());
    flood.Flood(*from, [&grid, mask](int cell) { return grid.IsWalkable(cell, mask); });
    // Rounding has to go down, not toward zero: x = -1.5 belongs to column -2, while a bare cast
    // would give -1 and stretch the reach by a column. Using the coordinates directly as cell
    // numbers holds for grids with their origin at 0 and cells one unit wide, so the helper fits
    // just such grids.
    const int cx = static_cast<int>(std::floor(point.x));
    const int cz = static_cast<int>(std::floor(point.z));
    std::optional<int> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        const int x = cell % grid.Width();
        const int z = cell / grid.Width();
        // Reach is counted in whole columns and rows, which makes it a square around the point's
        // cell. A cell 5 columns and 5 rows away is within reach 5, though its centre is about 7.1
        // units off.
        if (std::max(std::abs(x - cx), std::abs(z - cz)) > maxCells) continue;
        // Walkability is asked for again because the flood may begin on a cell that is held. Such
        // a start can be left but is no valid answer.
        if (!grid.IsWalkable(cell, mask) || !flood.Reached(cell)) continue;
        const Vector3 d = grid.CellPosition(cell) - point;
        const float distance = d.x * d.x + d.z * d.z;
        // Cells are visited in rising index order and a tie does not replace the best so far, so
        // the smallest index wins, the same rule that the grid has to follow. Squared distances
        // are enough, since just their order matters.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = cell;
        }
    }
    if (!best) return std::nullopt;
    return grid.CellPosition(*best);
}

struct ReachableCase {
    std::string name;
    Vector3 start;
    Vector3 point;
    int maxCells;
    nav::AttributeMask mask;
    std::vector<std::pair<int, int>> held;  // cells obstacles hold
    int floods;                             // searches of everything reachable
};

class NearestReachableCellTest : public ::testing::TestWithParam<ReachableCase> {};

TEST_P(NearestReachableCellTest, FindsTheCellTheFullFloodFindsAndFloodsOnlyWhenTheNearestAreCutOff) {
    const ReachableCase& c = GetParam();
    Grid grid(DrawnLayout(kPocketYard));
    for (const auto& [x, z] : c.held) grid.Hold(z * grid.Width() + x);
    const nav::FixedUnitProperties unit(c.mask);
    const auto expected = NearestReachableTheLongWay(grid, c.point, c.start, c.maxCells, c.mask);
    EXPECT_EQ(grid.NearestWalkableCell(c.point, c.start, true, c.maxCells, unit), expected);
    // The count is read before the question is repeated, so it covers a single look-up. Zero means
    // that the answer was found without searching everything that can be reached from the start.
    EXPECT_EQ(grid.Floods(), c.floods);
    // The same question again gets the same answer.
    EXPECT_EQ(grid.NearestWalkableCell(c.point, c.start, true, c.maxCells, unit), expected);
}

std::vector<std::pair<int, int>> RingAround(int cx, int cz) {
    std::vector<std::pair<int, int>> ring;
    for (int z = cz - 1; z <= cz + 1; ++z) {
        for (int x = cx - 1; x <= cx + 1; ++x) {
            // The centre is left out, so holding the ring shuts in a cell that itself stays free.
            // Nothing is clipped at the map's edge: the centre has to lie at least one cell inside
            // it, or the callers would turn cells off the map into wrong indexes.
            if (x != cx || z != cz) ring.emplace_back(x, z);
        }
    }
    return ring;
}

// A flood is expected where the cells nearest to the point turn out to be cut off from the start.
// For the point (3.6, 2.6) in the pocket the answer is (3, 0), outside its walls. With reach 1
// around (3, 3) there are just pocket cells and walls, so the flood ends with no answer. For x = 7
// the centres at 6.5 and 7.5 are equally far and index 6 wins. Starts off the grid and points far
// from it are settled without a flood.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearestReachableCellTest,
    ::testing::Values(
        ReachableCase{"WalkableReachableTarget",
                      CellCentre(0, 0),
                      CellCentre(11, 6) + Vector3(0.2f, 0, 0.3f),
                      5,
                      nav::kAllAttributes,
                      {},
                      0},
        ReachableCase{"TargetOnAWall", CellCentre(0, 0), Vector3(9.6f, 0, 3.4f), 5, nav::kAllAttributes, {}, 0},
        // Halfway between two cells: the smaller index wins.
        ReachableCase{"TargetOnTheLineBetweenTwoCells",
                      CellCentre(0, 0),
                      Vector3(7, 0, 0.5f),
                      5,
                      nav::kAllAttributes,
                      {},
                      0},
        ReachableCase{"TargetInsideAPocket",
                      CellCentre(0, 0),
                      CellCentre(3, 2) + Vector3(0.1f, 0, 0.1f),
                      5,
                      nav::kAllAttributes,
                      {},
                      1},
        ReachableCase{"PocketOutOfReach", CellCentre(0, 0), CellCentre(3, 3), 1, nav::kAllAttributes, {}, 1},
        ReachableCase{"TargetJustOffTheGrid", CellCentre(0, 0), Vector3(-1.5f, 0, 5.5f), 5, nav::kAllAttributes, {}, 0},
        ReachableCase{"TargetFarOffTheGrid", CellCentre(0, 0), Vector3(-40, 0, 5.5f), 5, nav::kAllAttributes, {}, 0},
        ReachableCase{"StartOffTheGrid", Vector3(-3, 0, 0), CellCentre(4, 8), 5, nav::kAllAttributes, {}, 0},
        ReachableCase{"StartInsideThePocket", CellCentre(3, 3), CellCentre(11, 6), 8, nav::kAllAttributes, {}, 1},
        ReachableCase{"StartOnACellItsOwnObstacleHolds",
                      CellCentre(12, 1),
                      CellCentre(7, 8),
                      5,
                      nav::kAllAttributes,
                      {{12, 1}},
                      0},
        ReachableCase{"AUnitThatMayNotWade", CellCentre(0, 0), CellCentre(8, 7) + Vector3(0.3f, 0, 0.1f), 5, 1u, {}, 0},
        ReachableCase{"WalledInByObstacles", CellCentre(12, 8), CellCentre(10, 8), 3, nav::kAllAttributes,
                      RingAround(12, 8), 1}),
    [](const auto& param) { return param.param.name; });

// Points all over the yard and around it, on cell lines and between them:
// the look-up, whichever way it finds its answer, agrees with the full flood.
TEST(GridNearestTest, EveryPointGetsTheCellTheFullFloodFinds) {
    // One grid serves all the questions, so each look-up also runs against whatever the ones
    // before it, with other starts, masks and reaches, have left behind.
    Grid grid(DrawnLayout(kPocketYard));
    // Closes (3, 7), a cell that is open on the drawn map, so that the sweep covers a held cell as
    // well as walls and water.
    grid.Hold(7 * grid.Width() + 3);
    for (const nav::AttributeMask mask : {nav::kAllAttributes, nav::AttributeMask{1u}}) {
        const nav::FixedUnitProperties unit(mask);
        for (const Vector3& start : {CellCentre(0, 0), CellCentre(3, 3), CellCentre(12, 8)}) {
            // A step of 0.5 is exact in binary, so the counters do not drift and the points fall
            // precisely on cell lines and cell centres, where ties between cells arise. The range
            // runs two units or more past the map on each side.
            for (float z = -2.0f; z <= 12.0f; z += 0.5f) {
                for (float x = -2.0f; x <= 16.0f; x += 0.5f) {
                    const Vector3 point(x, 0, z);
                    // Reach 0 leaves the point's own cell as the one candidate, so the answer is
                    // that cell or nothing.
                    for (const int maxCells : {0, 1, 5}) {
                        ASSERT_EQ(grid.NearestWalkableCell(point, start, true, maxCells, unit),
                                  NearestReachableTheLongWay(grid, point, start, maxCells, mask))
                            << "point (" << x << ", " << z << "), start (" << start.x << ", " << start.z << "), reach "
                            << maxCells << ", mask " << mask;
                    }
                }
            }
        }
    }
}

TEST(GridNearestTest, AWideSearchFindsTheCellTheFullFloodFinds) {
    // A walled square in the middle of a big open field; the point deep inside it.
    std::vector<std::string> rows(48, std::string(48, '.'));
    // Draws all four sides of the square in one pass. Its corners are wall too, so there is no way
    // in for a start outside.
    for (int i = 10; i <= 30; ++i) {
        rows[10][static_cast<std::size_t>(i)] = rows[30][static_cast<std::size_t>(i)] = '#';
        rows[static_cast<std::size_t>(i)][10] = rows[static_cast<std::size_t>(i)][30] = '#';
    }
    Grid grid(DrawnLayout(rows));
    const nav::FixedUnitProperties unit;
    // From (20, 20) the nearest cells outside the walls are 11 away on all four sides, so a wide
    // area has to be gone through first and the tie falls to (20, 9). The point (12, 28) lies near
    // a corner of the square, and (40, 5) is open ground that can be reached directly.
    for (const Vector3& point : {CellCentre(20, 20), CellCentre(12, 28), CellCentre(40, 5)}) {
        EXPECT_EQ(grid.NearestWalkableCell(point, CellCentre(1, 1), true, 40, unit),
                  NearestReachableTheLongWay(grid, point, CellCentre(1, 1), 40, nav::kAllAttributes));
    }
}

// A flood one look-up made, then a change to the grid, then a second
// look-up: its answer must be the full flood's from its own start, whatever
// the first one left behind.
struct KeptFloodCase {
    std::string name;
    std::vector<std::pair<int, int>> heldFirst;  // before the first look-up
    std::vector<std::pair<int, int>> hold;       // between the two
    std::vector<std::pair<int, int>> release;    // between the two
    Vector3 start;
    Vector3 point;
    int maxCells;
    nav::AttributeMask mask;
    int floods;  // in all, after both look-ups
};

class KeptFloodTest : public ::testing::TestWithParam<KeptFloodCase> {};

TEST_P(KeptFloodTest, ALaterLookUpGetsTheFullFloodsAnswerFromItsOwnStart) {
    const KeptFloodCase& c = GetParam();
    Grid grid(DrawnLayout(kPocketYard));
    const auto cellOf = [&grid](std::pair<int, int> xz) { return xz.second * grid.Width() + xz.first; };
    for (const auto& xz : c.heldFirst) grid.Hold(cellOf(xz));
    // Into the walled pocket from the corner: the nearest cells are cut off, so it floods.
    const Vector3 pocket = CellCentre(3, 2) + Vector3(0.1f, 0, 0.1f);
    // Sets the stage for the second look-up and is asserted for that reason: if the first one did
    // not flood exactly once, the totals in the table would say nothing about what the second one
    // did.
    ASSERT_EQ(grid.NearestWalkableCell(pocket, CellCentre(0, 0), true, 5, nav::FixedUnitProperties()),
              NearestReachableTheLongWay(grid, pocket, CellCentre(0, 0), 5, nav::kAllAttributes));
    ASSERT_EQ(grid.Floods(), 1);
    for (const auto& xz : c.hold) grid.Hold(cellOf(xz));
    // Releases name cells that were held before, here through the list applied ahead of the first
    // look-up.
    for (const auto& xz : c.release) grid.Release(cellOf(xz));
    EXPECT_EQ(grid.NearestWalkableCell(c.point, c.start, true, c.maxCells, nav::FixedUnitProperties(c.mask)),
              NearestReachableTheLongWay(grid, c.point, c.start, c.maxCells, c.mask));
    EXPECT_EQ(grid.Floods(), c.floods);
}

// A total of 1 means that the second look-up got by without a flood of its own, 2 that it needed
// one. The first flood starts at (0, 0), so it does not reach (3, 3) in the pocket. A second hold
// on (7, 5) changes no cell from open to shut, and the total stays 1. Shutting the ring around
// (12, 8) does change cells and costs another flood, as does a different mask, or a start on (13,
// 9) when that cell was held during the first flood.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeptFloodTest,
    ::testing::Values(KeptFloodCase{"TheSameQuestionAgain",
                                    {},
                                    {},
                                    {},
                                    CellCentre(0, 0),
                                    CellCentre(3, 2),
                                    5,
                                    nav::kAllAttributes,
                                    1},
                      KeptFloodCase{"TheSamePointFromAnotherCellOfTheSameGround",
                                    {},
                                    {},
                                    {},
                                    CellCentre(13, 9),
                                    CellCentre(3, 2) + Vector3(0.1f, 0, 0.1f),
                                    5,
                                    nav::kAllAttributes,
                                    1},
                      KeptFloodCase{"TheSamePointFromInsideThePocket",
                                    {},
                                    {},
                                    {},
                                    CellCentre(3, 3),
                                    CellCentre(3, 2) + Vector3(0.1f, 0, 0.1f),
                                    5,
                                    nav::kAllAttributes,
                                    1},
                      KeptFloodCase{"TheSamePointOnceItsAnswerIsHeld",
                                    {},
                                    {{3, 0}},
                                    {},
                                    CellCentre(0, 0),
                                    CellCentre(3, 2) + Vector3(0.1f, 0, 0.1f),
                                    5,
                                    nav::kAllAttributes,
                                    2},
                      KeptFloodCase{"FromAnotherCellOfTheSameGround",
                                    {},
                                    {},
                                    {},
                                    CellCentre(13, 9),
                                    CellCentre(3, 3),
                                    5,
                                    nav::kAllAttributes,
                                    1},
                      KeptFloodCase{"FromInsideThePocketTheFloodNeverReached",
                                    {},
                                    {},
                                    {},
                                    CellCentre(3, 3),
                                    CellCentre(11, 6),
                                    8,
                                    nav::kAllAttributes,
                                    2},
                      KeptFloodCase{"ACellShutSince",
                                    {},
                                    RingAround(12, 8),
                                    {},
                                    CellCentre(0, 0),
                                    CellCentre(12, 8),
                                    3,
                                    nav::kAllAttributes,
                                    2},
                      KeptFloodCase{"ACellOpenedSince",
                                    RingAround(12, 8),
                                    {},
                                    {{11, 8}},
                                    CellCentre(0, 0),
                                    CellCentre(12, 8),
                                    3,
                                    nav::kAllAttributes,
                                    1},
                      KeptFloodCase{"AHeldCellHeldOnceMore",
                                    {{7, 5}},
                                    {{7, 5}},
                                    {},
                                    CellCentre(13, 9),
                                    CellCentre(3, 3),
                                    5,
                                    nav::kAllAttributes,
                                    1},
                      KeptFloodCase{"AUnitOfAnotherMask", {}, {}, {}, CellCentre(0, 0), CellCentre(3, 2), 5, 1u, 2},
                      KeptFloodCase{"FromACellHeldAllAlong",
                                    {{13, 9}},
                                    {},
                                    {},
                                    CellCentre(13, 9),
                                    CellCentre(3, 3),
                                    5,
                                    nav::kAllAttributes,
                                    2}),
    [](const auto& param) { return param.param.name; });

// A look-up whose way to the target is open, then a change to the grid,
// then the same look-up: the answer must be the full flood's on the grid as
// it is now, whatever way the first one found.
struct KnownWayCase {
    std::string name;
    std::vector<std::pair<int, int>> hold;
    std::vector<std::pair<int, int>> release;
    int floods;  // after both look-ups
};

class KnownWayTest : public ::testing::TestWithParam<KnownWayCase> {};

TEST_P(KnownWayTest, TheSameLookUpAfterAChangeGetsTheFullFloodsAnswer) {
    const KnownWayCase& c = GetParam();
    Grid grid(DrawnLayout(kPocketYard));
    const auto cellOf = [&grid](std::pair<int, int> xz) { return xz.second * grid.Width() + xz.first; };
    const nav::FixedUnitProperties unit;
    const Vector3 start = CellCentre(0, 9);
    const Vector3 point = CellCentre(12, 2) + Vector3(0.1f, 0, 0.2f);
    // The first look-up must find (12, 2) itself without a flood. That is the state each case then
    // disturbs, so both facts are asserted before the grid is changed.
    ASSERT_EQ(grid.NearestWalkableCell(point, start, true, 3, unit), CellCentre(12, 2));
    ASSERT_EQ(grid.Floods(), 0);
    for (const auto& xz : c.hold) grid.Hold(cellOf(xz));
    // Holds come first and releases second. In the case that lists the same column twice they
    // cancel out, and the grid ends as open as it began.
    for (const auto& xz : c.release) grid.Release(cellOf(xz));
    EXPECT_EQ(grid.NearestWalkableCell(point, start, true, 3, unit),
              NearestReachableTheLongWay(grid, point, start, 3, nav::kAllAttributes));
    EXPECT_EQ(grid.Floods(), c.floods);
}

std::vector<std::pair<int, int>> ColumnWithAGapAt(int x, int gapZ) {
    std::vector<std::pair<int, int>> cells;
    for (int z = 0; z < 10; ++z) {
        // The loop covers the ten rows of the pocket yard. A gap row that does not exist, such as
        // -1, matches nothing and gives a column without a gap.
        if (z != gapZ) cells.emplace_back(x, z);
    }
    return cells;
}

// Column 7 holds no wall of its own, so holding it with a gap at row 0 leaves (7, 0) as the way
// from the start in the west to the target in the east. Without a gap no cell within reach 3 of
// (12, 2) can be reached, and a flood has to establish that. Walling in the target makes (12, 4)
// the answer, again after a flood. Holding the target alone moves the answer to its neighbour (12,
// 3) without one.
INSTANTIATE_TEST_SUITE_P(Cases, KnownWayTest,
                         ::testing::Values(KnownWayCase{"NothingChanged", {}, {}, 0},
                                           KnownWayCase{"CutWithAnotherWayRound", ColumnWithAGapAt(7, 0), {}, 0},
                                           KnownWayCase{"CutWithAnotherWayRoundThenHeldAgain", ColumnWithAGapAt(7, 0),
                                                        ColumnWithAGapAt(7, 0), 0},
                                           KnownWayCase{"CutOffEntirely", ColumnWithAGapAt(7, -1), {}, 1},
                                           KnownWayCase{"TheTargetWalledIn", RingAround(12, 2), {}, 1},
                                           KnownWayCase{"TheTargetHeld", {{12, 2}}, {}, 0}),
                         [](const auto& param) { return param.param.name; });

TEST(GridNearestTest, AWayFoundBeforeIsNotTakenAcrossACornerThatClosedSince) {
    // Open ground: the way from (0, 0) to (3, 3) is three diagonal steps.
    Grid grid(nav::GridLayout::Open(6, 6, 1.0f, Vector3(0, 0, 0)));
    const nav::FixedUnitProperties unit;
    ASSERT_EQ(grid.NearestWalkableCell(CellCentre(3, 3), CellCentre(0, 0), true, 1, unit), CellCentre(3, 3));
    // Both cells beside the first step shut: its cells stay open, but no
    // step may cut that corner, and the start is shut in.
    grid.Hold(0 * 6 + 1);
    grid.Hold(1 * 6 + 0);
    // The cells on the old way, (1, 1) among them, are all still walkable, so checking them one by
    // one would not notice the change; the cells beside each diagonal step count too. The start
    // cell is no answer either, as it lies 3 columns from the target and the reach is 1.
    EXPECT_EQ(grid.NearestWalkableCell(CellCentre(3, 3), CellCentre(0, 0), true, 1, unit), std::nullopt);
    EXPECT_EQ(NearestReachableTheLongWay(grid, CellCentre(3, 3), CellCentre(0, 0), 1, nav::kAllAttributes),
              std::nullopt);
}

TEST(GridNearestTest, AFloodFromAHeldCellInAGapAnswersForNeitherSide) {
    // A wall down the middle of a wide field with one gap, where a unit
    // stands: its own look-up reaches both sides, a look-up from one side
    // only that side.
    std::vector<std::string> rows(40, std::string(40, '.'));
    for (std::size_t z = 0; z < rows.size(); ++z) {
        if (z != 20) rows[z][20] = '#';
    }
    Grid grid(DrawnLayout(rows));
    const nav::FixedUnitProperties unit;
    // The hold closes the gap to everyone else: the unit standing there can step off to either
    // side, but a search that starts on one side cannot pass through.
    grid.Hold(20 * grid.Width() + 20);
    const Vector3 east = CellCentre(35, 35);
    EXPECT_EQ(grid.NearestWalkableCell(east, CellCentre(20, 20), true, 30, unit), CellCentre(35, 35));
    EXPECT_EQ(grid.NearestWalkableCell(east, CellCentre(5, 5), true, 30, unit),
              NearestReachableTheLongWay(grid, east, CellCentre(5, 5), 30, nav::kAllAttributes));
    // Reach 30 around (35, 35) takes in columns from 5 up, so the western side does have an
    // answer, (19, 35), just before the wall. Reusing what was reached from the gap would wrongly
    // give the eastern cell.
    EXPECT_NE(grid.NearestWalkableCell(east, CellCentre(5, 5), true, 30, unit), CellCentre(35, 35));
    // Covers all three look-ups above, the repeated one included.
    EXPECT_EQ(grid.Floods(), 2);
}

struct PerimeterCase {
    std::string name;
    Vector3 point;
    // A zero vector gives no line to follow.
    Vector3 direction;
    bool respectObstacles;
    std::optional<Vector3> expected;
};

class PerimeterCellTest : public ::testing::TestWithParam<PerimeterCase> {};

TEST_P(PerimeterCellTest, BringsThePointOntoTheNearestWalkableCell) {
    Grid grid(DrawnLayout(kThickWall));
    grid.Hold(0 * 15 + 14);  // a standing unit in the corner (14, 0)
    const nav::FixedUnitProperties unit;
    // Unlike the other look-up this one takes no reach, so a point far off the grid still gets a
    // cell.
    EXPECT_EQ(
        grid.NearestWalkablePerimeterCell(GetParam().point, GetParam().direction, unit, GetParam().respectObstacles),
        GetParam().expected);
}

// From (8.5, -20) the answer is (8, 0), 20 rows away. A direction that leads away from the grid
// does not lose the point: it falls back to the nearest cell, (0, 5). In the last case the shift
// of 0.3 breaks a tie, since from the centre of (14, 0) the cells (13, 0) and (14, 1) are equally
// near and the smaller index would win.
INSTANTIATE_TEST_SUITE_P(
    Cases, PerimeterCellTest,
    ::testing::Values(
        PerimeterCase{"OnTheGround", CellCentre(12, 12), Vector3(0, 0, 0), false, CellCentre(12, 12)},
        PerimeterCase{"DeepInsideTheWall", Vector3(6.5f, 0, 6.5f), Vector3(0, 0, 0), false, CellCentre(6, 2)},
        PerimeterCase{"OffTheGridToTheSouth", Vector3(8.5f, 0, -20), Vector3(0, 0, 0), false, CellCentre(8, 0)},
        PerimeterCase{"OffTheGridAlongADirection", Vector3(-10, 0, -10), Vector3(1, 0, 1), false, CellCentre(0, 0)},
        PerimeterCase{"OffTheGridAlongADirectionThatMissesIt", Vector3(-10, 0, 5.5f), Vector3(-1, 0, 0), false,
                      CellCentre(0, 5)},
        PerimeterCase{"OnAHeldCellCountingGroundOnly", CellCentre(14, 0), Vector3(0, 0, 0), false, CellCentre(14, 0)},
        PerimeterCase{"OnAHeldCellRespectingObstacles", CellCentre(14, 0) + Vector3(0, 0, 0.3f), Vector3(0, 0, 0), true,
                      CellCentre(14, 1)}),
    [](const auto& param) { return param.param.name; });

TEST(GridDisableTest, AnswersNothingOnceTheFramesHaveRunOut) {
    Grid grid(nav::GridLayout::Open(8, 8, 1.0f, Vector3(0, 0, 0)));
    const nav::FixedUnitProperties unit;
    std::vector<Vector3> waypoints;
    grid.Disable(2);
    // The shorter countdown stands: two ticks after the first call the grid is off, although this
    // call asked for five.
    grid.Disable(5);  // never puts it off
    EXPECT_TRUE(grid.IsEnabled());
    grid.Tick();
    EXPECT_TRUE(grid.IsEnabled());
    // While the countdown runs the grid answers as usual.
    EXPECT_EQ(grid.FindPath(CellCentre(0, 0), CellCentre(5, 5), nav::kAllAttributes, waypoints), PathOutcome::Found);
    grid.Tick();
    EXPECT_FALSE(grid.IsEnabled());
    // A disabled grid reports OutsideGrid even for points that lie on it, so callers cannot tell
    // the two apart by the outcome alone.
    EXPECT_EQ(grid.FindPath(CellCentre(0, 0), CellCentre(5, 5), nav::kAllAttributes, waypoints),
              PathOutcome::OutsideGrid);
    EXPECT_EQ(grid.NearestWalkableCell(CellCentre(1, 1), CellCentre(1, 1), false, 5, unit), std::nullopt);
    EXPECT_EQ(grid.NearestWalkablePerimeterCell(CellCentre(1, 1), Vector3(0, 0, 0), unit, false), std::nullopt);

    Grid atOnce(nav::GridLayout::Open(8, 8, 1.0f, Vector3(0, 0, 0)));
    // Zero frames take effect within the call, without waiting for a tick.
    atOnce.Disable(0);
    EXPECT_FALSE(atOnce.IsEnabled());
}

}  // namespace
}  // namespace tarnvale::test
