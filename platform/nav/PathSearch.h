#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace tarnvale::nav {

// A* over a grid of cells with eight neighbours, its estimate weighted (see
// kWeightNum). Costs are whole numbers (10
// straight, 14 diagonal) and ties go to the smaller estimate, then the
// smaller cell index, so a search depends on nothing but its inputs. The
// buffers are sized once per grid and stamped per search instead of cleared,
// so a search allocates nothing once warm.
class PathSearch {
public:
    void Resize(int width, int depth) {
        width_ = width;
        depth_ = depth;
        const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(depth);
        cost_.assign(count, 0);
        parent_.assign(count, -1);
        stamp_.assign(count, 0);
        stampNow_ = 0;
        heap_.clear();
        heap_.reserve(1024);
    }

    // The cells from start to goal, both included; false when there is no
    // way. `passable(cell)` says whether a cell may be entered; the start is
    // always left, whatever it says of it. A diagonal step needs both cells
    // beside it passable, so no path cuts a corner.
    template <class Passable>
    bool Run(int start, int goal, Passable&& passable, std::vector<int>& cells) {
        cells.clear();
        NextStamp();
        const int goalX = goal % width_;
        const int goalZ = goal / width_;
        const auto estimate = [goalX, goalZ](int x, int z) {
            const int dx = std::abs(x - goalX);
            const int dz = std::abs(z - goalZ);
            const int lo = std::min(dx, dz);
            const int hi = std::max(dx, dz);
            return static_cast<std::uint32_t>(10 * (hi - lo) + 14 * lo);
        };
        heap_.clear();
        Open(start, start % width_, start / width_, 0, -1, estimate(start % width_, start / width_));
        while (!heap_.empty()) {
            std::pop_heap(heap_.begin(), heap_.end(), Later{});
            const Entry top = heap_.back();
            heap_.pop_back();
            const auto at = static_cast<std::size_t>(top.cell);
            if (top.g != cost_[at] || (parent_[at] & kClosed) != 0) continue;  // a stale entry
            parent_[at] |= kClosed;
            if (top.cell == goal) {
                Unwind(goal, cells);
                return true;
            }
            const int cell = top.cell;
            const int x = top.x;
            const int z = top.z;
            const bool west = x > 0 && passable(cell - 1);
            const bool east = x + 1 < width_ && passable(cell + 1);
            const bool south = z > 0 && passable(cell - width_);
            const bool north = z + 1 < depth_ && passable(cell + width_);
            const std::uint32_t g = cost_[at];
            const auto relax = [&](int next, int nx, int nz, std::uint32_t cost) {
                const auto slot = static_cast<std::size_t>(next);
                if (stamp_[slot] == stampNow_ && ((parent_[slot] & kClosed) != 0 || cost_[slot] <= cost)) return;
                Open(next, nx, nz, cost, cell, estimate(nx, nz));
            };
            if (west) relax(cell - 1, x - 1, z, g + 10);
            if (east) relax(cell + 1, x + 1, z, g + 10);
            if (south) relax(cell - width_, x, z - 1, g + 10);
            if (north) relax(cell + width_, x, z + 1, g + 10);
            if (south && west && passable(cell - width_ - 1)) relax(cell - width_ - 1, x - 1, z - 1, g + 14);
            if (south && east && passable(cell - width_ + 1)) relax(cell - width_ + 1, x + 1, z - 1, g + 14);
            if (north && west && passable(cell + width_ - 1)) relax(cell + width_ - 1, x - 1, z + 1, g + 14);
            if (north && east && passable(cell + width_ + 1)) relax(cell + width_ + 1, x + 1, z + 1, g + 14);
        }
        return false;
    }

