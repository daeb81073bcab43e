#include "platform/nav/Grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnvale::nav {

Grid::Grid(GridLayout layout) : layout_(std::move(layout)) {
    const auto count = static_cast<std::size_t>(CellCount());
    walkable_.resize(count);
    attributes_.resize(count);
    held_.assign(count, 0);
    shut_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        walkable_[i] = layout_.cells[i].walkable ? 1 : 0;
        shut_[i] = layout_.cells[i].walkable ? 0 : 1;
        attributes_[i] = layout_.cells[i].attributes;
    }
    search_.Resize(layout_.width, layout_.depth);
    reach_.Resize(layout_.width, layout_.depth);
}

Grid::CellCoord Grid::CoordOf(const engine::Vector3& point) const {
    const float fx = std::floor((point.x - layout_.origin.x) / layout_.cellSize);
    const float fz = std::floor((point.z - layout_.origin.z) / layout_.cellSize);
    // Far-off points are kept within int range; they lie off the grid anyway.
    constexpr float kFar = 1 << 24;
    return CellCoord{static_cast<int>(std::clamp(fx, -kFar, kFar)), static_cast<int>(std::clamp(fz, -kFar, kFar))};
}

bool Grid::Contains(const engine::Vector3& point) const {
    if (!std::isfinite(point.x) || !std::isfinite(point.z)) return false;
    const CellCoord c = CoordOf(point);
    return InBounds(c.x, c.z);
}

std::optional<int> Grid::CellAt(const engine::Vector3& point) const {
    if (!Contains(point)) return std::nullopt;
    const CellCoord c = CoordOf(point);
    return IndexOf(c.x, c.z);
}

engine::Vector3 Grid::CellPosition(int cell) const {
    const int x = cell % layout_.width;
    const int z = cell / layout_.width;
    return layout_.origin + engine::Vector3((static_cast<float>(x) + 0.5f) * layout_.cellSize, 0,
                                            (static_cast<float>(z) + 0.5f) * layout_.cellSize);
}

bool Grid::IsGroundWalkable(int cell, AttributeMask mask) const {
    const auto at = static_cast<std::size_t>(cell);
    return walkable_[at] != 0 && (attributes_[at] & ~mask) == 0;
}

void Grid::Hold(int cell) {
    auto& count = held_[static_cast<std::size_t>(cell)];
    if (count < std::numeric_limits<std::uint16_t>::max()) ++count;
    auto& shut = shut_[static_cast<std::size_t>(cell)];
    if (shut == 0) ++shutVersion_;
    shut = 1;
}

void Grid::Release(int cell) {
    auto& count = held_[static_cast<std::size_t>(cell)];
    if (count > 0) --count;
    const std::uint8_t shut = count > 0 || walkable_[static_cast<std::size_t>(cell)] == 0 ? 1 : 0;
    if (shut != shut_[static_cast<std::size_t>(cell)]) ++shutVersion_;
    shut_[static_cast<std::size_t>(cell)] = shut;
}

PathOutcome Grid::FindPath(const engine::Vector3& from, const engine::Vector3& to, AttributeMask mask,
                           std::vector<engine::Vector3>& waypoints) {
    waypoints.clear();
    const auto start = CellAt(from);
    const auto goal = CellAt(to);
    if (!enabled_ || !start || !goal) return PathOutcome::OutsideGrid;
    if (!IsWalkable(*goal, mask)) return PathOutcome::DestinationBlocked;
    if (*start == *goal) {
        waypoints.push_back(to);
        return PathOutcome::Found;
    }
    static thread_local std::vector<int> cells;
    const bool found = search_.Run(
        *start, *goal, [this, mask](int cell) { return IsWalkable(cell, mask); }, cells);
    if (!found) return PathOutcome::NoRoute;
    // Keep the first step, every turn and the step before the goal: a unit
    // set off from anywhere in its cell then never crosses a cell the path
    // did not take.
    const std::size_t last = cells.size() - 1;
    for (std::size_t i = 1; i < last; ++i) {
        const bool edge = i == 1 || i + 1 == last;
        const int inDir = cells[i] - cells[i - 1];
        const int outDir = cells[i + 1] - cells[i];
        if (edge || inDir != outDir) waypoints.push_back(CellPosition(cells[i]));
    }
    waypoints.push_back(to);
    return PathOutcome::Found;
}

