/*
 * Moves a visible avatar and its physics proxy, either everything to one point at once or the
 * avatar alone by a share of the gap per frame. Neither function keeps state, so the result
 * depends only on the transforms, the body and the easing passed in.
 */
#include "units/movement/AvatarFollow.h"

#include "platform/engine/GameObject.h"

namespace tarnvale::avatar_follow {

void PlaceAll(engine::Transform* avatar, engine::Transform* proxy, engine::Rigidbody* body,
              const engine::Vector3& position) {
    if (avatar != nullptr) avatar->SetPosition(position);
    if (proxy != nullptr) proxy->SetPosition(position);
    if (body != nullptr) body->SetPosition(position);
}

void Step(engine::Transform& avatar, engine::Transform& proxy, engine::Rigidbody* body, bool turn,
          const Easing& easing) {
    const engine::Vector3 target =
        proxy.GetGameObject().ActiveInHierarchy() && body != nullptr ? body->Position() : proxy.Position();
    const engine::Vector3 avatarPoint = engine::LerpClamped(avatar.Position(), target, easing.move);
    avatar.SetPosition(avatarPoint);
    if (!turn) return;
    engine::Vector3 way = target - avatarPoint;
    // Measured in three dimensions before the height is dropped; the negated test means a NaN
    // length also leaves the rotation alone.
    if (!(glm::dot(way, way) > easing.minimumTurn)) return;
    way.y = 0;
    // Straight up or down gives no heading to turn to.
    if (!(glm::dot(way, way) > 0)) return;
    const engine::Quaternion look = engine::LookRotation(way);
    avatar.SetRotation(easing.sphericalTurn ? engine::Slerp(avatar.Rotation(), look, easing.rotate)
                                            : engine::Lerp(avatar.Rotation(), look, easing.rotate));
}

}  // namespace tarnvale::avatar_follow
