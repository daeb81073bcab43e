/*
 * Puts a route point on the floor at start and hands out random floor spots around it.
 */
#include "levels/ControlPoint.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Random.h"
#include "units/movement/NavigationComponents.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ControlPoint::Settings, randomRange)
TARNVALE_REGISTER_COMPONENT(ControlPoint);

void ControlPoint::OnStart() { SetPosition(NavigationComponents::GetPointOnFloor(Position())); }

engine::Vector3 ControlPoint::GetPosition() {
    engine::Vector3 at = Position();
    // The bounds passed on stay finite and in order: -3 becomes 3, while NaN or infinity becomes
    // 0, which leaves no spread.
    const float range = std::isfinite(randomRange_) ? std::fabs(randomRange_) : 0.0f;
    at.x += engine::Random::Range(-range, range);
    at.z += engine::Random::Range(-range, range);
    return NavigationComponents::GetPointOnFloor(at);
}

}  // namespace tarnvale
