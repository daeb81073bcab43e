/*
 * Switches two objects in opposition: true activates activeState and deactivates normalState,
 * false does the reverse, and an empty reference is skipped.
 */
#include "foundation/ui/ObjectToggle.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(ObjectToggle::Settings, TwoStateToggle::Settings, normalState, activeState)
TARNVALE_REGISTER_COMPONENT(ObjectToggle);

void ObjectToggle::Configure(const Settings& settings) {
    TwoStateToggle::Configure(settings);
    normalState_ = settings.normalState;
    activeState_ = settings.activeState;
}

void ObjectToggle::Apply(bool toggle) {
    if (auto* active = activeState_.Get()) active->SetActive(toggle);
    // Runs second, so if both references name one object, it ends up with !toggle.
    if (auto* normal = normalState_.Get()) normal->SetActive(!toggle);
}

}  // namespace tarnvale
