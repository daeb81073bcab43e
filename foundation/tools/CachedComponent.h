#pragma once

#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

// Base of the game's other components: the rigid body and collider are
// looked up once and kept (fetched again only when absent or destroyed), and
// the placement reads as properties.
class CachedComponent : public engine::Component {
public:
    // An object keeps its transform for life: reached through the object,
    // which is nearer at hand than a kept reference.
    engine::Transform& CachedTransform() { return GetTransform(); }
    // Absent when the object has none.
    engine::Rigidbody* CachedRigidbody();
    engine::Collider* CachedCollider();

    engine::Transform* Parent() { return CachedTransform().Parent(); }
    void SetParent(engine::Transform* parent) { CachedTransform().SetParent(parent); }
    engine::Vector3 Position() { return CachedTransform().Position(); }
    void SetPosition(const engine::Vector3& position) { CachedTransform().SetPosition(position); }
    engine::Vector3 LocalPosition() { return CachedTransform().LocalPosition(); }
    void SetLocalPosition(const engine::Vector3& position) { CachedTransform().SetLocalPosition(position); }
    engine::Quaternion Rotation() { return CachedTransform().Rotation(); }
    void SetRotation(const engine::Quaternion& rotation) { CachedTransform().SetRotation(rotation); }
    engine::Quaternion LocalRotation() { return CachedTransform().LocalRotation(); }
    void SetLocalRotation(const engine::Quaternion& rotation) { CachedTransform().SetLocalRotation(rotation); }
    engine::Vector3 LocalScale() { return CachedTransform().LocalScale(); }
    void SetLocalScale(const engine::Vector3& scale) { CachedTransform().SetLocalScale(scale); }

    // Local position zero, then local scale one, then local rotation identity.
    void ResetLocal();

private:
    engine::Ref<engine::Rigidbody> cachedRigidbody_;
    engine::Ref<engine::Collider> cachedCollider_;
};

}  // namespace tarnvale
