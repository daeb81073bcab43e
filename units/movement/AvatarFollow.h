#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Transform.h"

namespace tarnvale::avatar_follow {

// How an agent's avatar keeps up with its proxy.
struct Easing {
    float move = 0;             // share of the way to the proxy per frame
    float rotate = 0;           // share of the turn toward the way per frame
    float minimumTurn = 0;      // squared length of the way under which it does not turn
    bool sphericalTurn = true;  // else a normalised linear blend
};

// Avatar, proxy transform and proxy body at the point at once.
void PlaceAll(engine::Transform* avatar, engine::Transform* proxy, engine::Rigidbody* body,
              const engine::Vector3& position);
// One frame: the avatar eases toward the proxy (its body while the proxy is
// active, else its transform) and, when `turn`, toward looking along its way.
void Step(engine::Transform& avatar, engine::Transform& proxy, engine::Rigidbody* body, bool turn,
          const Easing& easing);

}  // namespace tarnvale::avatar_follow
