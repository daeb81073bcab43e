#pragma once

#include "presentation/GamePersonSoundEffect.h"

namespace tarnvale {

// An ordinary enemy's sounds: the unit's, without steps.
class EnemySoundEffect : public GamePersonSoundEffect {
public:
    struct Settings : GamePersonSoundEffect::Settings {};
    void Configure(const Settings& settings) { GamePersonSoundEffect::Configure(settings); }

    // Enemies walk in silence: their step events play nothing.
    void Step() override {}
};

}  // namespace tarnvale
