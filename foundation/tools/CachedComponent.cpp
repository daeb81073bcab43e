/*
 * Each lookup fetches its component on first use and keeps it in a Ref; while that Ref is unset
 * the next call looks again, so a component added later is still found.
 */
#include "foundation/tools/CachedComponent.h"

#include "foundation/tools/TransformExtension.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

engine::Rigidbody* CachedComponent::CachedRigidbody() {
    if (!cachedRigidbody_) cachedRigidbody_ = GetComponent<engine::Rigidbody>();
    return cachedRigidbody_.Get();
}

engine::Collider* CachedComponent::CachedCollider() {
    if (!cachedCollider_) cachedCollider_ = GetComponent<engine::Collider>();
    return cachedCollider_.Get();
}

void CachedComponent::ResetLocal() { TransformExtension::ResetLocal(CachedTransform()); }

}  // namespace tarnvale
