/*
 * Holds the settings and rest positions that the per-frame press check works from; Configure has
 * to come before OnStart, which extends the configured list and measures it.
 */
#pragma once

#include <vector>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"

namespace tarnvale {

// Lowers a button's label (and any listed elements) while the button is held.
class LabelClickEffect final : public CachedComponent {
public:
    struct Settings {
        // Added to local y, so a negative value lowers the elements.
        float yOffset = -1;
        std::vector<engine::Ref<engine::Transform>> clickElements;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    const std::vector<engine::Vector3>& StaticPositions() const { return staticPositions_; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Settings settings_;
    // One entry per clickElements item, in the same order, filled by OnStart.
    std::vector<engine::Vector3> staticPositions_;
    engine::Ref<ui::Button> cachedBtn_;
};

}  // namespace tarnvale
