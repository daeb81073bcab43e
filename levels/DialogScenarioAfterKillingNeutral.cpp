/*
 * Passes the neutrals manager's kill event to the base class, which handles listening once and
 * showing the dialog.
 */
#include "levels/DialogScenarioAfterKillingNeutral.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "units/NeutralsManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(DialogScenarioAfterKillingNeutral);

void DialogScenarioAfterKillingNeutral::OnCreate() { RunDialogAtFirst(NeutralsManager::OnKillEnemy); }

}  // namespace tarnvale
