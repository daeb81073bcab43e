#pragma once

#include "presentation/GamePersonSoundEffect.h"

namespace tarnvale {

// A tower's sounds: its attack sound, played whenever the tower asks for it.
class TowerSoundEffect final : public GamePersonSoundEffect {
public:
    struct Settings : GamePersonSoundEffect::Settings {};
    void Configure(const Settings& settings) { GamePersonSoundEffect::Configure(settings); }

protected:
    // In place of the unit's start: it follows the tower on its own object.
    void OnStart() override;
};

}  // namespace tarnvale
