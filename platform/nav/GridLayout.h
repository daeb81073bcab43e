#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace tarnvale::nav {

// Bits a cell asks of a unit: a unit may enter a cell only when its own
// mask holds every bit the cell carries. Plain ground carries none.
using AttributeMask = std::uint32_t;
inline constexpr AttributeMask kAllAttributes = 0xFFFFFFFFu;

// One level's walkable ground as authored: a rectangle of square cells on the
// XZ plane, from `origin` (its minimum corner) along +X (columns) and +Z
// (rows). Read from data/nav/<Name>.json:
//   {"cellSize": 1, "origin": [-32, 0, -32], "width": 64, "depth": 64,
//    "legend": {".": {"walkable": true}, "#": {"walkable": false},
//               "~": {"walkable": true, "attributes": 2}},
//    "rows": ["....#...", ...]}            // row 0 is the row at origin.z
struct GridLayout {
    struct Cell {
        bool walkable = true;
        AttributeMask attributes = 0;
    };

    std::string name;
    float cellSize = 1.0f;
    engine::Vector3 origin{0, 0, 0};
    int width = 0;
    int depth = 0;
    std::vector<Cell> cells;  // row-major: index = z * width + x

    // Every cell walkable and plain.
    static GridLayout Open(int width, int depth, float cellSize, const engine::Vector3& origin);

    // The layout in `text`, or nothing (logged) when it is malformed; `source`
    // names it in the log line.
    static std::optional<GridLayout> Parse(std::string_view text, std::string_view source);
    // The layout file at a resource path ("nav/Arena").
    static std::optional<GridLayout> Load(std::string_view resourcePath);

    Cell& At(int x, int z) { return cells[static_cast<std::size_t>(z * width + x)]; }

    // Grids larger than this are refused: the path search packs cell indices
    // and costs into fixed-width numbers.
    static constexpr int kMaxSide = 4096;
};

}  // namespace tarnvale::nav
