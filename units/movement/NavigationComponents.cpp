/*
 * Snaps a point to the world grid's nearest walkable cell and keeps no state, so callers need no
 * instance.
 */
#include "units/movement/NavigationComponents.h"

#include <optional>

#include "platform/engine/ComponentRegistry.h"
#include "platform/nav/Grid.h"
#include "platform/nav/Navigation.h"
#include "units/movement/EmptyUnitProperties.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(NavigationComponents);

engine::Vector3 NavigationComponents::GetPointOnFloor(const engine::Vector3& position) {
    nav::Grid* grid = nav::Navigation::WorldGrid();
    // With no world grid the caller gets its own point back, the same answer as when no cell is
    // found.
    if (grid == nullptr) return position;
    const EmptyUnitProperties anyUnit = EmptyUnitProperties::Create(nav::kAllAttributes);
    const std::optional<engine::Vector3> cell =
        grid->NearestWalkablePerimeterCell(position, engine::Vector3(0, 0, 0), anyUnit, false);
    return cell.value_or(position);
}

}  // namespace tarnvale
