#pragma once

#include <vector>

#include "units/Sensor.h"

namespace tarnvale {

// An enemy's sensor: its targets come from the level's registries of
// heroes, allies and altars instead of the physics scene.
class EnemySensor : public Sensor {
public:
    struct Settings : Sensor::Settings {};
    void Configure(const Settings& settings) { Sensor::Configure(settings); }

    // While the owner is invisible a request for heroes or allies gets the
    // last list again, unchecked: the enemy keeps the targets it had.
    const std::vector<engine::Ref<GamePerson>>& Check(PersonType personType) override;
};

}  // namespace tarnvale
