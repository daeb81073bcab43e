#include "presentation/AudioManager.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AudioManager);

void AudioManager::OnCreate() { engine::KeepAcrossScenes(GetGameObject()); }

}  // namespace tarnvale
