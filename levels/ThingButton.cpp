/*
 * Drives one button's click, icon fade, blink and cooldown display. OnStart routes the click to
 * OnClickButton, which is raised only while the button is unlocked. LockButton starts a timer
 * whose remaining-time event updates the progress display and whose time-out event calls
 * UnlockButton, which drops both listeners and stops the timer. Show and Hide leave the progress
 * alone while isLocked_ is set, so refreshing the button does not wipe a running countdown.
 */
#include "levels/ThingButton.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/ui/ProgressControl.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(ThingButton::Settings, button, iconSpr, amountLbl, counterObj, progress)
TARNVALE_REGISTER_COMPONENT(ThingButton);

void ThingButton::OnStart() {
    if (ui::Button* body = Button()) {
        // The button's one step: ours.
        body->OnClick().Clear();
        Listen(body->OnClick(), [this] { Clicked(); });
    }
}

void ThingButton::Clicked() {
    if (isLocked_) return;
    ActionExtension::SafeInvoke(OnClickButton);
}

void ThingButton::FadeIcon(float alpha) {
    if (ui::Sprite* icon = Icon()) ui::AlphaTween::Start(icon->GetGameObject(), kFadeSeconds, alpha);
}

void ThingButton::HideProgressUnlessLocked() {
    if (isLocked_) return;
    if (ProgressControl* progress = Progress()) progress->HideProgress();
}

void ThingButton::Show() {
    // Ends a blink before the fade, as this sets the alpha to 1 at once and clears isBlinking_.
    SwitchBlink(false);
    FadeIcon(1);
    if (engine::GameObject* counter = CounterObj()) counter->SetActive(true);
    HideProgressUnlessLocked();
}

void ThingButton::Hide() {
    FadeIcon(0);
    if (engine::GameObject* counter = CounterObj()) counter->SetActive(false);
    HideProgressUnlessLocked();
}

void ThingButton::SwitchBlink(bool isOn) {
    isBlinking_ = isOn;
    ui::Sprite* icon = Icon();
    if (icon == nullptr) return;
    if (isOn) {
        ui::AlphaTween& tween = ui::AlphaTween::Start(icon->GetGameObject(), kBlinkSeconds, kBlinkAlpha);
        tween.SetFrom(1);
        tween.SetStyle(ui::Tween::Style::PingPong);
        tweener_ = &tween;
        return;
    }
    if (ui::AlphaTween* tween = Tweener()) tween->Stop();
    // The stop can come in mid-swing, with the icon partly faded, so full alpha is set outright.
    icon->SetAlpha(1);
}

void ThingButton::LockButton(float time) {
    Timer* timer = GetTimer();
    if (timer == nullptr) {
        TimerManager* timers = TimerManager::Instance();
        if (timers == nullptr) return;
        timer = &timers->GetTimer(GetGameObject(), false);
        timer_ = timer;
    }
    // With time 0 and an earlier delay of 5, the lock goes ahead and StartTimer() without an
    // argument reuses the 5. Written as !(time > 0), the test also treats NaN as no time.
    if (!(time > 0) && !(timer->TimeOutDelay() > 0)) {
        // Nothing left to count down from: a lock here would never end.
        UnlockButton();
        return;
    }
    isLocked_ = true;
    if (time > 0) {
        timer->StartTimer(time);
    } else {
        timer->StartTimer();
    }
    // A second lock during a running one restarts the timer but keeps the existing listeners;
    // listening again would handle each tick twice.
    if (!IsListening(timeOutHandle_)) timeOutHandle_ = Listen(timer->OnTimeOutTick, [this](Timer&) { UnlockButton(); });
    if (!IsListening(remainingHandle_)) {
        remainingHandle_ = Listen(timer->OnTimeOutTickRemainingTime, [this](float left) { UpdateRemainingTime(left); });
    }
    if (ProgressControl* progress = Progress()) progress->ShowProgress(0);
}

void ThingButton::UpdateRemainingTime(float value) {
    if (ProgressControl* progress = Progress()) progress->UpdateTimer(ProgressControl::CountdownSeconds(value));
}

void ThingButton::UnlockButton() {
    isLocked_ = false;
    if (Timer* timer = GetTimer()) {
        // Dropped before the stop, so that an event raised while stopping cannot come back here.
        Drop(timeOutHandle_);
        Drop(remainingHandle_);
        timer->StopTimer();
    }
    if (ProgressControl* progress = Progress()) progress->HideProgress();
}

}  // namespace tarnvale
