/*
 * Wiggles a chest picture by a repeating routine that rests, enables the tween for a while and
 * turns it off again. Init sets the state and sprite, and UpdateAnimation starts or stops the loop
 * to match. Disabling ends the loop but keeps isPlaying_, so enabling can start it again. Each
 * stop raises generation_, by which an outdated routine knows to end.
 */
#include "screens/shop/ChestButtonController.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(ChestButtonController::Settings, tweener, animDelay, animDuration, activeSpriteName,
                     inactiveSpriteName)
TARNVALE_REGISTER_COMPONENT(ChestButtonController);

void ChestButtonController::OnCreate() {
    uiSprite_ = GetComponent<ui::Sprite>();
    uiButton_ = GetComponent<ui::Button>();
    if (ui::Button* button = uiButton_.Get()) Listen(button->OnClick(), [this] { (void)OnClick.Raise(); });
}

void ChestButtonController::OnEnable() { UpdateAnimation(); }

void ChestButtonController::OnDisable() {
    // The engine stops the routines of an inactive object; the flag follows.
    loopRunning_ = false;
    ++generation_;
}

void ChestButtonController::Init(bool isActive) {
    isPlaying_ = isActive;
    if (ui::Sprite* sprite = uiSprite_.Get())
        sprite->SetSpriteName(isActive ? settings_.activeSpriteName : settings_.inactiveSpriteName);
    UpdateAnimation();
}

void ChestButtonController::UpdateAnimation() {
    // On an inactive object only isPlaying_ is remembered; OnEnable comes back here and starts the
    // loop.
    if (isPlaying_ && GetGameObject().ActiveInHierarchy() && IsActiveAndEnabled()) {
        // One loop per picture: a running one gives way to the new one.
        StopLoop();
        loopRunning_ = true;
        // Has to follow StopLoop, which raises generation_: a routine given the earlier number
        // would end at once.
        StartRoutine(Wiggle(generation_));
        return;
    }
    StopLoop();
}

// Leaves isPlaying_ as it is, so the next UpdateAnimation can resume the wiggle.
void ChestButtonController::Hide() { StopLoop(); }

void ChestButtonController::StopLoop() {
    if (ui::Tween* tween = settings_.tweener.Get()) tween->SetEnabled(false);
    StopAllRoutines();
    loopRunning_ = false;
    ++generation_;
}

bool ChestButtonController::ColliderEnabled() const {
    const ui::Sprite* sprite = uiSprite_.Get();
    return sprite != nullptr && sprite->HasCollider();
}

void ChestButtonController::SetColliderEnabled(bool enabled) {
    if (ui::Sprite* sprite = uiSprite_.Get()) sprite->SetColliderEnabled(enabled);
}

engine::Routine ChestButtonController::Wiggle(int generation) {
    // Real time, so the rhythm holds at any game speed.
    while (isPlaying_ && generation == generation_) {
        if (ui::Tween* tween = settings_.tweener.Get()) tween->SetEnabled(false);
        // With a delay of 2 and a duration of 1, each round lasts 3 seconds and starts with the
        // rest.
        co_await engine::WaitRealSeconds{settings_.animDelay};
        // The loop may have been replaced during the wait, and enabling the tween now would
        // disturb its successor's rest.
        if (generation != generation_) co_return;
        if (ui::Tween* tween = settings_.tweener.Get()) tween->SetEnabled(true);
        co_await engine::WaitRealSeconds{settings_.animDuration};
    }
    // An outdated loop must not clear the flag that now belongs to its successor.
    if (generation == generation_) loopRunning_ = false;
}

}  // namespace tarnvale