template <class Accept>
std::optional<int> Grid::NearestInRings(const engine::Vector3& point, CellCoord centre, int maxRings,
                                        Accept&& accept) const {
    std::optional<int> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    int lastRing = maxRings;
    const auto consider = [&](int x, int z) {
        if (!InBounds(x, z)) return;
        const int cell = IndexOf(x, z);
        if (!accept(cell)) return;
        const engine::Vector3 d = CellPosition(cell) - point;
        const float distance = d.x * d.x + d.z * d.z;
        if (distance < bestDistance || (distance == bestDistance && cell < *best)) {
            bestDistance = distance;
            best = cell;
        }
    };
    for (int r = 0; r <= lastRing; ++r) {
        const int x0 = std::max(centre.x - r, 0);
        const int x1 = std::min(centre.x + r, layout_.width - 1);
        const int z0 = std::max(centre.z - r + 1, 0);
        const int z1 = std::min(centre.z + r - 1, layout_.depth - 1);
        for (int x = x0; x <= x1; ++x) {
            consider(x, centre.z - r);
            if (r > 0) consider(x, centre.z + r);
        }
        if (r > 0) {
            for (int z = z0; z <= z1; ++z) {
                consider(centre.x - r, z);
                consider(centre.x + r, z);
            }
        }
        // A cell of a later ring can still lie nearer than a corner of this
        // one, up to about sqrt(2) times as many rings out.
        if (best && lastRing == maxRings && r < maxRings) {
            lastRing = std::min(maxRings, static_cast<int>(std::ceil(static_cast<float>(r) * 1.4143f)) + 2);
        }
    }
    return best;
}

template <class Passable>
bool Grid::Reachable(int from, int goal, AttributeMask mask, Passable&& passable) {
    const PathKey key{from, goal, mask};
    if (const auto known = knownPaths_.find(key); known != knownPaths_.end()) {
        if (StillOpen(known->second, mask)) return true;
        knownPaths_.erase(known);
    }
    if (!search_.Run(from, goal, passable, probe_)) return false;
    // A bound on what is kept: the paths of one crowd's orders.
    constexpr std::size_t kMostKnownPaths = 4096;
    if (knownPaths_.size() >= kMostKnownPaths) knownPaths_.clear();
    knownPaths_.emplace(key, probe_);
    return true;
}

bool Grid::StillOpen(const std::vector<int>& cells, AttributeMask mask) const {
    const int width = layout_.width;
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const int from = cells[i - 1];
        const int to = cells[i];
        if (!IsWalkable(to, mask)) return false;
        const int dx = to % width - from % width;
        const int dz = to / width - from / width;
        // A diagonal step needs both cells beside it open.
        if (dx != 0 && dz != 0 && (!IsWalkable(from + dx, mask) || !IsWalkable(from + dz * width, mask))) return false;
    }
    return true;
}

bool Grid::KeptReachServes(int from, AttributeMask mask) const {
    if (reachFrom_ < 0 || reachVersion_ != shutVersion_ || reachMask_ != mask) return false;
    if (from == reachFrom_) return true;
    // Steps between open cells go both ways, so an open cell the flood
    // reached from an open start reaches exactly what that start reaches.
    return reachFromOpen_ && IsWalkable(from, mask) && reach_.Reached(from);
}

void Grid::KeepReach(int from, AttributeMask mask) {
    search_.HandReachedTo(reach_);
    reachFrom_ = from;
    reachMask_ = mask;
    reachFromOpen_ = IsWalkable(from, mask);
    reachVersion_ = shutVersion_;
    ++reachSerial_;
}

