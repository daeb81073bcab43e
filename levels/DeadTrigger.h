#pragma once

#include "foundation/tools/CachedComponent.h"

namespace tarnvale {

// An area that kills every unit falling into it (a chasm, the sea): the
// trigger collider on its object gives the touches.
class DeadTrigger final : public CachedComponent {
protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace tarnvale
