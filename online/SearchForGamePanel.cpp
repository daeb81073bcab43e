/*
 * Registers the component under its class and adds no behaviour.
 */
#include "online/SearchForGamePanel.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(SearchForGamePanel);

}  // namespace tarnvale
