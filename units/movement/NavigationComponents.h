#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tarnvale {

// Grid look-ups for level objects that have no unit of their own.
class NavigationComponents final : public engine::Component {
public:
    // The nearest walkable cell of the world grid, obstacles ignored and
    // every attribute allowed; the point itself when there is none.
    static engine::Vector3 GetPointOnFloor(const engine::Vector3& position);
};

}  // namespace tarnvale
