#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "foundation/tools/FrameOrder.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

// The cool-down display of an ability or consumable button: a sprite that
// turns while the cool-down runs and a label counting the seconds down,
// each fading in and out.
class ProgressControl final : public CachedComponent {
public:
    struct Settings {
        float anglePerFrame = 1;
        engine::Ref<engine::Transform> progressSprite;
        engine::Ref<ui::Label> timerLbl;
    };
    void Configure(const Settings& settings);

    static constexpr float kFadeSeconds = 0.1f;

    bool IsOn() const { return isOn_; }
    float AnglePerFrame() const { return anglePerFrame_; }

    // The turn per frame is fixed now, from this frame's game time.
    void ShowProgress(float anglePerSecond);
    void HideProgress();
    void ShowTimer();
    void HideTimer();
    // Whole seconds; below 1 shows nothing.
    void UpdateTimer(int value);
    // What a countdown shows for the seconds left: rounded half up
    // (2.4 -> 2, 2.5 -> 3), by adding a half and cutting the fraction.
    static int CountdownSeconds(float remaining) { return static_cast<int>(remaining + 0.5f); }

    int ExecutionOrder() const override { return FrameOrder::kHud; }

protected:
    // Turns in the late pass, after the damage drain, so it shows the frame's final state.
    void OnLateUpdate() override;

private:
    engine::Ref<engine::Transform> progressSprite_;
    engine::Ref<ui::Label> timerLbl_;
    float anglePerFrame_ = 1;
    bool isOn_ = false;
};

TARNVALE_UI_DECLARE_SETTINGS(ProgressControl::Settings);

}  // namespace tarnvale
