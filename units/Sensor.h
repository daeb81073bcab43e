#pragma once

#include <string>
#include <vector>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "units/PersonType.h"

namespace tarnvale {

class GamePerson;

// A unit's named sensing area. The kinds decide who is inside; a mind finds
// its sensors by name.
class Sensor : public CachedComponent {
public:
    const std::string& SensorName() const { return sensorName_; }
    void SetSensorName(std::string name) { sensorName_ = std::move(name); }
    float Range() const { return range_; }
    void SetRange(float range) { range_ = range; }

    // A fresh list of the persons of the wanted kinds that the sensor sees now.
    virtual std::vector<engine::Ref<GamePerson>> Check(PersonType personType) = 0;

private:
    std::string sensorName_;
    float range_ = 0;
};

}  // namespace tarnvale
