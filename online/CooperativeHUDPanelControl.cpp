/*
 * Gives the shared online HUD the static opponent-altar health event of CooperativeModeManager, so
 * the panel follows the cooperative mode's own updates.
 */
#include "online/CooperativeHUDPanelControl.h"

#include <nlohmann/json.hpp>

#include "online/CooperativeModeManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(CooperativeHUDPanelControl);

engine::StaticEvent<void(const PersonInfo&)>& CooperativeHUDPanelControl::OpponentAltarHealthChanged() {
    return CooperativeModeManager::OnOpponentAltarHeroHealthChanged;
}

}  // namespace tarnvale
