#include "adventure/GlobalMapPanelControl.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(GlobalMapPanelControl);

}  // namespace tarnvale
