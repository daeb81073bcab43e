/*
 * Registers the dummy's marker as a component; it has no settings.
 */
#include "units/Trainer.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(Trainer);

}  // namespace tarnvale
