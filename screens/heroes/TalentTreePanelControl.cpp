#include "screens/heroes/TalentTreePanelControl.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(TalentTreePanelControl);

void TalentTreePanelControl::OnDestroy() {
    PanelControl::OnDestroy();
    OnAbilityUpgrade.Clear();
}

}  // namespace tarnvale
