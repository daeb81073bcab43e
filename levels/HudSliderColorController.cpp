/*
 * Blinks the coloured part of a progress bar while its value is low. OnCreate finds the bar and
 * the sprite, records the sprite's colour and listens for changes. ValueChanged decides whether to
 * blink, and OnUpdate does the painting while the flag is set. The recorded colour is both the
 * start of the blink and what is put back afterwards.
 */
#include "levels/HudSliderColorController.h"

#include <algorithm>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(HudSliderColorController::Settings, minValueColor, middlePersentForBlinking, minPersentForBlinking,
                     minBlinkRateInSeconds, middleBlinkRateInSeconds)
TARNVALE_REGISTER_COMPONENT(HudSliderColorController);

void HudSliderColorController::OnCreate() {
    slider_ = GetComponent<ui::ProgressBar>();
    // The coloured part is a child of the bar, not the bar's own background.
    for (engine::Transform* child : GetTransform().Children()) {
        // The first child that yields a sprite wins, so the order of the children matters.
        if (ui::Sprite* found = child->GetGameObject().GetComponentInChildren<ui::Sprite>(true)) {
            sprite_ = found;
            break;
        }
    }
    ui::ProgressBar* slider = slider_.Get();
    if (slider == nullptr || !sprite_) {
        Console::Error("HudSliderColorController", "OnCreate()", GetGameObject().Name(),
                       "needs a bar on its object and a sprite among its children");
        // No listener is added on this path, so the blink flag stays false and OnUpdate does
        // nothing.
        return;
    }
    originalColor_ = sprite_.Get()->Color();
    Listen(slider->OnChange(), [this](float value) { ValueChanged(value); });
}

void HudSliderColorController::ValueChanged(float value) {
    // The limit itself blinks. Above it the colour is restored here, since OnUpdate stops painting
    // and would leave the last tint.
    isBlink_ = value <= settings_.middlePersentForBlinking;
    if (isBlink_) return;
    if (ui::Sprite* sprite = sprite_.Get()) sprite->SetColor(originalColor_);
}

void HudSliderColorController::OnUpdate() {
    if (!isBlink_) return;
    ui::Sprite* sprite = sprite_.Get();
    const ui::ProgressBar* slider = slider_.Get();
    if (sprite == nullptr || slider == nullptr) return;
    const float length = slider->Value() > settings_.minPersentForBlinking ? settings_.middleBlinkRateInSeconds
                                                                           : settings_.minBlinkRateInSeconds;
    if (length <= 0) return;
    // The length sets both the pace and the depth. At 0.3 the factor runs from 0 to 0.3 and back
    // in 0.6 seconds, under a third of the way to the warning colour. At 2 the clamp holds the
    // full tint for half of the cycle.
    const float factor = std::clamp(engine::PingPong(engine::Time::TimeSinceStart(), length), 0.0f, 1.0f);
    sprite->SetColor(engine::LerpClamped(originalColor_, ui::ToColor(settings_.minValueColor), factor));
}

}  // namespace tarnvale
