#pragma once

#include "platform/engine/GameObject.h"

namespace tarnvale {

// The pause screens' sound button: all sound off or on through the Global
// volume, with an icon for each state.
class SoundSwitch {
public:
    // A Global volume above this counts as sound on.
    static constexpr float kSoundOnAbove = 0.05f;

    static bool IsSoundOn();
    static void UpdateVolumeIcons(engine::GameObject* volumeOnSprt, engine::GameObject* volumeOffSprt);
    // Off when on, on when off; then the icons.
    static void ChangeSoundState(engine::GameObject* volumeOnSprt, engine::GameObject* volumeOffSprt);
};

}  // namespace tarnvale
