#pragma once

#include "levels/DialogWindow.h"

namespace tarnvale {

// A shop's one-page notice. OK runs the request's OK callback and hides the window.
class ShopDialogWindow final : public DialogWindow {
public:
    void Init(DialogInfo info, Action hideCallback) override;
};

}  // namespace tarnvale
