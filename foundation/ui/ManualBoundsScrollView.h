#pragma once

#include "platform/ui/ScrollView.h"

namespace tarnvale {

// A scroll view whose content bounds are measured once, inactive entries
// included, and kept until its owner asks for a new measurement: culling
// invisible entries never changes how far the list scrolls.
class ManualBoundsScrollView final : public ui::ScrollView {
public:
    // Asks for Reinit at the next frame (twice before it runs once).
    void SetNeedReinit(bool needReinit) { needReinit_ = needReinit; }
    void Reinit();
    ui::Rect Bounds() override;
    void NeedRecalculateBounds() { forceCalculateBounds_ = false; }
    void ForceResetPosition();
    void UpdateScrolParams();

    bool ForceCalculateBounds() const { return forceCalculateBounds_; }
    int ReinitCount() const { return reinitCount_; }

protected:
    void OnUpdate() override;

private:
    int reinitCount_ = 0;
    bool forceCalculateBounds_ = false;
    bool needReinit_ = false;
};

}  // namespace tarnvale
