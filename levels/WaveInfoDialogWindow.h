#pragma once

#include "levels/DialogWindow.h"

namespace tarnvale {

// The one-page notice of a passed wave; it shows no icon. OK runs the request's OK callback and hides the window.
class WaveInfoDialogWindow final : public DialogWindow {
public:
    void Init(DialogInfo info, Action hideCallback) override;
};

}  // namespace tarnvale
