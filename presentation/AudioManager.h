#pragma once

#include "foundation/tools/SingletonComponent.h"

namespace tarnvale {

// The one entry for the game's sounds. For now it only outlives scene
// switches, as the sound manager does; sounds and volumes come with sound.
class AudioManager final : public SingletonComponent<AudioManager> {
protected:
    void OnCreate() override;
};

}  // namespace tarnvale
