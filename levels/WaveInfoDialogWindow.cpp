#include "levels/WaveInfoDialogWindow.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(WaveInfoDialogWindow);

void WaveInfoDialogWindow::Init(DialogInfo info, Action hideCallback) {
    ShowPlainPage(info.sample, false);
    SetOkAction([this, ok = std::move(info.okCallback)] {
        if (ok) ok();
        Hide();
    });
    SetHideCallback(std::move(hideCallback));
}

}  // namespace tarnvale
