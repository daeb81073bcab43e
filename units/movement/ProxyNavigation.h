#pragma once

#include <optional>

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavigationMessage.h"
#include "platform/nav/NavigationUnit.h"

namespace tarnvale {

// What every agent with a steered proxy asks of the grid, in one place.
namespace proxy_navigation {

// How far from the asked point a walkable cell is looked for.
inline constexpr int kWalkableSearchCells = 5;
// Points nearer than this to the proxy are not worth a move.
inline constexpr float kMinimumSquaredMove = 1.0f;
// How far a blocked unit steps toward its goal.
inline constexpr float kBlockedStep = 2.0f;

// The message came from this proxy's own steering.
[[nodiscard]] bool IsOwnMessage(const nav::NavigationMessage& message, const engine::Transform* proxy);
// No route, or a blocked destination: the codes that call for a step aside.
[[nodiscard]] bool IsBlocked(const nav::NavigationMessage& message);
// Two units along the way from the proxy to the goal; the proxy itself
// when it stands on the goal.
engine::Vector3 BlockedStepTarget(const engine::Vector3& proxyPoint, const engine::Vector3& destination);
// The nearest walkable cell to the point, reachable from the proxy, for the
// unit's properties; nothing near the proxy, off the world grid or without a
// unit.
std::optional<engine::Vector3> WalkablePosition(const engine::Vector3& position, const engine::Vector3& proxyPoint,
                                                const nav::NavigationUnit* unit);

}  // namespace proxy_navigation
}  // namespace tarnvale
