#pragma once

#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"
#include "platform/nav/NavigationMessage.h"

namespace tarnvale::nav {

class DynamicObstacle;
class Grid;
class NavGrid;
class PathSteering;

// The navigation layer's place in the frame and its look-ups. Once a grid,
// a steering or an obstacle exists, the engine's navigation slot runs here
// every frame: pending grid disables count down, obstacles follow their
// objects, steerings plan and move (in the order they were created), and
// then each message of the frame goes to the unit's own NavigationUnit and
// to OnUnitMessage.
class Navigation {
public:
    // The grid whose area holds the point (height aside), in scene order;
    // disabled grids and grids that failed to load answer nothing.
    static NavGrid* GridOwnerAt(const engine::Vector3& point);
    static Grid* GridAt(const engine::Vector3& point);
    // The grid under the world origin.
    static Grid* WorldGrid();

    // Every unit's messages, for listeners that follow them all.
    static inline engine::StaticEvent<void(const NavigationMessage&)> OnUnitMessage;

    // Hands a message to its unit's own NavigationUnit, then to OnUnitMessage.
    static void Deliver(const NavigationMessage& message);

    // Called by the layer's components when they are created.
    static void EnsureRunning();
    static void Join(PathSteering& steering);
    static void Join(DynamicObstacle& obstacle);

private:
    static void RunFrame();

    static inline engine::Static<engine::Subscription> frameSystem_{};
    static inline engine::Static<std::vector<engine::Ref<PathSteering>>> steerings_{};
    static inline engine::Static<std::vector<engine::Ref<DynamicObstacle>>> obstacles_{};
};

}  // namespace tarnvale::nav
