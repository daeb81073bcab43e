#pragma once

#include <string>
#include <vector>

#include "platform/nav/GridLayout.h"

namespace tarnvale::test {

// A layout drawn as rows of '.' (ground), '#' (wall) and '~' (ground that
// asks for attribute 2), row 0 at the origin's edge; unit cells.
inline nav::GridLayout DrawnLayout(const std::vector<std::string>& rows,
                                   engine::Vector3 origin = engine::Vector3(0, 0, 0)) {
    nav::GridLayout layout =
        nav::GridLayout::Open(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), 1.0f, origin);
    for (int z = 0; z < layout.depth; ++z) {
        for (int x = 0; x < layout.width; ++x) {
            const char c = rows[static_cast<std::size_t>(z)][static_cast<std::size_t>(x)];
            layout.At(x, z) = nav::GridLayout::Cell{c != '#', c == '~' ? 2u : 0u};
        }
    }
    return layout;
}

// The centre of cell (x, z) of a unit grid at the origin.
inline engine::Vector3 CellCentre(int x, int z) {
    return engine::Vector3(static_cast<float>(x) + 0.5f, 0, static_cast<float>(z) + 0.5f);
}

}  // namespace tarnvale::test
