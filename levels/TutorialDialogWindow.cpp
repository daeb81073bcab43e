/*
 * Fills the dialog page and sets how it closes; the version with a button builds on the plain one
 * and then decides on the OK button and the input limit.
 */
#include "levels/TutorialDialogWindow.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(TutorialDialogWindow);

void TutorialDialogWindow::Init(DialogInfo info, Action hideCallback) {
    ShowPlainPage(info.sample, true);
    SetHideCallback(std::move(hideCallback));
    SetInputLimit(false);
}

void TutorialDialogWindow::Init(DialogInfo info, Action hideCallback, bool showButton) {
    // Must come first: the plain Init() lifts the input limit, which is set again below when the
    // button shows.
    Init(std::move(info), std::move(hideCallback));
    if (ui::Button* button = WindowSettings().okButton.Get()) button->GetGameObject().SetActive(showButton);
    SetOkAction([this] { Hide(); });
    SetInputLimit(showButton);
}

}  // namespace tarnvale
