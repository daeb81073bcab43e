/*
 * Registers the listener component with the engine; it adds no behaviour.
 */
#include "platform/sound/AudioListener.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale::sound {

TARNVALE_REGISTER_COMPONENT(AudioListener);

}  // namespace tarnvale::sound
