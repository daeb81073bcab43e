/*
 * Picks the listener in use from the scene-ordered search.
 */
#include "platform/engine/SoundListener.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneManager.h"

namespace tarnvale::engine {

TARNVALE_REGISTER_COMPONENT(SoundListener);

SoundListener* SoundListener::Current() {
    for (SoundListener* listener : ActiveComponentsOf<SoundListener>()) {
        // The search tests whether objects are active, not this flag, so a disabled listener is
        // passed over here for the next.
        if (listener->Enabled()) return listener;
    }
    return nullptr;
}

}  // namespace tarnvale::engine

namespace tarnvale::engine::detail {
bool SoundListenerRegistered() { return tarnvale_registered_SoundListener; }
}  // namespace tarnvale::engine::detail
