#include "levels/DialogScenarioAfterKillingNeutral.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "units/NeutralsManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(DialogScenarioAfterKillingNeutral);

void DialogScenarioAfterKillingNeutral::OnCreate() {
    onEvent_ = Listen(NeutralsManager::OnKillEnemy, [this](Enemy&) { Happened(); });
}

void DialogScenarioAfterKillingNeutral::Happened() {
    Drop(onEvent_);
    RunDialog();
}

}  // namespace tarnvale
