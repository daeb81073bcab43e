/*
 * Moves the camera a fixed share of the remaining gap towards its destination on each update,
 * until it is near enough.
 */
#include "adventure/DemonstrationCameraControl.h"

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DemonstrationCameraControl::Settings, destination)
TARNVALE_REGISTER_COMPONENT(DemonstrationCameraControl);

void DemonstrationCameraControl::OnUpdate() {
    const engine::Transform* destination = settings_.destination.Get();
    if (destination == nullptr) return;
    engine::Transform& own = GetTransform();
    const engine::Vector3 gap = destination->Position() - own.Position();
    // Compares squared lengths to spare a square root; 0.5 means the camera rests within about
    // 0.71 units.
    if (glm::dot(gap, gap) < kStopSqrDistance) return;
    own.SetPosition(own.Position() + gap * kGlide);
}

}  // namespace tarnvale
