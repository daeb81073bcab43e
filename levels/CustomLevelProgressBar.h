#pragma once

#include <vector>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/SettingsJson.h"
#include "platform/ui/Sprite.h"

namespace tarnvale {

// A progress bar cut into equal parts by separator marks; completed parts
// are covered by a sprite of their own.
class CustomLevelProgressBar final : public CachedComponent {
public:
    // The bar's full width in interface pixels.
    static constexpr float kFullWidth = 268.0f;

    struct Settings {
        engine::Ref<ui::ProgressBar> slider;
        engine::TemplateRef separatorTemplate;
        engine::Ref<ui::Sprite> completeWaveIndifierSprt;
        engine::Ref<engine::Transform> beginingPivot;
        engine::Ref<engine::Transform> endPivot;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // A part count below 1 is logged and changes nothing.
    void Init(int parts);
    void UpdateValue(int fullParts, float currentProgress);

    float ProgressPerPart() const { return progressPerPart_; }
    const std::vector<engine::Ref<engine::GameObject>>& Segments() const { return segments_; }
    ui::ProgressBar* Slider() const { return settings_.slider.Get(); }

private:
    Settings settings_;
    std::vector<engine::Ref<engine::GameObject>> segments_;
    float progressPerPart_ = 1.0f;
};

TARNVALE_UI_DECLARE_SETTINGS(CustomLevelProgressBar::Settings);

}  // namespace tarnvale
