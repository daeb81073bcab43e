#pragma once

#include "platform/engine/Component.h"

namespace tarnvale {

// Stretches the box collider on its object to the screen, in pixels and
// flat, when it first starts, so the whole screen takes touches.
class SetFullBoxColliderScreenSize final : public engine::Component {
protected:
    void OnStart() override;
};

}  // namespace tarnvale
