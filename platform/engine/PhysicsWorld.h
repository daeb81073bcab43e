#pragma once

// How colliders and bodies join the current runtime's collision world.
// Include it only from platform/engine .cpp files.

namespace tarnvale::engine {
class Collider;
class Rigidbody;
}  // namespace tarnvale::engine

namespace tarnvale::engine::detail {

struct ColliderBody;

ColliderBody* JoinWorld(Collider& collider);
void LeaveWorld(ColliderBody* body);
void JoinWorld(Rigidbody& body);
void LeaveWorld(Rigidbody& body);

}  // namespace tarnvale::engine::detail
