#pragma once

// How colliders and bodies join the current runtime's collision world, and
// how the world hears of what it has to bring up to date. Include it only
// from platform/engine .cpp files.

namespace tarnvale::engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace tarnvale::engine

namespace tarnvale::engine::detail {

struct ColliderBody;

ColliderBody* JoinWorld(Collider& collider);
void LeaveWorld(ColliderBody* body);
void JoinWorld(Rigidbody& body);
void LeaveWorld(Rigidbody& body);

// The collider's shape, centre or on/off state changed: the next sync
// looks at it again. Nothing before it joined.
void ColliderChanged(Collider& collider);
// A transform carrying colliders (or one above it) moved.
void TransformMoved(Transform& transform);

}  // namespace tarnvale::engine::detail
