#pragma once

#include "platform/engine/Component.h"

namespace tarnvale::engine {

// State of a collider; shapes, contacts and queries come with physics.
// Enabled is the component's own flag; the layer is its object's.
class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
    int Layer() const;

private:
    bool isTrigger_ = false;
};

}  // namespace tarnvale::engine
