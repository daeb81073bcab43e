#pragma once

#include <functional>

#include "platform/engine/Component.h"

namespace tarnvale {

namespace engine {
class Transform;
}  // namespace engine

class TweensPlayer;

// What the shop's widgets that fly icons share: a fresh fly-effect copy aimed
// along its position parameter, played once, and a call when it lands.
class ShopFlyEffectSource : public engine::Component {
protected:
    // `from` or `to` left null keeps the copy's own end. `landed` runs once,
    // with the copy, unless this component went first.
    void LaunchFlight(TweensPlayer& flight, engine::Transform* from, engine::Transform* to,
                      std::function<void(TweensPlayer*)> landed);
    // Destroys a landed copy (nothing for none).
    static void DestroyFlight(TweensPlayer* flight);
};

}  // namespace tarnvale
