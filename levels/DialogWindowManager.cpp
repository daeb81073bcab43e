/*
 * Queues dialog requests and shows them one after another in windows taken from the scene. The
 * ShowDialog overloads narrow down to a DialogInfo pushed on the queue, and TryShow starts the
 * front request if no window is current. When that window has hidden, its callback enters
 * DialogHided, which goes to TimeOut at once or after a pause, and TimeOut frees the slot and
 * calls TryShow again. The current window reference is therefore the lock that keeps two dialogs
 * from overlapping.
 */
#include "levels/DialogWindowManager.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "levels/DialogScenarioManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DialogWindowManager::Settings, timeBetweenShow, templates)
TARNVALE_REGISTER_COMPONENT(DialogWindowManager);

namespace {
constexpr const char* kDialogWindowManagerClass = "DialogWindowManager";
}  // namespace

void DialogWindowManager::OnCreate() {
    // Windows start inactive; DialogWindow::Show activates the one it needs.
    for (const engine::Ref<DialogWindow>& window : settings_.templates) {
        if (DialogWindow* found = window.Get()) found->GetGameObject().SetActive(false);
    }
}

void DialogWindowManager::OnDestroy() {
    dialogRequests_.clear();
    // The event is static and outlives this manager, so listeners left on it would carry over to
    // the next one.
    OnCloseDialog.Clear();
}

void DialogWindowManager::ShowDialog(DialogWindowType type, const std::string& dialogID, Action okCallback,
                                     Action cancelCallback, std::optional<float> showDuration, float delayBeforShow) {
    const DialogScenarioManager* scenarios = DialogScenarioManager::Instance();
    const DialogPreset* preset = scenarios == nullptr ? nullptr : scenarios->GetDialogPreset(dialogID);
    const DialogSample* first = preset == nullptr ? nullptr : preset->Run();
    if (first == nullptr) {
        Console::Error(kDialogWindowManagerClass, "ShowDialog()", "no dialog preset with pages is named", dialogID,
                       "so nothing is shown");
        if (okCallback) okCallback();
        return;
    }
    ShowDialog(type, *first, std::move(okCallback), std::move(cancelCallback), showDuration, delayBeforShow);
}

void DialogWindowManager::ShowDialog(DialogWindowType type, const DialogSample& sample, Action okCallback,
                                     Action cancelCallback, std::optional<float> showDuration, float delayBeforShow) {
    ShowDialog(
        DialogInfo(type, sample, std::move(okCallback), std::move(cancelCallback), showDuration, delayBeforShow));
}

void DialogWindowManager::ShowDialog(DialogInfo info) {
    dialogRequests_.push_back(std::move(info));
    (void)TryShow();
}

DialogWindow* DialogWindowManager::WindowOf(DialogWindowType type) const {
    for (const engine::Ref<DialogWindow>& window : settings_.templates) {
        DialogWindow* found = window.Get();
        if (found != nullptr && found->Type() == type) return found;
    }
    return nullptr;
}

bool DialogWindowManager::TryShow() {
    while (!current_ && !dialogRequests_.empty()) {
        DialogInfo request = std::move(dialogRequests_.front());
        // Removed before any callback runs, since a callback may call ShowDialog and re-enter
        // TryShow, which must not meet this request again.
        dialogRequests_.pop_front();
        DialogWindow* window = WindowOf(request.type);
        if (window == nullptr) {
            Console::Error(kDialogWindowManagerClass, "TryShow()", "the level has no window for",
                           ToString(request.type), "so the request is dropped");
            // The caller waits on one of them: a start or scenario dialog's OK
            // is what starts or resumes the game.
            const Action answer = request.cancelCallback ? request.cancelCallback : request.okCallback;
            if (answer) answer();
            // The answer may itself have shown a window; the loop condition checks for that before
            // taking another request.
            continue;
        }
        // Set before Init and Show, so a request made during either waits in the queue.
        current_ = window;
        Console::Log(kDialogWindowManagerClass, "TryShow()", "shows a", ToString(request.type), "window");
        // Read now because the request is moved into Init before Show needs the delay.
        const float delay = request.delayBeforShow;
        // A weak handle instead of a bare this: a window that finishes hiding after the manager is
        // gone then does nothing.
        const engine::Ref<DialogWindowManager> self(this);
        window->Init(std::move(request), [self] {
            if (DialogWindowManager* manager = self.Get()) manager->DialogHided();
        });
        window->Show(delay);
        return true;
    }
    return false;
}

void DialogWindowManager::HideCurrent() {
    DialogWindow* window = current_.Get();
    if (window != nullptr && window->IsShow()) window->Hide();
}

void DialogWindowManager::DialogHided() {
    // Raised while the slot is still taken, so a dialog requested by a listener joins the end of
    // the queue. With a pause of 0.5, the next window starts half a second after this point.
    ActionExtension::SafeInvoke(OnCloseDialog);
    if (settings_.timeBetweenShow > 0) {
        StartRoutine(WaitBetweenShow(settings_.timeBetweenShow));
        return;
    }
    TimeOut();
}

void DialogWindowManager::TimeOut() {
    // Must come before TryShow, whose loop does not run while a window is current.
    current_.Reset();
    (void)TryShow();
}

engine::Routine DialogWindowManager::WaitBetweenShow(float seconds) {
    co_await engine::WaitSeconds{seconds};
    TimeOut();
}

}  // namespace tarnvale
