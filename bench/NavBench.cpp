// Speed of the navigation layer (targets: 1,000 paths on a 256 x 256 grid
// with obstacles under 50 ms; one frame of 500 units steering along their
// paths under 0.2 ms).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchRuntime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/nav/Grid.h"
#include "platform/nav/NavGrid.h"
#include "platform/nav/NavigationUnit.h"
#include "platform/nav/PathSearch.h"
#include "platform/nav/PathSteering.h"
#include "platform/nav/SteerableUnit.h"

namespace {

using namespace tarnvale;
using engine::Vector3;

// Centre turns cell indices into positions with this constant, so any grid passed to
// ConnectedPairs has to be this wide.
constexpr int kSide = 256;

// Long walls with a gap every so often, and loose rocks in between: routes
// have to turn and go round, as on a level.
nav::GridLayout Obstacles() {
    nav::GridLayout layout = nav::GridLayout::Open(kSide, kSide, 1.0f, Vector3(0, 0, 0));
    unsigned seed = 12345;
    // A linear congruential generator on unsigned, where overflow wraps by definition. With the
    // fixed seed the rocks land in the same cells on every run.
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int z = 16; z < kSide; z += 32) {
        // In these rows a cell is blocked where x % 48 is 0 to 5 and walkable from 6 to 47, so x =
        // 48 is blocked and x = 54 is open.
        for (int x = 0; x < kSide; ++x) layout.At(x, z).walkable = x % 48 > 5;
    }
    for (int x = 24; x < kSide; x += 40) {
        // The old value is kept in the condition so that a column cannot reopen a cell a row has
        // blocked. At x = 144, z = 16 the row blocks the cell (144 % 48 = 0), while z % 56 = 16
        // alone would make it walkable.
        for (int z = 0; z < kSide; ++z) layout.At(x, z).walkable = layout.At(x, z).walkable && z % 56 > 6;
    }
    for (auto& cell : layout.cells) {
        // The top eight bits are used because the low bits of such a generator repeat quickly. Of
        // the 256 values 26 divide by 10, so about a tenth of the cells become rocks.
        if ((next() >> 24) % 10 == 0) cell.walkable = false;
    }
    return layout;
}

Vector3 Centre(int cell) {
    // Cells are numbered row by row: cell 520 is 2 * 256 + 8, so its centre is (8.5, 0, 2.5). The
    // division must stay in integers to give the row.
    return Vector3(static_cast<float>(cell % kSide) + 0.5f, 0, static_cast<float>(cell / kSide) + 0.5f);
}

// Pairs of cells connected to each other, the same every run.
std::vector<std::pair<Vector3, Vector3>> ConnectedPairs(const nav::Grid& grid, int count) {
    nav::PathSearch flood;
    flood.Resize(grid.Width(), grid.Depth());
    // This is the cell x = 8, z = 8. Both ends of each pair are drawn from what the flood reaches
    // from here, which is what connects them.
    const int start = kSide * 8 + 8;
    flood.Flood(start, [&grid](int cell) { return grid.IsWalkable(cell, nav::kAllAttributes); });
    std::vector<int> reachable;
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        if (flood.Reached(cell) && grid.IsWalkable(cell, nav::kAllAttributes)) reachable.push_back(cell);
    }
    std::vector<std::pair<Vector3, Vector3>> pairs;
    unsigned seed = 99;
    const auto pick = [&] {
        seed = seed * 1664525u + 1013904223u;
        // The list must hold at least one cell, since a remainder by zero is undefined.
        return reachable[(seed >> 8) % reachable.size()];
    };
    // C++ does not fix which of the two picks runs first, so another compiler may swap start and
    // goal within a pair.
    for (int i = 0; i < count; ++i) pairs.emplace_back(Centre(pick()), Centre(pick()));
    return pairs;
}

void BM_ThousandPathsOn256GridWithObstacles(benchmark::State& state) {
    nav::Grid grid(Obstacles());
    const auto pairs = ConnectedPairs(grid, 1000);
    // One vector serves all searches, so its memory can be reused instead of being allocated for
    // each path.
    std::vector<Vector3> waypoints;
    for (auto _ : state) {
        int found = 0;
        for (const auto& [from, to] : pairs) {
            found += grid.FindPath(from, to, nav::kAllAttributes, waypoints) == nav::PathOutcome::Found;
        }
        // Both ends come from one connected region, so a count below 1000 means the search failed
        // and its time would not be comparable.
        if (found != 1000) state.SkipWithError("a path between connected cells was not found");
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandPathsOn256GridWithObstacles)->Unit(benchmark::kMillisecond);

void BM_FrameOf500UnitsSteering(benchmark::State& state) {
    bench::BenchRuntime rt("bench-nav");
    auto& gridObject = engine::GameObject::Create("Grid");
    auto& grid = gridObject.AddComponent<nav::NavGrid>();
    grid.Build(Obstacles());
    const auto pairs = ConnectedPairs(*grid.GetGrid(), 500);
    std::vector<nav::PathSteering*> steerings;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        auto& unit = engine::GameObject::Create("Unit" + std::to_string(i));
        unit.GetTransform().SetPosition(pairs[i].first);
        unit.AddComponent<nav::NavigationUnit>();
        unit.AddComponent<nav::SteerableUnit>();
        // Slow enough that nobody arrives while the frames are measured.
        auto& steering = unit.AddComponent<nav::PathSteering>(nav::PathSteering::Settings{0.5f, 6.0f});
        // Far enough away, across the map.
        steering.MoveTo(pairs[(i + 250) % pairs.size()].second);
        steerings.push_back(&steering);
    }
    rt.runtime->RunFrame();  // plans every path
    int moving = 0;
    for (const nav::PathSteering* s : steerings) moving += s->HasPath();
    // Guards the measurement: with fewer than 400 of the 500 units on a path, the loop would
    // mostly time idle units.
    if (moving < 400) state.SkipWithError("most units should have a path");
    for (auto _ : state) rt.runtime->RunFrame();
    state.SetItemsProcessed(state.iterations() * 500);
}
// The count is fixed because the units keep walking from one iteration to the next; a longer run
// would give them time to arrive.
BENCHMARK(BM_FrameOf500UnitsSteering)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
