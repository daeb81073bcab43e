/*
 * Hands the ability to the base panel's ShowInfo, so this class adds only a typed entry point for
 * multiplayer abilities.
 */
#include "online/MultiplayerAbilityDescriptionPanelControl.h"

#include <nlohmann/json.hpp>

#include "online/MultiplayerAbilityBase.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(MultiplayerAbilityDescriptionPanelControl);

void MultiplayerAbilityDescriptionPanelControl::ShowDescription(const MultiplayerAbilityBase& ability) {
    ShowInfo(ability);
}

}  // namespace tarnvale
