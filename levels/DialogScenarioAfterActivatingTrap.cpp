/*
 * Asks for the stage's next dialog when the number of active traps hits a configured count, and
 * listens until that dialog is confirmed.
 */
#include "levels/DialogScenarioAfterActivatingTrap.h"

#include <nlohmann/json.hpp>

#include "levels/TrapsManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DialogScenarioAfterActivatingTrap::Settings, dialogId,
                                                activatingTrapsCount)
TARNVALE_REGISTER_COMPONENT(DialogScenarioAfterActivatingTrap);

void DialogScenarioAfterActivatingTrap::OnCreate() {
    onTrapsChanged_ = Listen(TrapsManager::OnActiveTrapsChanged, [this] { TrapsChanged(); });
}

void DialogScenarioAfterActivatingTrap::TrapsChanged() {
    const TrapsManager* traps = TrapsManager::ExistingInstance();
    // Only an exact match asks: with a count of 2, rising from 1 to 2 does, 3 does not, and
    // falling back to 2 does again.
    if (traps != nullptr && traps->ActiveTrapsCount() == activatingTrapsCount_) RunDialog();
}

void DialogScenarioAfterActivatingTrap::RunDialog() { RunNextStageDialog(); }

void DialogScenarioAfterActivatingTrap::RunEventsAfterDialog() {
    // Ends the repeated asking before the shared ending destroys this object.
    Drop(onTrapsChanged_);
    DialogScenarioEvent::RunEventsAfterDialog();
}

}  // namespace tarnvale
