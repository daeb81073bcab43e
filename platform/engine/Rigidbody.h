#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tarnvale::engine {

// State of a rigid body; stepping comes with physics.
class Rigidbody : public Component {
public:
    Vector3 Position() const { return position_; }
    void SetPosition(const Vector3& position) { position_ = position; }
    Vector3 Velocity() const { return velocity_; }
    void SetVelocity(const Vector3& velocity) { velocity_ = velocity; }
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic) { isKinematic_ = kinematic; }

private:
    Vector3 position_{0, 0, 0};
    Vector3 velocity_{0, 0, 0};
    bool isKinematic_ = false;
};

}  // namespace tarnvale::engine
