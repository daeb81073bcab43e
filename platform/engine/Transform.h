#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Static.h"

namespace tarnvale::engine {

class GameObject;

namespace detail {
class CollisionWorld;
// Bumped whenever a transform whose world values were read goes stale: a
// reader that keeps positions knows none moved while it is unchanged.
inline Static<std::uint64_t> placementVersion{0};
}  // namespace detail

// Placement of a scene object and its place in the hierarchy. Owned by its
// GameObject. World values are kept: every change marks the transform and
// its subtree stale, and a read recomputes only a stale one, from its
// parent's, exactly as a walk up the chain would.
class Transform final : public Object {
public:
    GameObject& GetGameObject() const { return *gameObject_; }

    Vector3 Position() const {
        if (stale_) Refresh();
        return worldPosition_;
    }
    void SetPosition(const Vector3& world);
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& local) {
        localPosition_ = local;
        Moved();
    }
    Quaternion Rotation() const {
        if (stale_) Refresh();
        return worldRotation_;
    }
    void SetRotation(const Quaternion& world);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& local) {
        localRotation_ = local;
        Moved();
    }
    // Degrees, each in [0, 360).
    Vector3 EulerAngles() const { return ToEulerAngles(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }
    Vector3 LocalEulerAngles() const { return ToEulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }
    // Turns by `degrees` about an axis of its own (a turntable about its up axis).
    void TurnAboutOwnAxis(const Vector3& localAxis, float degrees) {
        SetLocalRotation(localRotation_ * AngleAxis(degrees, localAxis));
    }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale) {
        localScale_ = scale;
        Moved();
    }
    // Product of the scales up the chain (exact without rotated non-uniform scale).
    Vector3 WorldScale() const {
        if (stale_) Refresh();
        return worldScale_;
    }

    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }

    Matrix4 LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(Rotation()) * world; }
    // Turns the forward axis to the point.
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3(0, 1, 0));

    Transform* Parent() const { return parent_; }
    // Keeps the world placement unless told otherwise. A child follows its
    // parent's scene. Refuses (and logs) a parent inside its own subtree.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    // Path of child names, "Panels/ShopPanel"; nullptr when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    int SiblingIndex() const;

private:
    friend class GameObject;
    friend class Runtime;
    friend class detail::CollisionWorld;
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}

    // The placement changed: this transform and everything under it go
    // stale. A stale one's subtree is stale already, so the walk stops there.
    void Moved();
    void Refresh() const;
    // No rotation and no scale of its own.
    bool IsPlainLevel() const {
        return localRotation_ == Quaternion(1.0f, 0.0f, 0.0f, 0.0f) && localScale_ == Vector3(1.0f);
    }

    // What a read of the world pose needs comes first, beside the table
    // pointer; the owner and the children last.
    mutable bool stale_ = true;  // the world values below need recomputing
    Transform* parent_ = nullptr;
    mutable Vector3 worldPosition_{0, 0, 0};
    int colliders_ = 0;  // colliders of this object in the collision world, told of every move
    mutable Quaternion worldRotation_{1, 0, 0, 0};
    mutable Vector3 worldScale_{1, 1, 1};
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    GameObject* gameObject_;
    std::vector<Transform*> children_;
};

}  // namespace tarnvale::engine
