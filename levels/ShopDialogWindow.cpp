/*
 * Hands the request and hide callback to the base class's one-page setup, adding nothing of its
 * own.
 */
#include "levels/ShopDialogWindow.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(ShopDialogWindow);

void ShopDialogWindow::Init(DialogInfo info, Action hideCallback) {
    InitOnePage(std::move(info), std::move(hideCallback), true);
}

}  // namespace tarnvale
