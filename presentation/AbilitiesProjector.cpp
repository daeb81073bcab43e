/*
 * Registers the ground-projection component with the engine's component registry, and nothing
 * more.
 */
#include "presentation/AbilitiesProjector.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AbilitiesProjector);

}  // namespace tarnvale
