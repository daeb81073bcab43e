#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "levels/DialogInfo.h"
#include "levels/DialogWindow.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace tarnvale {

// Shows the level's dialog requests one at a time, first come first shown,
// each in the scene's window of its type, with an optional pause between
// two windows.
class DialogWindowManager final : public SingletonComponent<DialogWindowManager> {
public:
    using Action = DialogInfo::Action;

    struct Settings {
        // Seconds between one window's hiding and the next one's showing; 0 or less: none.
        float timeBetweenShow = 0;
        // At most one window is used per type: the first.
        std::vector<engine::Ref<DialogWindow>> templates;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // Raised each time a window has finished hiding.
    static inline engine::StaticEvent<void()> OnCloseDialog;

    // The first page of the preset `dialogID`. Without such a preset there is
    // nothing to show: logged, and the OK callback runs at once (it is what
    // resumes or starts the game).
    void ShowDialog(DialogWindowType type, const std::string& dialogID, Action okCallback,
                    Action cancelCallback = nullptr, std::optional<float> showDuration = std::nullopt,
                    float delayBeforShow = 0);
    void ShowDialog(DialogWindowType type, const DialogSample& sample, Action okCallback,
                    Action cancelCallback = nullptr, std::optional<float> showDuration = std::nullopt,
                    float delayBeforShow = 0);
    void ShowDialog(DialogInfo info);

    // Shows the head of the queue when no window is up. A request whose type
    // has no window is dropped (logged) so the ones behind it are not held
    // up; its cancel callback runs, or else its OK callback.
    bool TryShow();
    // Hides the window up, when there is one and it is visible.
    void HideCurrent();
    // A window is in use, the pause after it included.
    bool IsShow() const { return current_.IsSet(); }
    DialogWindow* Current() const { return current_.Get(); }
    int QueuedCount() const { return static_cast<int>(dialogRequests_.size()); }
    const std::deque<DialogInfo>& Requests() const { return dialogRequests_; }

    void DialogHided();
    void TimeOut();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    DialogWindow* WindowOf(DialogWindowType type) const;
    engine::Routine WaitBetweenShow(float seconds);

    Settings settings_;
    std::deque<DialogInfo> dialogRequests_;
    engine::Ref<DialogWindow> current_;
};

}  // namespace tarnvale
