#pragma once

#include "foundation/tools/CachedComponent.h"

namespace tarnvale {

class IDisplayedEffect;

// One row of an effect strip; the HUD and the talent tree each have a kind.
class DisplayedEffectsPanelItem : public CachedComponent {
public:
    // Shows the effect. The strip is rebuilt whenever the hero's effects
    // change, so a row reads its effect only here.
    virtual void Init(IDisplayedEffect& effect) = 0;
    virtual void Show();
    virtual void Hide();

    // The effect the row was made for: an identity to compare, never read
    // after Init (the effect may be gone by then).
    const IDisplayedEffect* Effect() const { return effect_; }

protected:
    void SetEffect(const IDisplayedEffect& effect) { effect_ = &effect; }

private:
    const IDisplayedEffect* effect_ = nullptr;
};

}  // namespace tarnvale
