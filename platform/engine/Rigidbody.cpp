/*
 * Moves a body by its velocity, forces and move target one physics step at a time, and keeps it in
 * agreement with its object's transform. Velocity, force and move calls only store values, which
 * Advance uses up or applies on the next step, while SetPosition and SetRotation act at once. The
 * placed position and rotation recorded here let the next step tell a move by other code from the
 * body's own. The create and destroy hooks join and leave the collision world.
 */
#include "platform/engine/Rigidbody.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/PhysicsWorld.h"
#include "platform/engine/SameBits.h"
#include "platform/engine/Transform.h"

namespace tarnvale::engine {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Rigidbody::Settings, isKinematic, constraints, mass)
TARNVALE_REGISTER_COMPONENT(Rigidbody);

namespace {
constexpr int kAllConstraintBits = static_cast<int>(BodyConstraints::FreezeAll);
}

void Rigidbody::Configure(const Settings& settings) {
    // Settings are applied whole or not at all. !(mass > 0) also turns away NaN, and a zero mass
    // must not get through because Advance divides by it.
    if ((settings.constraints & ~kAllConstraintBits) != 0 || !(settings.mass > 0) || !std::isfinite(settings.mass)) {
        Log::Error("Rigidbody: constraints must be known flags and the mass positive; the body keeps its settings");
        return;
    }
    isKinematic_ = settings.isKinematic;
    constraints_ = static_cast<BodyConstraints>(settings.constraints);
    mass_ = settings.mass;
}

void Rigidbody::SetPosition(const Vector3& position) {
    position_ = position;
    // Recorded so that the next Advance does not take this placement for a move by other code.
    placedPosition_ = position;
    GetTransform().SetPosition(position);
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    rotation_ = rotation;
    placedRotation_ = rotation;
    GetTransform().SetRotation(rotation);
}

void Rigidbody::SetMass(float mass) {
    if (!(mass > 0) || !std::isfinite(mass)) {
        Log::Error("Rigidbody: a mass must be positive; ignored");
        return;
    }
    mass_ = mass;
}

void Rigidbody::MovePosition(const Vector3& target) {
    moveTarget_ = target;
    hasMoveTarget_ = true;
}

void Rigidbody::AddForce(const Vector3& force) {
    if (!isKinematic_) pendingForce_ += force;
}

void Rigidbody::AddTorque(const Vector3& torque) {
    if (!isKinematic_) pendingTorque_ += torque;
}

void Rigidbody::Advance(float seconds) {
    Transform& t = GetTransform();
    // Other code placed the object since the last step: the body follows it.
    const Vector3 placedAt = t.Position();
    const Quaternion placedTurn = t.Rotation();
    const bool followed = placedAt != placedPosition_ || placedTurn != placedRotation_;
    if (placedAt != placedPosition_) position_ = placedAt;
    if (placedTurn != placedRotation_) rotation_ = placedTurn;
    const Vector3 wasAt = position_;
    const Quaternion wasTurned = rotation_;

    // A force of 10 on a mass of 2 over 0.02 s adds 0.1 to the velocity. The pending sums are
    // cleared for a kinematic body too, so nothing is left over for when it stops being one.
    if (!isKinematic_) velocity_ += pendingForce_ / mass_ * seconds;
    pendingForce_ = Vector3(0);
    if (!isKinematic_) angularVelocity_ += glm::degrees(pendingTorque_ / mass_ * seconds);
    pendingTorque_ = Vector3(0);

    if (hasMoveTarget_) {
        // The target replaces travel by velocity for this step only; velocity_ is kept and carries
        // on in the next.
        position_ = moveTarget_;
        hasMoveTarget_ = false;
    } else {
        const BodyConstraints axes[3] = {BodyConstraints::FreezePositionX, BodyConstraints::FreezePositionY,
                                         BodyConstraints::FreezePositionZ};
        for (int i = 0; i < 3; ++i) {
            if (!Contains(constraints_, axes[i])) position_[i] += velocity_[i] * seconds;
        }
    }
    const BodyConstraints turns[3] = {BodyConstraints::FreezeRotationX, BodyConstraints::FreezeRotationY,
                                      BodyConstraints::FreezeRotationZ};
    Vector3 turn(0);
    for (int i = 0; i < 3; ++i) {
        if (!Contains(constraints_, turns[i])) turn[i] = angularVelocity_[i] * seconds;
    }
    // The length of turn is the angle and its direction the axis: (3, 0, 4) turns 5 degrees about
    // (0.6, 0, 0.8). The test avoids dividing by a zero length.
    const float degrees = glm::length(turn);
    if (degrees > kEpsilon) rotation_ = glm::normalize(AngleAxis(degrees, turn / degrees) * rotation_);

    // A body that went nowhere leaves its transform be: placing it again
    // where it stands would change nothing but wake the collision world.
    if (placed_ && !followed && SameBits(position_, wasAt) && SameBits(rotation_, wasTurned)) return;
    placed_ = true;
    t.SetPosition(position_);
    t.SetRotation(rotation_);
    // Read back rather than copied from position_, so rounding inside the transform is not taken
    // for an outside move.
    placedPosition_ = t.Position();
    placedRotation_ = t.Rotation();
}

void Rigidbody::BeforeOnCreate() {
    position_ = placedPosition_ = GetTransform().Position();
    rotation_ = placedRotation_ = GetTransform().Rotation();
    placed_ = false;
    detail::JoinWorld(*this);
}

void Rigidbody::AfterOnDestroy() { detail::LeaveWorld(*this); }

}  // namespace tarnvale::engine

namespace tarnvale::engine::detail {
bool RigidbodyRegistered() { return tarnvale_registered_Rigidbody; }
}  // namespace tarnvale::engine::detail
