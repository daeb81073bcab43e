/*
 * Registers the component that holds a unit's last reported speed.
 */
#include "platform/nav/SteerableUnit.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale::nav {

TARNVALE_REGISTER_COMPONENT(SteerableUnit);

}  // namespace tarnvale::nav
