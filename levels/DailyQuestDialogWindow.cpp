/*
 * Shows one page whose OK button runs the caller's action and then hides the window.
 */
#include "levels/DailyQuestDialogWindow.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(DailyQuestDialogWindow);

void DailyQuestDialogWindow::Init(DialogInfo info, Action hideCallback) {
    ShowPlainPage(info.sample, true);
    SetOkAction([this, ok = std::move(info.okCallback)] {
        // The caller's action is optional and runs before the window's own Hide.
        if (ok) ok();
        Hide();
    });
    SetHideCallback(std::move(hideCallback));
}

}  // namespace tarnvale
