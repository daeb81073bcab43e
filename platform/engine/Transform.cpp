/*
 * Stores each object's pose relative to its parent and works out the world pose only when it is
 * read. A change marks the transform and its subtree stale, and the next read refreshes from the
 * parent, which may refresh in turn up to the root. World-space setters first convert into the
 * parent's space, so local values are the ones that last. Reparenting updates both child lists and
 * can then restore the old world pose.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PhysicsWorld.h"
#include "platform/engine/RuntimeAccess.h"
#include "platform/engine/SameBits.h"

namespace tarnvale::engine {

// Scale applies first, then rotation, then translation, and the parent's matrix last. With scale 2
// and position (5, 0, 0), the local point (1, 0, 0) lands at (7, 0, 0) in the parent.
Matrix4 Transform::LocalToWorldMatrix() const {
    Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4(1.0f), localScale_);
    return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

Matrix4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Up the chain, this level first.
    Vector3 p = local;
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        // Unrotated and unscaled, a level only moves the point (the full
        // product gives the same finite values).
        p = t->IsPlainLevel() ? p + t->localPosition_ : t->localRotation_ * (t->localScale_ * p) + t->localPosition_;
    }
    return p;
}

namespace {
// Undoes one level in reverse order: position, rotation, scale. With position (5, 0, 0), scale 2
// and no rotation, (7, 0, 0) goes back to (1, 0, 0). An axis scaled to zero has no inverse and
// gives 0.
Vector3 TransformIntoLevel(const Vector3& inParent, const Quaternion& rotation, const Vector3& position,
                           const Vector3& scale) {
    const Vector3 unrotated = glm::inverse(rotation) * (inParent - position);
    auto safeDiv = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return Vector3(safeDiv(unrotated.x, scale.x), safeDiv(unrotated.y, scale.y), safeDiv(unrotated.z, scale.z));
}
}  // namespace

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Down the chain from the top: gather the levels first, a deep chain
    // through the call stack as before.
    constexpr int kLevels = 16;
    const Transform* chain[kLevels];
    int depth = 0;
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        // The array is full and a level is still left, so the parent solves the chain above and
        // only this level is undone here. A chain of 18 recurses twice, then walks the remaining
        // 16 in the loop.
        if (depth == kLevels) {
            const Vector3 inParent = parent_->InverseTransformPoint(world);
            return TransformIntoLevel(inParent, localRotation_, localPosition_, localScale_);
        }
        chain[depth++] = t;
    }
    Vector3 p = world;
    while (depth > 0) {
        const Transform* t = chain[--depth];
        p = t->IsPlainLevel() ? p - t->localPosition_
                              : TransformIntoLevel(p, t->localRotation_, t->localPosition_, t->localScale_);
    }
    return p;
}

void Transform::Moved() {
    if (stale_) return;
    // Set before the collision world is told, so a pose read during that call is recomputed
    // instead of returning the old one.
    stale_ = true;
    // Goes up once for each transform that turns stale, so only a change in it has meaning, not
    // the amount. A second move with no read in between adds nothing.
    ++*detail::placementVersion;
    if (colliders_ > 0) detail::TransformMoved(*this);
    for (Transform* child : children_) child->Moved();
}

void Transform::Refresh() const {
    if (parent_) {
        // The same operations, in the same order, as the walk up the chain:
        // a kept value never differs from a recomputed one.
        // At the parent's origin it stands where the parent does: the
        // parent's kept position is the same walk up the chain.
        worldPosition_ =
            localPosition_ == Vector3(0.0f) ? parent_->Position() : parent_->TransformPoint(localPosition_);
        // Reading the parent's rotation refreshes the parent, so a fresh transform never sits
        // under a stale one. The early return in Moved() depends on that.
        worldRotation_ = parent_->Rotation() * localRotation_;
        worldScale_ = parent_->WorldScale() * localScale_;
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    stale_ = false;
}

// Placing an object where it already stands changes nothing: kept poses,
// bucketed positions and the collision world's copy all stay good.
void Transform::SetPosition(const Vector3& world) {
    const Vector3 local = parent_ ? parent_->InverseTransformPoint(world) : world;
    if (SameBits(local, localPosition_)) return;
    localPosition_ = local;
    Moved();
}

void Transform::SetRotation(const Quaternion& world) {
    // Under a parent turned 30 degrees about an axis, a world turn of 90 about it is stored as 60.
    // Normalizing keeps rounding in the product from building up.
    const Quaternion local = parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * world) : world;
    if (SameBits(local, localRotation_)) return;
    localRotation_ = local;
    Moved();
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 direction = worldPoint - Position();
    // A point this close gives no usable direction, so the rotation stays as it was.
    if (glm::length(direction) < kEpsilon) return;
    SetRotation(LookRotation(direction, worldUp));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && (parent->GetGameObject().IsDestroyed() || parent->GetGameObject().removing_)) {
        Log::Error("Transform: cannot parent '" + gameObject_->Name() + "' under an object being destroyed");
        return;
    }
    // IsChildOf counts a transform as its own child, so this also refuses parenting it to itself.
    // A cycle would make the walks up the chain endless.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Transform: cannot parent '" + gameObject_->Name() + "' under its own child '" +
                   parent->GetGameObject().Name() + "'");
        return;
    }
    // Read while the old parent is still set. The reads also leave this transform fresh, so the
    // Moved() call below does mark the subtree.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = WorldScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    Moved();
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent_ ? parent_->WorldScale() : Vector3(1, 1, 1);
        // World scale 4 under a parent of scale 2 is stored as 2; under a parent of scale 0 it
        // stays 4.
        auto safeDiv = [](float v, float s) { return s == 0.0f ? v : v / s; };
        localScale_ = Vector3(safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                              safeDiv(worldScale.z, parentScale.z));
        Moved();
    }
    detail::RuntimeAccess::HierarchyChanged(*gameObject_);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Takes one name per step and goes into the first child with that name that is not destroyed,
// without backing up to try a later namesake. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject_->Name() == part && !child->gameObject_->IsDestroyed()) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

}  // namespace tarnvale::engine
