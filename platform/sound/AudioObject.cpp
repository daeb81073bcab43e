/*
 * Registers the voice component and works out its current volume, asking the library if one
 * exists, otherwise using the base volume.
 */
#include "platform/sound/AudioObject.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/sound/SoundLibrary.h"

namespace tarnvale::sound {

TARNVALE_REGISTER_COMPONENT(AudioObject);

float AudioObject::Volume() const {
    if (const SoundLibrary* library = SoundLibrary::ExistingInstance()) return library->VolumeOf(*this);
    return baseVolume_;
}

}  // namespace tarnvale::sound
