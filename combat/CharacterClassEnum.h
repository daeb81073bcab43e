#pragma once

#include <cstdint>
#include <type_traits>

namespace tarnvale {

// The character classes of units, as flags: a unit's class is one of them,
// a filter may hold several.
enum class CharacterClassEnum : std::int32_t {
    Mage = 1,
    Range = 2,
    Rogue = 4,
    Warrior = 8,
};

constexpr CharacterClassEnum operator|(CharacterClassEnum a, CharacterClassEnum b) {
    return static_cast<CharacterClassEnum>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr CharacterClassEnum operator&(CharacterClassEnum a, CharacterClassEnum b) {
    return static_cast<CharacterClassEnum>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

}  // namespace tarnvale
