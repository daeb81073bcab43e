#include "profile/DefaultValues.h"

#include "platform/engine/GameObject.h"

namespace tarnvale {

// Not registered for scene data yet: every registered type must still be on
// its object after the runner's first frames, and this one removes itself.

void DefaultValues::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    engine::Destroy(this);
}

}  // namespace tarnvale
