/*
 * Fades a sprite and a timer label in and out and turns the sprite while isOn_ is set.
 * ShowProgress sets that flag, OnLateUpdate applies one fixed step per frame, and HideProgress
 * clears it.
 */
#include "foundation/ui/ProgressControl.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(ProgressControl::Settings, anglePerFrame, progressSprite, timerLbl)
TARNVALE_REGISTER_COMPONENT(ProgressControl);

void ProgressControl::Configure(const Settings& settings) {
    anglePerFrame_ = settings.anglePerFrame;
    progressSprite_ = settings.progressSprite;
    timerLbl_ = settings.timerLbl;
}

void ProgressControl::ShowProgress(float anglePerSecond) {
    // At 90 per second and a frame of 0.02 s the step becomes 1.8, and it stays so even if later
    // frames take longer. Zero or a negative speed keeps the previous step.
    if (anglePerSecond > 0) anglePerFrame_ = engine::Time::DeltaTime() * anglePerSecond;
    if (engine::Transform* sprite = progressSprite_.Get()) {
        ui::AlphaTween::Start(sprite->GetGameObject(), kFadeSeconds, 1);
    }
    isOn_ = true;
}

void ProgressControl::HideProgress() {
    HideTimer();
    if (engine::Transform* sprite = progressSprite_.Get()) {
        ui::AlphaTween::Start(sprite->GetGameObject(), kFadeSeconds, 0);
    }
    // Turning stops at once, while the sprite is still fading out.
    isOn_ = false;
}

void ProgressControl::ShowTimer() {
    if (ui::Label* label = timerLbl_.Get()) ui::AlphaTween::Start(label->GetGameObject(), kFadeSeconds, 1);
}

void ProgressControl::HideTimer() {
    if (ui::Label* label = timerLbl_.Get()) ui::AlphaTween::Start(label->GetGameObject(), kFadeSeconds, 0);
}

void ProgressControl::UpdateTimer(int value) {
    ui::Label* label = timerLbl_.Get();
    if (!label) return;
    // The fade starts only from an alpha of exactly 0, so repeated calls do not restart it once
    // the label has begun to appear.
    if (label->Alpha() == 0) ShowTimer();
    label->SetText(value >= 1 ? std::to_string(value) : std::string());
}

void ProgressControl::OnLateUpdate() {
    if (!isOn_) return;
    engine::Transform* sprite = progressSprite_.Get();
    if (!sprite) return;
    // About its own back axis.
    sprite->SetLocalRotation(sprite->LocalRotation() * engine::AngleAxis(anglePerFrame_, {0, 0, -1}));
}

}  // namespace tarnvale
