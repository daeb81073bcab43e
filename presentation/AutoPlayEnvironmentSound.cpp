/*
 * Starts the configured environment sound once the component starts, parented to its own transform
 * and handing over the configured audio object for reuse.
 */
#include "presentation/AutoPlayEnvironmentSound.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AutoPlayEnvironmentSound::Settings, sound, customAudioObject)
TARNVALE_REGISTER_COMPONENT(AutoPlayEnvironmentSound);

void AutoPlayEnvironmentSound::OnStart() {
    AudioManager::PlayEnvironment(settings_.sound, &CachedTransform(), settings_.customAudioObject.Get());
}

}  // namespace tarnvale
