#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Math.h"

namespace tarnvale {

// A thing's rarity.
enum class ThingClassType : std::int32_t {
    Base = 0,
    Rare = 1,
    Epic = 2,
    Legend = 3,
    Artifact = 4,
};

// How a rarity shows: its backlight and the key of its name; set on the
// things manager.
struct ThingClassData {
    ThingClassType thingClass = ThingClassType::Base;
    engine::Color backlightColor{0, 0, 0, 0};
    std::string localizeKey;

    ThingClassData() = default;
    explicit ThingClassData(ThingClassType type) : thingClass(type) {}
};

}  // namespace tarnvale
