/*
 * Registers a component class that adds no behaviour to CachedComponent.
 */
#include "foundation/ui/UIMultiplayerManager.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(UIMultiplayerManager);

}  // namespace tarnvale
