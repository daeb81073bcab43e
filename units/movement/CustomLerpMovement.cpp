/*
 * Holds one optional target that offsets shift and that the body eases toward each frame; OnUpdate
 * creates the target even without a body, and Stop replaces it with the current position.
 */
#include "units/movement/CustomLerpMovement.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(CustomLerpMovement);

engine::Vector3 CustomLerpMovement::TargetPosition() {
    if (!targetPosition_) targetPosition_ = Position();
    return *targetPosition_;
}

void CustomLerpMovement::MoveTo(const engine::Vector3& direction) {
    if (targetPosition_) *targetPosition_ += direction;
}

void CustomLerpMovement::Stop() {
    engine::Rigidbody* body = CachedRigidbody();
    if (body != nullptr && body->IsKinematic()) return;
    // Without the new target the next frame would pull the body on toward the old one.
    targetPosition_ = Position();
    if (body != nullptr) body->SetVelocity({0, 0, 0});
}

void CustomLerpMovement::OnUpdate() {
    const engine::Vector3 target = TargetPosition();
    // A physics move, so contacts on the way are still seen.
    if (engine::Rigidbody* body = CachedRigidbody()) {
        body->MovePosition(engine::LerpClamped(Position(), target, kSampleFactor));
    }
}

}  // namespace tarnvale
