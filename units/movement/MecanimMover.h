#pragma once

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/nav/SteerableUnit.h"

namespace tarnvale {

// Beside an animated model whose motion the animation itself carries: it only
// gives the model's steerable unit to whoever asks.
class MecanimMover final : public CachedComponent {
public:
    // Looked up on this object while not cached.
    nav::SteerableUnit* Steer();

private:
    engine::Ref<nav::SteerableUnit> steer_;
};

}  // namespace tarnvale
