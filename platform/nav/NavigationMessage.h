#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace tarnvale::nav {

// What a unit's navigation reports, by code.
enum class NavigationEvent {
    None = 0,
    WaypointReached = 1,
    DestinationReached = 2,
    NoRouteExists = 3,       // stopped: every way to the destination is shut
    DestinationBlocked = 4,  // stopped: the destination cell cannot be entered
    RequestDecayed = 5,
    Stuck = 6,
    NodeReached = 7,
    OutsideGrid = 8,  // stopped: the unit or its destination is on no grid
    StoppedByRequest = 9,
};

struct NavigationMessage {
    engine::Ref<engine::GameObject> unit;  // the object whose steering asked
    NavigationEvent code = NavigationEvent::None;
    engine::Vector3 destination{0, 0, 0};
};

}  // namespace tarnvale::nav
