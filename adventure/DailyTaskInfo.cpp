/*
 * Fills a small quest view and pops it in and out. Init binds a quest, and ShowTask and HideTask
 * then play the button's tween forwards and backwards. Hiding also lets go of the quest, so Init
 * is needed before the view is shown for another one.
 */
#include "adventure/DailyTaskInfo.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/TransformTween.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyTaskInfo::Settings, rootBtn, icon, indicator)
TARNVALE_REGISTER_COMPONENT(DailyTaskInfo);

// Null when there is no button or it carries no TransformTween; the callers then only change their
// state.
ui::Tween* DailyTaskInfo::PopTween() const {
    const ui::Button* button = settings_.rootBtn.Get();
    return button != nullptr ? button->GetGameObject().GetComponent<ui::TransformTween>() : nullptr;
}

void DailyTaskInfo::Init(DailyQuest& quest) {
    // Init may run again for another quest; without the drop one click would raise OnClick twice.
    Drop(click_);
    if (ui::Button* button = settings_.rootBtn.Get()) {
        click_ = Listen(button->OnClick(), [this] { ActionExtension::SafeInvoke(OnClick, *this); });
    }
    currentQuest_ = engine::Ref<DailyQuest>(&quest);
    if (ui::Sprite* icon = settings_.icon.Get()) icon->SetSpriteName(quest.IconName());
    DailyTaskProgress* indicator = settings_.indicator.Get();
    if (indicator == nullptr) return;
    if (quest.IsDone()) {
        indicator->ShowSuccesImmediate();
        indicator->BlinkingSelector();
    } else {
        indicator->UpdateProgress(quest.Progress());
        indicator->ShowProgressImmediate();
        indicator->HideSelector(true);
    }
}

void DailyTaskInfo::ShowTask(float delay) {
    // A second call while shown must not restart the pop or change its delay.
    if (isShow_) return;
    if (ui::Tween* tween = PopTween()) {
        tween->SetDelay(delay);
        tween->SetDuration(kPopSeconds);
        tween->PlayForward();
    }
    isShow_ = true;
}

void DailyTaskInfo::HideTask() {
    // Cleared before the tween ends, so IsMyQuest is already false while the view is still
    // shrinking.
    currentQuest_ = engine::Ref<DailyQuest>();
    if (ui::Tween* tween = PopTween()) {
        tween->SetDelay(0.0f);
        tween->SetDuration(kPopSeconds);
        tween->PlayReverse();
    }
    isShow_ = false;
}

void DailyTaskInfo::HideTaskImmediate() {
    currentQuest_ = engine::Ref<DailyQuest>();
    if (DailyTaskProgress* indicator = settings_.indicator.Get()) indicator->HideSelector(true);
    // At its start at once: the view is gone without a frame of its pop.
    if (ui::Tween* tween = PopTween()) {
        // Stopped first, or a pop still running would move the view away from its start again.
        tween->Stop();
        tween->Sample(0.0f);
    }
    isShow_ = false;
}

}  // namespace tarnvale
