#pragma once

#include <vector>

#include "units/Sensor.h"

namespace tarnvale {

// The hero's sensor: the living enemies in range that the hero can see.
class HeroSensor : public Sensor {
public:
    struct Settings : Sensor::Settings {};
    void Configure(const Settings& settings) { Sensor::Configure(settings); }

    // The kind asked for is not used: a hero only ever looks for enemies.
    const std::vector<engine::Ref<GamePerson>>& Check(PersonType personType) override;
};

}  // namespace tarnvale
