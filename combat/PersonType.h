#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace tarnvale {

// Kind flags of a unit; sensors and tree detectors filter by them.
enum class PersonType : std::int32_t {
    None = 0,
    Hero = 1,
    Enemy = 2,
    Boss = 4,
    Altar = 8,
    Ally = 16,
    Neutral = 32,
    Trap = 64,
};

// The kinds by name, as scene data writes them.
inline constexpr std::array<std::pair<PersonType, const char*>, 8> kPersonTypeNames{{{PersonType::None, "None"},
                                                                                     {PersonType::Hero, "Hero"},
                                                                                     {PersonType::Enemy, "Enemy"},
                                                                                     {PersonType::Boss, "Boss"},
                                                                                     {PersonType::Altar, "Altar"},
                                                                                     {PersonType::Ally, "Ally"},
                                                                                     {PersonType::Neutral, "Neutral"},
                                                                                     {PersonType::Trap, "Trap"}}};

constexpr PersonType operator|(PersonType a, PersonType b) {
    return static_cast<PersonType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr PersonType operator&(PersonType a, PersonType b) {
    return static_cast<PersonType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// True when any flag of `wanted` is set in `flags`.
[[nodiscard]] constexpr bool Contains(PersonType flags, PersonType wanted) {
    return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(wanted)) != 0;
}

}  // namespace tarnvale
