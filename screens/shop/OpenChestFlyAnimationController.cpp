/*
 * Plays chest opening effects: two controllers run a named clip on their object's animation
 * controller, and a view runs a set of interface tweens. Only the flying chest reports back,
 * through a routine that waits for most of the clip and then raises OnAnimationEnded. The
 * controllers activate their object before playing, and that active state also serves as the
 * effect's on and off switch.
 */
#include "screens/shop/OpenChestFlyAnimationController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/AnimationController.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Tween.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(OpenChestFlyAnimationController::Settings, clip)
TARNVALE_UI_SETTINGS(ChestOpenEffectController::Settings, clip)
TARNVALE_REGISTER_COMPONENT(OpenChestFlyAnimationController);
TARNVALE_UI_SETTINGS(ChestOpenEffectView::Settings, allTweenerComponents)
TARNVALE_REGISTER_COMPONENT(ChestOpenEffectController);
TARNVALE_REGISTER_COMPONENT(ChestOpenEffectView);
TARNVALE_REGISTER_COMPONENT(ChestAnimation);

// Stays empty when the object has no animation controller; PlayAnimation then skips the clip
// without logging and still reports an end.
void OpenChestFlyAnimationController::OnCreate() { animator_ = GetComponent<engine::AnimationController>(); }

void OpenChestFlyAnimationController::PlayAnimation() {
    GetGameObject().SetActive(true);
    float length = 0;
    if (engine::AnimationController* animator = animator_.Get()) {
        if (animator->PlayState(settings_.clip)) {
            length = animator->CurrentStateInfo().length;
        } else {
            Console::Error("OpenChestFlyAnimationController", "PlayAnimation()", "no clip",
                           engine::AsciiText::Printable(settings_.clip));
        }
    }
    // Without a clip the opening still ends, on the next frame.
    StopAllRoutines();
    // A clip of 2.0 s waits 1.5 s. A clip of 0.4 s gives -0.1, raised to 0, which WaitForEnd turns
    // into a one-frame wait. Earlier routines are stopped first, so a replay reports one end and
    // not two.
    StartRoutine(WaitForEnd(std::max(0.0f, length - kEndLead)));
}

void OpenChestFlyAnimationController::StopAnimation() {
    StopAllRoutines();
    GetGameObject().SetActive(false);
}

engine::Routine OpenChestFlyAnimationController::WaitForEnd(float seconds) {
    if (seconds > 0) {
        co_await engine::WaitRealSeconds{seconds};
    } else {
        // Even with nothing to wait for, the routine yields once, so listeners hear the end after
        // PlayAnimation has returned.
        co_await engine::NextFrame{};
    }
    (void)OnAnimationEnded.Raise(*this);
}

void ChestOpenEffectController::OnCreate() { animator_ = GetComponent<engine::AnimationController>(); }

void ChestOpenEffectController::PlayEffect() {
    GetGameObject().SetActive(true);
    if (engine::AnimationController* animator = animator_.Get()) {
        if (!animator->PlayState(settings_.clip))
            Console::Error("ChestOpenEffectController", "PlayEffect()", "no clip",
                           engine::AsciiText::Printable(settings_.clip));
    }
}

bool ChestOpenEffectController::EffectEnabled() const { return GetGameObject().ActiveSelf(); }

void ChestOpenEffectController::SetEffectEnabled(bool enabled) { GetGameObject().SetActive(enabled); }

void ChestOpenEffectView::ResetToBeginning() {
    for (const engine::Ref<ui::Tween>& tween : settings_.allTweenerComponents) {
        if (ui::Tween* t = tween.Get()) t->ResetToBeginning();
    }
}

void ChestOpenEffectView::PlayEffect() {
    // Every tween goes back to its start before any of them plays, so a second burst runs in full.
    ResetToBeginning();
    for (const engine::Ref<ui::Tween>& tween : settings_.allTweenerComponents) {
        if (ui::Tween* t = tween.Get()) t->PlayForward();
    }
}

}  // namespace tarnvale
