#include "screens/GameStorePanelControl.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(GameStorePanelControl);

void GameStorePanelControl::Show(StoreType storeType) {
    currentType_ = storeType;
    PanelControl::Show();
}

}  // namespace tarnvale
