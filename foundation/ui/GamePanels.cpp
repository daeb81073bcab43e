/*
 * Maps the three panel references to JSON; a missing key gives the default-constructed reference.
 */
#include "foundation/ui/GamePanels.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GamePanels::Settings, pausePanel, gamePanel, endGamePanel)
TARNVALE_REGISTER_COMPONENT(GamePanels);

}  // namespace tarnvale
