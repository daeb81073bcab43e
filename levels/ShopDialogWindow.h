#pragma once

#include "levels/DialogWindow.h"

namespace tarnvale {

// A shop's one-page notice; the stand-in for the shop screens' not-enough-runes window too, under that type. OK runs
// the request's OK callback and hides the window.
class ShopDialogWindow final : public DialogWindow {
public:
    void Init(DialogInfo info, Action hideCallback) override;
};

}  // namespace tarnvale
