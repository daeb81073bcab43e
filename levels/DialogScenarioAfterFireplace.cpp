#include "levels/DialogScenarioAfterFireplace.h"

#include <nlohmann/json.hpp>

#include "levels/FireEventManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(DialogScenarioAfterFireplace);

void DialogScenarioAfterFireplace::OnCreate() {
    onEvent_ = Listen(FireEventManager::OnLightedFire, [this](FireEvent&) { Happened(); });
}

void DialogScenarioAfterFireplace::Happened() {
    Drop(onEvent_);
    RunDialog();
}

}  // namespace tarnvale