std::optional<int> Grid::NearestReachableInRings(const engine::Vector3& point, CellCoord centre, int maxRings, int from,
                                                 AttributeMask mask) {
    const auto passable = [this, mask](int cell) { return IsWalkable(cell, mask); };
    const long long reach = maxRings;
    const long long x0 = std::max<long long>(centre.x - reach, 0);
    const long long x1 = std::min<long long>(centre.x + reach, layout_.width - 1);
    const long long z0 = std::max<long long>(centre.z - reach, 0);
    const long long z1 = std::min<long long>(centre.z + reach, layout_.depth - 1);
    if (x0 > x1 || z0 > z1) return std::nullopt;
    // A wide search ranks too many cells to gain anything: mark the reachable
    // ones once and walk the rings.
    constexpr long long kMostRanked = 1024;
    if ((x1 - x0 + 1) * (z1 - z0 + 1) > kMostRanked) {
        if (!KeptReachServes(from, mask)) {
            ++floods_;
            search_.Flood(from, passable);
            KeepReach(from, mask);
        }
        return NearestInRings(point, centre, maxRings,
                              [this, &passable](int cell) { return passable(cell) && reach_.Reached(cell); });
    }
    // A crowd asks from many cells of one open area while nothing opens or
    // shuts: the flood one of them made answers for all, and the answer
    // depends only on the point.
    const bool served = KeptReachServes(from, mask);
    const auto sameQuestion = [&](const ReachAnswer& a) {
        return a.serial == reachSerial_ && a.x == point.x && a.z == point.z && a.maxRings == maxRings && a.mask == mask;
    };
    if (served && sameQuestion(lastAnswer_)) return lastAnswer_.cell;
    const auto answer = [&](std::optional<int> cell) {
        lastAnswer_ = ReachAnswer{reachSerial_, point.x, point.z, maxRings, mask, cell};
        return cell;
    };
    // Orders mostly aim at open ground: the best cell then lies beside the
    // point, and no cell two or more away can come nearer than a cell's
    // width, so the cells around the point settle the first rank alone.
    bool flooded = served;
    const auto rank = [&](int cell) {
        const engine::Vector3 d = CellPosition(cell) - point;
        return d.x * d.x + d.z * d.z;
    };
    std::optional<std::pair<float, int>> first;
    for (auto z = static_cast<int>(std::max<long long>(centre.z - 1, z0)); z <= std::min<long long>(centre.z + 1, z1);
         ++z) {
        for (auto x = static_cast<int>(std::max<long long>(centre.x - 1, x0));
             x <= std::min<long long>(centre.x + 1, x1); ++x) {
            const int cell = IndexOf(x, z);
            if (!passable(cell)) continue;
            const std::pair<float, int> ranked{rank(cell), cell};
            if (!first || ranked < *first) first = ranked;
        }
    }
    // Orders mostly aim at open ground the unit can walk to: one path search
    // settles them. A search that finds no way has visited every cell
    // reachable from the start, which then answers for the rest.
    const auto settles = [&](int cell) {
        if (flooded) return reach_.Reached(cell);
        if (Reachable(from, cell, mask, passable)) return true;
        flooded = true;
        ++floods_;
        KeepReach(from, mask);
        return false;
    };
    // Only answers the flood gave are kept for the crowd.
    const auto found = [&](int cell) { return flooded ? answer(cell) : std::optional<int>(cell); };
    if (first && first->first < layout_.cellSize * layout_.cellSize && settles(first->second)) {
        return found(first->second);
    }
    // Nearest first, ties to the smaller index: the order the ring walk ranks by.
    ranked_.clear();
    for (auto z = static_cast<int>(z0); z <= z1; ++z) {
        for (auto x = static_cast<int>(x0); x <= x1; ++x) {
            const int cell = IndexOf(x, z);
            if (!passable(cell)) continue;
            ranked_.emplace_back(rank(cell), cell);
        }
    }
    std::sort(ranked_.begin(), ranked_.end());
    for (const auto& [distance, cell] : ranked_) {
        if (settles(cell)) return found(cell);
    }
    if (flooded) return answer(std::nullopt);
    return std::nullopt;
}

