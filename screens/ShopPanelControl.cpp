/*
 * Stores the requested tab before the base Show runs, so that whatever that call triggers can
 * already read the new tab.
 */
#include "screens/ShopPanelControl.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(ShopPanelControl);

void ShopPanelControl::Show(ShopType shopType) {
    currentType_ = shopType;
    PanelControl::Show();
}

}  // namespace tarnvale
