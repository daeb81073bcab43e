#pragma once

#include "levels/DialogWindow.h"

namespace tarnvale {

// The main-menu tutorial's window, which drives it itself: through the
// manager it only shows the page; with a button its OK just hides it.
class TutorialDialogWindow final : public DialogWindow {
public:
    void Init(DialogInfo info, Action hideCallback) override;
    void Init(DialogInfo info, Action hideCallback, bool showButton);
};

}  // namespace tarnvale
