/*
 * Sets a bar's fill from a value and a maximum and places divider marks on the line between two
 * pivots. UpdateValue refreshes the fill on each call and has UpdateSegments replace the marks
 * when the maximum differs from the last one.
 */
#include "foundation/ui/SegmentedProgressBar.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/ui/TemplateCopy.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(SegmentedProgressBar::Settings, progress, beginingBarPivot, endBarPivot, referenceValue,
                     segmentTemplate)
TARNVALE_REGISTER_COMPONENT(SegmentedProgressBar);

void SegmentedProgressBar::Configure(const Settings& settings) {
    progress_ = settings.progress;
    beginingBarPivot_ = settings.beginingBarPivot;
    endBarPivot_ = settings.endBarPivot;
    referenceValue_ = settings.referenceValue;
    segmentTemplate_ = settings.segmentTemplate;
}

void SegmentedProgressBar::OnCreate() { MeasureDirection(); }

void SegmentedProgressBar::MeasureDirection() {
    const engine::Transform* begin = beginingBarPivot_.Get();
    const engine::Transform* end = endBarPivot_.Get();
    // If either pivot is missing, the direction keeps its earlier value, initially zero.
    if (begin && end) direction_ = end->Position() - begin->Position();
}

void SegmentedProgressBar::UpdateValue(int currentValue, int maxValue) {
    if (ui::ProgressBar* bar = progress_.Get()) {
        // Both operands are converted first, since integer division would turn 30 of 100 into 0
        // instead of 0.3.
        bar->SetValue(static_cast<float>(currentValue) / static_cast<float>(maxValue));
    }
    if (maxValue != lastMaxValue_) {
        UpdateSegments(maxValue);
        // Recorded even when UpdateSegments gave up, so a missing template is logged once per
        // change of maximum and not on every call.
        lastMaxValue_ = maxValue;
    }
}

void SegmentedProgressBar::UpdateSegments(int maxValue) {
    for (auto& segment : segments_) engine::Destroy(segment.Get());
    segments_.clear();
    // Measured again because the pivots may have moved since OnCreate.
    MeasureDirection();
    // A mark every referenceValue units: none without a positive step.
    if (referenceValue_ <= 0 || maxValue <= 0) return;
    const auto templ = segmentTemplate_.Load();
    const engine::Transform* begin = beginingBarPivot_.Get();
    if (!templ || !begin) {
        Console::Error("SegmentedProgressBar", "UpdateSegments()", "no mark template or bar start",
                       GetGameObject().Name());
        return;
    }
    const ui::ProgressBar* bar = progress_.Get();
    const ui::Widget* foreground = bar ? bar->Foreground() : nullptr;
    // The end itself gets no mark: a step of 100 gives marks at 100, 200 and 300 for a maximum of
    // 350, but only 100 and 200 for 300.
    for (int v = referenceValue_; v < maxValue; v += referenceValue_) {
        // The position is a fraction of the whole line, so 100 of 400 lies a quarter of the way
        // from the start pivot.
        const engine::Vector3 at =
            begin->Position() + direction_ * (static_cast<float>(v) / static_cast<float>(maxValue));
        engine::GameObject& mark = TemplateCopy::Under(*templ, CachedTransform(), at);
        mark.GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
        if (auto* widget = mark.GetComponent<ui::Widget>(); widget && foreground) {
            // One above the bar's foreground, so that the mark does not share its depth.
            widget->SetDepth(foreground->Depth() + 1);
        }
        segments_.emplace_back(&mark);
    }
}

}  // namespace tarnvale
