/*
 * Holds the stateless checks and point calculations behind a steered proxy's handling of messages
 * and orders.
 */
#include "units/movement/ProxyNavigation.h"

#include "platform/engine/GameObject.h"
#include "platform/nav/Grid.h"
#include "platform/nav/Navigation.h"

namespace tarnvale::proxy_navigation {

bool IsOwnMessage(const nav::NavigationMessage& message, const engine::Transform* proxy) {
    return proxy != nullptr && message.unit.Get() == &proxy->GetGameObject();
}

bool IsBlocked(const nav::NavigationMessage& message) {
    return message.code == nav::NavigationEvent::NoRouteExists ||
           message.code == nav::NavigationEvent::DestinationBlocked;
}

engine::Vector3 BlockedStepTarget(const engine::Vector3& proxyPoint, const engine::Vector3& destination) {
    const engine::Vector3 toGoal = destination - proxyPoint;
    // Normalizing a zero vector would give NaN. The negated test also catches an offset that is
    // already NaN.
    if (!(glm::dot(toGoal, toGoal) > 0)) return proxyPoint;
    return proxyPoint + kBlockedStep * glm::normalize(toGoal);
}

std::optional<engine::Vector3> WalkablePosition(const engine::Vector3& position, const engine::Vector3& proxyPoint,
                                                const nav::NavigationUnit* unit) {
    const engine::Vector3 offset = position - proxyPoint;
    // The limit is compared with the squared length, which saves a square root: a point 0.9 away
    // gives 0.81 and is turned down, one 2 away gives 4 and goes on to the grid search.
    if (glm::dot(offset, offset) < kMinimumSquaredMove) return std::nullopt;
    nav::Grid* grid = nav::Navigation::WorldGrid();
    if (grid == nullptr || unit == nullptr) return std::nullopt;
    return grid->NearestWalkableCell(position, proxyPoint, true, kWalkableSearchCells, *unit);
}

}  // namespace tarnvale::proxy_navigation
