/*
 * Declares a bar component that keeps its divider marks as Refs, together with the maximum they
 * were built for, so that value changes alone leave the marks in place.
 */
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

// A progress bar with a divider mark every referenceValue units (every 100
// hit points, say), rebuilt only when the maximum changes.
class SegmentedProgressBar final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<ui::ProgressBar> progress;
        engine::Ref<engine::Transform> beginingBarPivot;
        engine::Ref<engine::Transform> endBarPivot;
        int referenceValue = 100;
        engine::TemplateRef segmentTemplate;
    };
    void Configure(const Settings& settings);

    void UpdateValue(int currentValue, int maxValue);
    // Called directly, this rebuilds the marks even for an unchanged maximum and leaves
    // lastMaxValue_ as it was.
    void UpdateSegments(int maxValue);

    const std::vector<engine::Ref<engine::GameObject>>& Segments() const { return segments_; }
    // The full vector from start pivot to end pivot, not normalised, so scaling it by a fraction
    // gives an offset along the bar.
    engine::Vector3 Direction() const { return direction_; }

protected:
    void OnCreate() override;

private:
    void MeasureDirection();

    std::vector<engine::Ref<engine::GameObject>> segments_;
    engine::Ref<ui::ProgressBar> progress_;
    engine::Ref<engine::Transform> beginingBarPivot_;
    engine::Ref<engine::Transform> endBarPivot_;
    engine::TemplateRef segmentTemplate_;
    engine::Vector3 direction_{0, 0, 0};
    int referenceValue_ = 100;
    // Starts at 0, so the first positive maximum builds the marks.
    int lastMaxValue_ = 0;
};

TARNVALE_UI_DECLARE_SETTINGS(SegmentedProgressBar::Settings);

}  // namespace tarnvale