    // Marks every cell reachable from start (with the same stepping rules);
    // read with Reached(cell) until the next search.
    template <class Passable>
    void Flood(int start, Passable&& passable) {
        NextStamp();
        std::vector<int>& queue = flood_;
        queue.clear();
        queue.push_back(start);
        stamp_[static_cast<std::size_t>(start)] = stampNow_;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int cell = queue[head];
            const int x = cell % width_;
            const int z = cell / width_;
            const bool west = x > 0 && passable(cell - 1);
            const bool east = x + 1 < width_ && passable(cell + 1);
            const bool south = z > 0 && passable(cell - width_);
            const bool north = z + 1 < depth_ && passable(cell + width_);
            const auto reach = [&](int next) {
                auto& s = stamp_[static_cast<std::size_t>(next)];
                if (s == stampNow_) return;
                s = stampNow_;
                queue.push_back(next);
            };
            if (west) reach(cell - 1);
            if (east) reach(cell + 1);
            if (south) reach(cell - width_);
            if (north) reach(cell + width_);
            if (south && west && passable(cell - width_ - 1)) reach(cell - width_ - 1);
            if (south && east && passable(cell - width_ + 1)) reach(cell - width_ + 1);
            if (north && west && passable(cell + width_ - 1)) reach(cell + width_ - 1);
            if (north && east && passable(cell + width_ + 1)) reach(cell + width_ + 1);
        }
    }
    bool Reached(int cell) const { return stamp_[static_cast<std::size_t>(cell)] == stampNow_; }
    // Hands the cells the last search or flood reached to `keeper` (sized
    // for the same grid), which answers Reached for them until it is handed
    // others; this search goes on with the keeper's old marks, all stale.
    void HandReachedTo(PathSearch& keeper) {
        std::swap(stamp_, keeper.stamp_);
        std::swap(stampNow_, keeper.stampNow_);
    }

private:
    struct Entry {
        std::uint32_t f;
        std::uint32_t h;
        std::uint32_t g;
        int cell;
        int x;  // the cell's column and row, so no step divides
        int z;
    };
    // The heap keeps the smallest (f, h, cell) on top.
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            if (a.f != b.f) return a.f > b.f;
            if (a.h != b.h) return a.h > b.h;
            return a.cell > b.cell;
        }
    };
    static constexpr int kClosed = 1 << 30;  // a flag bit on the parent slot
    // The estimate counts a quarter over the way left: a tenth of the cells
    // are opened on a level with walls, for paths at most a quarter longer
    // than the shortest (in practice a few cells).
    static constexpr std::uint32_t kWeightNum = 5;
    static constexpr std::uint32_t kWeightDen = 4;

    void NextStamp() {
        if (++stampNow_ == 0) {  // wrapped: old stamps could read as current
            std::fill(stamp_.begin(), stamp_.end(), 0u);
            stampNow_ = 1;
        }
    }
    void Open(int cell, int x, int z, std::uint32_t g, int parent, std::uint32_t h) {
        const auto at = static_cast<std::size_t>(cell);
        stamp_[at] = stampNow_;
        cost_[at] = g;
        parent_[at] = parent < 0 ? kNoParent : parent;
        heap_.push_back(Entry{g + h * kWeightNum / kWeightDen, h, g, cell, x, z});
        std::push_heap(heap_.begin(), heap_.end(), Later{});
    }
    void Unwind(int goal, std::vector<int>& cells) const {
        for (int cell = goal; cell != kNoParent;) {
            cells.push_back(cell);
            cell = parent_[static_cast<std::size_t>(cell)] & ~kClosed;
        }
        std::reverse(cells.begin(), cells.end());
    }
    static constexpr int kNoParent = kClosed - 1;  // above any cell index of a grid we accept

    int width_ = 0;
    int depth_ = 0;
    std::vector<std::uint32_t> cost_;
    std::vector<int> parent_;
    std::vector<std::uint32_t> stamp_;
    std::uint32_t stampNow_ = 0;
    std::vector<Entry> heap_;
    std::vector<int> flood_;
};

}  // namespace tarnvale::nav
