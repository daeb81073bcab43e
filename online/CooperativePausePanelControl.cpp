/*
 * Registers the cooperative pause panel as a component; its behaviour is all inherited.
 */
#include "online/CooperativePausePanelControl.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(CooperativePausePanelControl);

}  // namespace tarnvale
