/*
 * Passes the fire manager's lighting event to the base class, which handles listening once and
 * showing the dialog.
 */
#include "levels/DialogScenarioAfterFireplace.h"

#include <nlohmann/json.hpp>

#include "levels/FireEventManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(DialogScenarioAfterFireplace);

void DialogScenarioAfterFireplace::OnCreate() { RunDialogAtFirst(FireEventManager::OnLightedFire); }

}  // namespace tarnvale
