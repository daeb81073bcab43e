#include "platform/engine/Collider.h"

namespace tarnvale::engine {

int Collider::Layer() const { return GetGameObject().Layer(); }

}  // namespace tarnvale::engine
