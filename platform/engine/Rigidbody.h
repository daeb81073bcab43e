#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tarnvale::engine {

namespace detail {
class CollisionWorld;
}

// Which axes a body may not move or turn on; the values are the ones the
// game's data stores (rotation frozen 112, everything frozen 126).
enum class BodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr BodyConstraints operator&(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
// True when every flag of `flags` is set in `set`.
constexpr bool Contains(BodyConstraints set, BodyConstraints flags) { return (set & flags) == flags; }

// A body moved by the game, not by forces of the world: each physics step
// it travels by its velocity and turns by its angular velocity on the axes
// its constraints leave free, then places its object's transform. No
// gravity and no collision response. A transform moved by other code is
// picked up at the next step.
class Rigidbody final : public Component {
public:
    struct Settings {
        bool isKinematic = false;
        int constraints = 0;  // BodyConstraints bits
        float mass = 1.0f;
    };
    void Configure(const Settings& settings);

    Vector3 Position() const { return position_; }
    // Places the body and its transform at once.
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const { return rotation_; }
    void SetRotation(const Quaternion& rotation);
    Vector3 Velocity() const { return velocity_; }
    void SetVelocity(const Vector3& velocity) { velocity_ = velocity; }
    // Degrees per second about each world axis.
    Vector3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vector3& degreesPerSecond) { angularVelocity_ = degreesPerSecond; }
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic) { isKinematic_ = kinematic; }
    BodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(BodyConstraints constraints) { constraints_ = constraints; }
    float Mass() const { return mass_; }
    // Must be positive; anything else is logged and ignored.
    void SetMass(float mass);

    // Arrives at `target` on the next physics step, whatever the constraints.
    void MovePosition(const Vector3& target);
    // A force for the next step (velocity += force / mass * step); a
    // kinematic body ignores forces.
    void AddForce(const Vector3& force);
    // A torque for the next step, about a world axis: the body turns as a
    // solid of unit inertia per unit of mass (angular velocity += torque /
    // mass * step, in radians per second); a kinematic body ignores it.
    void AddTorque(const Vector3& torque);

protected:
    void BeforeOnCreate() override;
    void AfterOnDestroy() override;

private:
    friend class detail::CollisionWorld;
    // One physics step of `seconds`; the world calls it before contacts.
    void Advance(float seconds);

    Vector3 position_{0, 0, 0};
    Quaternion rotation_{1, 0, 0, 0};
    Vector3 velocity_{0, 0, 0};
    Vector3 angularVelocity_{0, 0, 0};
    Vector3 pendingForce_{0, 0, 0};
    Vector3 pendingTorque_{0, 0, 0};
    Vector3 placedPosition_{0, 0, 0};  // where the body last put its transform
    Quaternion placedRotation_{1, 0, 0, 0};
    Vector3 moveTarget_{0, 0, 0};
    BodyConstraints constraints_ = BodyConstraints::None;
    float mass_ = 1.0f;
    bool isKinematic_ = false;
    bool hasMoveTarget_ = false;
    bool placed_ = false;  // has placed its transform since it was created
};

}  // namespace tarnvale::engine