std::optional<engine::Vector3> Grid::NearestWalkableCell(const engine::Vector3& point, const engine::Vector3& start,
                                                         bool reachableFromStart, int maxCells,
                                                         const UnitProperties& unit) {
    if (!enabled_ || !std::isfinite(point.x) || !std::isfinite(point.z)) return std::nullopt;
    const AttributeMask mask = unit.Attributes();
    std::optional<int> found;
    if (reachableFromStart) {
        const auto from = CellAt(start);
        if (!from) return std::nullopt;
        found = NearestReachableInRings(point, CoordOf(point), std::max(maxCells, 0), *from, mask);
    } else {
        found = NearestInRings(point, CoordOf(point), std::max(maxCells, 0),
                               [this, mask](int cell) { return IsWalkable(cell, mask); });
    }
    if (!found) return std::nullopt;
    return CellPosition(*found);
}

std::optional<engine::Vector3> Grid::NearestWalkablePerimeterCell(const engine::Vector3& point,
                                                                  const engine::Vector3& direction,
                                                                  const UnitProperties& unit, bool respectObstacles) {
    if (!enabled_ || !std::isfinite(point.x) || !std::isfinite(point.z)) return std::nullopt;
    CellCoord centre = CoordOf(point);
    const bool onGrid = InBounds(centre.x, centre.z);
    if (!onGrid) {
        const engine::Vector3 flat(direction.x, 0, direction.z);
        bool entered = false;
        if (std::isfinite(flat.x) && std::isfinite(flat.z) && (flat.x != 0 || flat.z != 0)) {
            // Where the ray from the point along the direction first meets the grid.
            const float minX = layout_.origin.x, maxX = minX + layout_.cellSize * static_cast<float>(layout_.width);
            const float minZ = layout_.origin.z, maxZ = minZ + layout_.cellSize * static_cast<float>(layout_.depth);
            float tNear = 0, tFar = std::numeric_limits<float>::infinity();
            const auto slab = [&](float p, float d, float lo, float hi) {
                if (d == 0) return p >= lo && p <= hi;
                float a = (lo - p) / d, b = (hi - p) / d;
                if (a > b) std::swap(a, b);
                tNear = std::max(tNear, a);
                tFar = std::min(tFar, b);
                return tNear <= tFar;
            };
            if (slab(point.x, flat.x, minX, maxX) && slab(point.z, flat.z, minZ, maxZ)) {
                const engine::Vector3 hit = point + flat * tNear;
                const CellCoord c = CoordOf(hit);
                centre = CellCoord{std::clamp(c.x, 0, layout_.width - 1), std::clamp(c.z, 0, layout_.depth - 1)};
                entered = true;
            }
        }
        if (!entered) {
            centre = CellCoord{std::clamp(centre.x, 0, layout_.width - 1), std::clamp(centre.z, 0, layout_.depth - 1)};
        }
    }
    const AttributeMask mask = unit.Attributes();
    const int everywhere = std::max(layout_.width, layout_.depth);
    // Off the grid, nearness counts from the edge cell the point was brought to.
    const engine::Vector3 anchor = onGrid ? point : CellPosition(IndexOf(centre.x, centre.z));
    const auto found = NearestInRings(anchor, centre, everywhere, [&](int cell) {
        return respectObstacles ? IsWalkable(cell, mask) : IsGroundWalkable(cell, mask);
    });
    if (!found) return std::nullopt;
    return CellPosition(*found);
}

void Grid::Disable(int framesLeft) {
    if (!enabled_) return;
    if (framesLeft <= 0) {
        enabled_ = false;
        framesUntilDisabled_ = -1;
        return;
    }
    // A second call never puts the moment off.
    if (framesUntilDisabled_ < 0 || framesLeft < framesUntilDisabled_) framesUntilDisabled_ = framesLeft;
}

void Grid::Tick() {
    if (framesUntilDisabled_ < 0) return;
    if (--framesUntilDisabled_ <= 0) {
        enabled_ = false;
        framesUntilDisabled_ = -1;
    }
}

}  // namespace tarnvale::nav
