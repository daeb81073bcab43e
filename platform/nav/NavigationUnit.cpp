/*
 * Registers the unit component and lets its settings be read from JSON, absent keys keeping their
 * defaults.
 */
#include "platform/nav/NavigationUnit.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale::nav {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NavigationUnit::Settings, radius, attributes)
TARNVALE_REGISTER_COMPONENT(NavigationUnit);

}  // namespace tarnvale::nav
