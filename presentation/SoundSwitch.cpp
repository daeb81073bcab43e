#include "presentation/SoundSwitch.h"

#include "presentation/AudioManager.h"

namespace tarnvale {

bool SoundSwitch::IsSoundOn() { return AudioManager::GetVolume(SoundCategories::Global) > kSoundOnAbove; }

void SoundSwitch::UpdateVolumeIcons(engine::GameObject* volumeOnSprt, engine::GameObject* volumeOffSprt) {
    const bool on = IsSoundOn();
    if (volumeOnSprt != nullptr) volumeOnSprt->SetActive(on);
    if (volumeOffSprt != nullptr) volumeOffSprt->SetActive(!on);
}

void SoundSwitch::ChangeSoundState(engine::GameObject* volumeOnSprt, engine::GameObject* volumeOffSprt) {
    // Off is stored as the lowest volume the sound library keeps, not as silence.
    AudioManager::SetGlobalVolume(SoundCategories::Global, IsSoundOn() ? 0.0f : 1.0f);
    UpdateVolumeIcons(volumeOnSprt, volumeOffSprt);
}

}  // namespace tarnvale
