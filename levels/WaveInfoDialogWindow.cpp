/*
 * Registers the dialog with the engine and sets it up as a one-page window, handing on both
 * arguments.
 */
#include "levels/WaveInfoDialogWindow.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(WaveInfoDialogWindow);

void WaveInfoDialogWindow::Init(DialogInfo info, Action hideCallback) {
    InitOnePage(std::move(info), std::move(hideCallback), false);
}

}  // namespace tarnvale
