/*
 * Runs the life of a dialog window: Init fills the page and stores the callbacks, Show fades it
 * in, ShowDone opens OK, Hide fades it out and HideDone cleans up and reports back. The OK
 * button's collider doubles as the enabled state, so there is no separate flag to keep in step.
 * Both fades share one alpha tween, whose finish handler decides which done step follows. The hide
 * callback is how DialogWindowManager learns that it may move on.
 */
#include "levels/DialogWindow.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "profile/UILabelLocalization.h"

namespace tarnvale {

namespace {
// The types from_json accepts; one left out here is reported as a data error even if ToString
// knows its name.
constexpr std::array<DialogWindowType, 6> kDialogWindowTypes{
    DialogWindowType::TutorialDialog,   DialogWindowType::ShopDialog,       DialogWindowType::ScenarioDialog,
    DialogWindowType::DailyQuestDialog, DialogWindowType::WavePassedDialog, DialogWindowType::ShopNotEnoughRune};
}  // namespace

void to_json(nlohmann::json& j, const DialogWindowType& type) { j = ToString(type); }

void from_json(const nlohmann::json& j, DialogWindowType& type) {
    if (j.is_string()) {
        for (const DialogWindowType known : kDialogWindowTypes) {
            if (ToString(known) == j.get_ref<const std::string&>()) {
                type = known;
                return;
            }
        }
    }
    engine::ReportDataError("a dialog window names no window type: " + j.dump());
}

TARNVALE_UI_SETTINGS(DialogWindow::Settings, windowType, inputLimit, title, message, icon, okButton, okButtonTitle)

bool DialogWindow::IsShow() const {
    return GetGameObject().ActiveInHierarchy() && ui::AlphaTween::ValueOn(GetGameObject(), 0) > 0;
}

bool DialogWindow::IsOkEnabled() const {
    const ui::Button* button = settings_.okButton.Get();
    if (button == nullptr) return false;
    const auto* widget = button->GetComponent<ui::Widget>();
    return widget != nullptr && widget->HasCollider();
}

void DialogWindow::SetOkEnabled(bool enabled) {
    if (ui::Button* button = settings_.okButton.Get()) {
        if (auto* widget = button->GetComponent<ui::Widget>()) widget->SetColliderEnabled(enabled);
    }
}

void DialogWindow::SetInputLimit(bool enabled) {
    if (ui::Widget* limit = settings_.inputLimit.Get()) limit->SetColliderEnabled(enabled);
}

void DialogWindow::SetOkAction(Action onOk) {
    SetOkEnabled(false);
    ui::Button* button = settings_.okButton.Get();
    if (button == nullptr) return;
    // The old listener goes before the new one is added, so a reused window does not run the
    // previous request's action.
    Drop(okClick_);
    button->OnClick().Clear();
    okClick_ = Listen(button->OnClick(), [this, onOk = std::move(onOk)] {
        // A tap that reaches the button before its hit area is on (a script's,
        // a test's) is ignored as the screen would ignore it.
        if (IsOkEnabled()) onOk();
    });
}

void DialogWindow::ShowPlainPage(const DialogSample& page, bool withIcon) {
    if (ui::Label* label = settings_.title.Get()) label->SetText(page.title);
    if (ui::Label* label = settings_.message.Get()) label->SetText(page.description);
    if (withIcon) {
        if (ui::Sprite* sprite = settings_.icon.Get()) sprite->SetSpriteName(page.iconName);
    }
}

void DialogWindow::InitOnePage(DialogInfo info, Action hideCallback, bool withIcon) {
    ShowPlainPage(info.sample, withIcon);
    SetOkAction([this, ok = std::move(info.okCallback)] {
        // The callback runs while this window is still the manager's current one, so a dialog it
        // requests is queued behind this one. If it hides the window itself, as
        // DialogScenarioManager::Resume can, the Hide below merely restarts the fade.
        if (ok) ok();
        Hide();
    });
    SetHideCallback(std::move(hideCallback));
}

void DialogWindow::Show(float delay) {
    GetGameObject().SetActive(true);
    // Hidden until the fade begins, wherever the alpha stood.
    if (auto* panel = GetComponent<ui::Panel>()) {
        panel->SetAlpha(0);
    } else if (auto* widget = GetComponent<ui::Widget>()) {
        widget->SetAlpha(0);
    }
    // Takes effect before the delay has passed, so touches cannot reach the level while the window
    // is still invisible.
    SetInputLimit(true);
    Fade(1, delay, &DialogWindow::ShowDone);
}

void DialogWindow::Hide() {
    // Closed before the fade, so a second tap during it cannot run the OK action again.
    SetOkEnabled(false);
    Fade(0, 0, &DialogWindow::HideDone);
}

void DialogWindow::ShowDone() { SetOkEnabled(true); }

void DialogWindow::HideDone() {
    GetGameObject().SetActive(false);
    if (ui::Button* button = settings_.okButton.Get()) button->OnClick().Clear();
    Drop(okClick_);
    SetInputLimit(false);
    if (hideCallback_) {
        // Called last and from a copy: with no pause between windows it can reach TryShow, which
        // may Init and Show this same window, replacing hideCallback_ while it runs. Cleanup done
        // after the call would undo that new showing.
        const Action callback = hideCallback_;
        callback();
    }
}

void DialogWindow::Fade(float to, float delay, void (DialogWindow::*done)()) {
    // One alpha tween per window: a new fade takes over, and only its own
    // done step runs.
    ui::AlphaTween& tween = ui::AlphaTween::Start(GetGameObject(), kFadeSeconds, to, delay);
    // Hiding halfway through a fade-in must drop ShowDone, or OK would open again on a window that
    // is leaving.
    tween.OnFinished().Clear();
    // A call through a pointer to a virtual method still reaches the override, so derived windows
    // can extend ShowDone and HideDone.
    tween.OnFinished().Add(*this, [this, done] { (this->*done)(); });
}

}  // namespace tarnvale
