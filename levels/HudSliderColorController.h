/*
 * The bar's change event sets a flag, and the frame update reads it to tint a child sprite. The
 * sprite's first colour is kept so that it can be put back.
 */
#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/SettingsJson.h"
#include "platform/ui/Sprite.h"

namespace tarnvale {

// Makes a HUD bar blink toward a warning colour while it runs low, faster
// and shallower when it is very low.
class HudSliderColorController final : public engine::Component {
public:
    struct Settings {
        std::array<float, 4> minValueColor{1, 0, 0, 1};
        // Blinking starts at or below this bar value.
        float middlePersentForBlinking = 0.4f;
        // At or below this value minBlinkRateInSeconds applies. If it is not less than
        // middlePersentForBlinking, the middle rate is never used.
        float minPersentForBlinking = 0.2f;
        // Seconds from one end of the swing to the other; below 1 it also limits how far the
        // colour goes.
        float minBlinkRateInSeconds = 0.3f;
        float middleBlinkRateInSeconds = 1.0f;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    bool IsBlink() const { return isBlink_; }
    const engine::Color& OriginalColor() const { return originalColor_; }
    ui::Sprite* ColoredSprite() const { return sprite_.Get(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ValueChanged(float value);

    Settings settings_;
    engine::Ref<ui::ProgressBar> slider_;
    engine::Ref<ui::Sprite> sprite_;
    // White until OnCreate reads the sprite's own colour.
    engine::Color originalColor_{1, 1, 1, 1};
    bool isBlink_ = false;
};

TARNVALE_UI_DECLARE_SETTINGS(HudSliderColorController::Settings);

}  // namespace tarnvale
