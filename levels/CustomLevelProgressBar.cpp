/*
 * Places separator marks between two pivots and turns finished parts plus a fraction into a slider
 * value and a sprite width. Init has to run before UpdateValue, because it sets the share of one
 * part that both results are scaled by; until then the whole bar counts as one part. The marks are
 * remembered so that the next Init can remove them.
 */
#include "levels/CustomLevelProgressBar.h"

#include <cmath>
#include <memory>

#include "foundation/tools/Console.h"
#include "foundation/ui/TemplateCopy.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(CustomLevelProgressBar::Settings, slider, separatorTemplate, completeWaveIndifierSprt,
                     beginingPivot, endPivot)
TARNVALE_REGISTER_COMPONENT(CustomLevelProgressBar);

void CustomLevelProgressBar::Init(int parts) {
    if (parts < 1) {
        Console::Error("CustomLevelProgressBar", "Init()", GetGameObject().Name(), "cannot have", parts, "parts");
        return;
    }
    // A bar cut again loses its old marks first.
    for (const engine::Ref<engine::GameObject>& segment : segments_) {
        if (engine::GameObject* mark = segment.Get()) engine::Destroy(mark);
    }
    segments_.clear();
    // Set before the checks below, so UpdateValue scales correctly even when a missing pivot or
    // template leaves the bar without marks.
    progressPerPart_ = 1.0f / static_cast<float>(parts);
    if (parts < 2) return;
    const engine::Transform* begin = settings_.beginingPivot.Get();
    const engine::Transform* end = settings_.endPivot.Get();
    ui::ProgressBar* slider = Slider();
    const std::shared_ptr<const engine::Template> separator = settings_.separatorTemplate.Load();
    if (begin == nullptr || end == nullptr || slider == nullptr || separator == nullptr) {
        Console::Error("CustomLevelProgressBar", "Init()", GetGameObject().Name(),
                       "needs both pivots, a slider and a separator template to cut", parts, "parts");
        return;
    }
    const engine::Vector3 span = end->Position() - begin->Position();
    const ui::Widget* foreground = slider->Foreground();
    // Only inner borders get a mark: with 4 parts, i runs from 1 to 3 and the marks stand at 0.25,
    // 0.5 and 0.75 of the span.
    for (int i = 1; i < parts; ++i) {
        const engine::Vector3 at = begin->Position() + span * (static_cast<float>(i) * progressPerPart_);
        engine::GameObject& mark = TemplateCopy::Under(*separator, slider->GetGameObject().GetTransform(), at);
        mark.GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
        // Without a widget or a foreground to compare with, the mark keeps the depth it was
        // created with.
        if (ui::Widget* widget = mark.GetComponent<ui::Widget>(); widget != nullptr && foreground != nullptr) {
            widget->SetDepth(foreground->Depth() + 1);
        }
        segments_.emplace_back(&mark);
    }
}

// The fraction is of one part, not of the bar. With 4 parts, 2 of them full and 0.5 of the next,
// the slider gets 0.5 + 0.125 = 0.625, while the sprite covers only the full ones: 0.5 * 268 = 134
// pixels.
void CustomLevelProgressBar::UpdateValue(int fullParts, float currentProgress) {
    if (ui::ProgressBar* slider = Slider()) {
        slider->SetValue(static_cast<float>(fullParts) * progressPerPart_ + progressPerPart_ * currentProgress);
    }
    ui::Sprite* complete = settings_.completeWaveIndifierSprt.Get();
    if (complete == nullptr) return;
    if (fullParts == 0) {
        complete->GetGameObject().SetActive(false);
        return;
    }
    complete->GetGameObject().SetActive(true);
    complete->SetWidth(static_cast<int>(std::lround(static_cast<float>(fullParts) * progressPerPart_ * kFullWidth)));
}

}  // namespace tarnvale
