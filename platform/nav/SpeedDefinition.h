#pragma once

#include "platform/engine/Math.h"

namespace tarnvale::nav {

// The speeds a path steering reads from its object, when the object carries
// a component implementing this; the steering's own settings stand in
// otherwise. Angular speeds are in radians per second: turn rates given
// alongside move speeds, which is how the game's speed components author them.
class SpeedDefinition {
public:
    virtual ~SpeedDefinition() = default;
    virtual float maxAcceleration() const = 0;
    virtual float maxDeceleration() const = 0;
    virtual float maxAngularAcceleration() const = 0;
    virtual float minimumSpeed() const = 0;
    virtual float maximumSpeed() const = 0;
    virtual float maximumAngularSpeed() const = 0;
    virtual void SignalStop() = 0;
    virtual void SetPreferredSpeed(float speed) = 0;
    virtual float GetPreferredSpeed(const engine::Vector3& direction) const = 0;
    virtual void CloneFrom(const SpeedDefinition& other) = 0;
};

}  // namespace tarnvale::nav
