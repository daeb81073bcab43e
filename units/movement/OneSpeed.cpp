/*
 * Reads the speed limits from JSON and copies them from another speed definition.
 */
#include "units/movement/OneSpeed.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

// A key missing from the JSON keeps the default written in Settings.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OneSpeed::Settings, _maxSpeed, _minSpeed, _maxAngularSpeed,
                                                _maxAcceleration, _maxDeceleration, _maxAngularAcceleration)
TARNVALE_REGISTER_COMPONENT(OneSpeed);

void OneSpeed::CloneFrom(const nav::SpeedDefinition& other) {
    values_._maxAcceleration = other.maxAcceleration();
    values_._maxDeceleration = other.maxDeceleration();
    values_._maxAngularAcceleration = other.maxAngularAcceleration();
    values_._minSpeed = other.minimumSpeed();
    values_._maxSpeed = other.maximumSpeed();
    values_._maxAngularSpeed = other.maximumAngularSpeed();
    // The stored preferred speed belongs to OneSpeed alone; for another kind of definition the
    // cast gives null and the current value stays.
    if (const auto* same = dynamic_cast<const OneSpeed*>(&other)) preferredSpeed_ = same->preferredSpeed_;
}

}  // namespace tarnvale
