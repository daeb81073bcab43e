#pragma once

#include <cstdint>

namespace tarnvale {

// The kinds of fighting unit, as flags: sensors and area tests take masks.
enum class PersonType : std::int32_t {
    Hero = 1,
    Enemy = 2,
    Boss = 4,
    Altar = 8,
    Ally = 16,
    Neutral = 32,
    Trap = 64,
};

constexpr PersonType operator|(PersonType a, PersonType b) {
    return static_cast<PersonType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr PersonType operator&(PersonType a, PersonType b) {
    return static_cast<PersonType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

// Whether the mask holds any of the kinds.
constexpr bool Contains(PersonType mask, PersonType kinds) { return static_cast<std::int32_t>(mask & kinds) != 0; }

}  // namespace tarnvale
