#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class ProgressControl;
class Timer;

namespace ui {
class AlphaTween;
class Button;
class Label;
class Sprite;
}  // namespace ui

// One consumable button of the HUD: a stack's icon and count, a cooldown
// display counting down while the thing's id is locked, and a slow blink of
// the icon when the hero needs healing.
class ThingButton final : public CachedComponent {
public:
    static constexpr float kFadeSeconds = 0.1f;
    static constexpr float kBlinkSeconds = 1.0f;
    static constexpr float kBlinkAlpha = 0.5f;

    struct Settings {
        engine::Ref<ui::Button> button;
        engine::Ref<ui::Sprite> iconSpr;
        engine::Ref<ui::Label> amountLbl;
        engine::Ref<engine::GameObject> counterObj;
        engine::Ref<ProgressControl> progress;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // A click while the button is not locked.
    engine::Event<void()> OnClickButton;

    void Show();
    void Hide();
    void SwitchBlink(bool isOn);
    // Time-outs of 0 or less keep the timer's previous one.
    void LockButton(float time);
    void UnlockButton();
    void UpdateRemainingTime(float value);

    ui::Button* Button() const { return settings_.button.Get(); }
    ui::Sprite* Icon() const { return settings_.iconSpr.Get(); }
    ui::Label* Amount() const { return settings_.amountLbl.Get(); }
    engine::GameObject* CounterObj() const { return settings_.counterObj.Get(); }
    ProgressControl* Progress() const { return settings_.progress.Get(); }
    Timer* GetTimer() const { return timer_.Get(); }
    ui::AlphaTween* Tweener() const { return tweener_.Get(); }
    bool IsLocked() const { return isLocked_; }
    bool IsBlinking() const { return isBlinking_; }

protected:
    void OnStart() override;

private:
    void Clicked();
    void FadeIcon(float alpha);
    void HideProgressUnlessLocked();

    Settings settings_;
    engine::Ref<Timer> timer_;
    engine::Ref<ui::AlphaTween> tweener_;
    engine::ListenHandle timeOutHandle_;
    engine::ListenHandle remainingHandle_;
    bool isLocked_ = false;
    bool isBlinking_ = false;
};

TARNVALE_UI_DECLARE_SETTINGS(ThingButton::Settings);

}  // namespace tarnvale
