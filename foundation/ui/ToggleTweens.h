#pragma once

#include "foundation/tools/CachedComponent.h"

namespace tarnvale {

// The two things a toggle asks of the tween player it drives. The player
// lives with the presentation, above the widgets, and implements these.
class ToggleTweens : public CachedComponent {
public:
    virtual void PlayForward() = 0;
    // Factor 0, forward, stopped and disabled, sampled at 0.
    virtual void ResetForForwardPlaying() = 0;
};

}  // namespace tarnvale
