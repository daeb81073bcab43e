#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/nav/GridLayout.h"
#include "platform/nav/PathSearch.h"
#include "platform/nav/UnitProperties.h"

namespace tarnvale::nav {

enum class PathOutcome {
    Found,
    NoRoute,             // every way to the destination is shut
    DestinationBlocked,  // the destination cell itself cannot be entered
    OutsideGrid,         // the start or the destination lies off the grid
};

// A level's walkable cells at run time: the authored layout, the cells that
// dynamic obstacles hold right now, and the searches over them. Every answer
// depends only on the layout, the obstacles and the arguments, never on
// earlier queries, so the same requests give the same paths.
class Grid {
public:
    explicit Grid(GridLayout layout);

    const GridLayout& Layout() const { return layout_; }
    int Width() const { return layout_.width; }
    int Depth() const { return layout_.depth; }
    float CellSize() const { return layout_.cellSize; }
    int CellCount() const { return layout_.width * layout_.depth; }

    // Whether the point lies over the grid (height is not looked at).
    bool Contains(const engine::Vector3& point) const;
    // The index of the cell under the point, or nothing off the grid.
    std::optional<int> CellAt(const engine::Vector3& point) const;
    // The centre of the cell, at the grid's floor height.
    engine::Vector3 CellPosition(int cell) const;

    // Authored walkable and allowed for the mask, and no obstacle holds it.
    bool IsWalkable(int cell, AttributeMask mask) const {
        const auto at = static_cast<std::size_t>(cell);
        return shut_[at] == 0 && (mask == kAllAttributes || (attributes_[at] & ~mask) == 0);
    }
    // As above, but obstacles are not looked at.
    bool IsGroundWalkable(int cell, AttributeMask mask) const;
    bool IsHeld(int cell) const { return held_[static_cast<std::size_t>(cell)] != 0; }

    // Dynamic obstacles: a cell stays held while any obstacle holds it.
    void Hold(int cell);
    void Release(int cell);

    // A path for a unit of `mask` from `from` to `to`: waypoints after the
    // start, the last one `to` itself. Waypoints where the path keeps its
    // direction are left out. `waypoints` is cleared first.
    PathOutcome FindPath(const engine::Vector3& from, const engine::Vector3& to, AttributeMask mask,
                         std::vector<engine::Vector3>& waypoints);

    // The centre of the walkable cell nearest to `point` at most `maxCells`
    // cells away from the point's cell (counting rings around it; a point off
    // the grid counts from where its cell would be). With `reachableFromStart`
    // the cell must also be reachable by a path from `start`.
    std::optional<engine::Vector3> NearestWalkableCell(const engine::Vector3& point, const engine::Vector3& start,
                                                       bool reachableFromStart, int maxCells,
                                                       const UnitProperties& unit);
    // The nearest walkable cell of the whole grid to a point, for taps and
    // for putting points on the floor. A point off the grid is first brought
    // onto its edge: along `direction` back towards the grid when one is
    // given, else to the nearest edge cell. `respectObstacles` false counts
    // cells held by obstacles as free ground.
    std::optional<engine::Vector3> NearestWalkablePerimeterCell(const engine::Vector3& point,
                                                                const engine::Vector3& direction,
                                                                const UnitProperties& unit, bool respectObstacles);

    // How many times a search has had to visit every cell reachable from a
    // start (the costly part of a reachable-cell look-up).
    int Floods() const { return floods_; }

    // Out of service: answers nothing and plans nothing. `framesLeft` frames
    // of the navigation system still run on it first (0: at once).
    void Disable(int framesLeft);
    bool IsEnabled() const { return enabled_; }
    // The navigation system's frame tick, counting down a pending disable.
    void Tick();

private:
    struct CellCoord {
        int x;
        int z;
    };
    CellCoord CoordOf(const engine::Vector3& point) const;  // may lie off the grid
    bool InBounds(int x, int z) const { return x >= 0 && z >= 0 && x < layout_.width && z < layout_.depth; }
    int IndexOf(int x, int z) const { return z * layout_.width + x; }
    // The accepted cell nearest to the point within maxRings rings around
    // centre; ties go to the smaller index.
    template <class Accept>
    std::optional<int> NearestInRings(const engine::Vector3& point, CellCoord centre, int maxRings,
                                      Accept&& accept) const;
    // The same answer as NearestInRings over walkable cells reachable from
    // `from`, found by ranking the walkable cells first and searching only
    // until the best reachable one is known.
    std::optional<int> NearestReachableInRings(const engine::Vector3& point, CellCoord centre, int maxRings, int from,
                                               AttributeMask mask);
    // Whether a unit of `mask` can walk from `from` to `goal`: a path found
    // before that is still open says so without a search.
    template <class Passable>
    bool Reachable(int from, int goal, AttributeMask mask, Passable&& passable);
    // Every step of the path still allowed, as a search would step.
    bool StillOpen(const std::vector<int>& cells, AttributeMask mask) const;
    // Whether the kept flood tells what a unit of `mask` at `from` can reach.
    bool KeptReachServes(int from, AttributeMask mask) const;
    // Keeps what the last search reached from `from` as the kept flood.
    void KeepReach(int from, AttributeMask mask);

    GridLayout layout_;
    std::vector<std::uint8_t> walkable_;
    std::vector<AttributeMask> attributes_;
    std::vector<std::uint16_t> held_;
    std::vector<std::uint8_t> shut_;  // not walkable, or held: what a path search reads first
    PathSearch search_;
    std::vector<std::pair<float, int>> ranked_;  // scratch for NearestReachableInRings
    std::vector<int> probe_;
    // The cells reached by the last flood, for as long as no cell opens or
    // shuts: later look-ups from a cell joined to its start read it instead
    // of searching again.
    PathSearch reach_;
    int reachFrom_ = -1;  // the flood's start; -1 while none is kept
    AttributeMask reachMask_ = 0;
    bool reachFromOpen_ = false;
    std::uint64_t reachVersion_ = 0;
    std::uint64_t reachSerial_ = 0;  // one more with every flood kept
    // The last answer read from the kept flood: a crowd chasing one point
    // asks the same question from all over the same ground.
    struct ReachAnswer {
        std::uint64_t serial = 0;  // the kept flood it was read from; 0: none
        float x = 0;
        float z = 0;
        int maxRings = 0;
        AttributeMask mask = 0;
        std::optional<int> cell;
    };
    ReachAnswer lastAnswer_;
    // Paths the searches found, by start, goal and mask: units that wait on
    // their turn ask for the same way frame after frame.
    struct PathKey {
        int from;
        int goal;
        AttributeMask mask;
        bool operator==(const PathKey&) const = default;
    };
    struct PathKeyHash {
        std::size_t operator()(const PathKey& k) const {
            const std::uint64_t cells = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.from)) << 32) |
                                        static_cast<std::uint32_t>(k.goal);
            return std::hash<std::uint64_t>{}(cells ^ (static_cast<std::uint64_t>(k.mask) * 0x9E3779B97F4A7C15ull));
        }
    };
    std::unordered_map<PathKey, std::vector<int>, PathKeyHash> knownPaths_;
    std::uint64_t shutVersion_ = 0;  // bumped whenever a cell opens or shuts
    int floods_ = 0;
    bool enabled_ = true;
    int framesUntilDisabled_ = -1;
};

}  // namespace tarnvale::nav
