#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnvale {

// The eight heroes. The member names are part of stored keys ("heroLevel_Fox")
// and of table headers, so they never change.
enum class HeroType : std::int32_t {
    None = -1,
    Fox = 0,
    Hawk = 1,
    Lion = 2,
    Salamander = 3,
    Bear = 4,
    Snake = 5,
    Crow = 6,
    Spider = 7,
};

// Every real hero, in value order.
inline constexpr std::array<HeroType, 8> kAllHeroTypes{HeroType::Fox,        HeroType::Hawk,  HeroType::Lion,
                                                       HeroType::Salamander, HeroType::Bear,  HeroType::Snake,
                                                       HeroType::Crow,       HeroType::Spider};

// The member name; empty for a value outside the enumeration.
constexpr std::string_view HeroTypeName(HeroType type) {
    switch (type) {
        case HeroType::None: return "None";
        case HeroType::Fox: return "Fox";
        case HeroType::Hawk: return "Hawk";
        case HeroType::Lion: return "Lion";
        case HeroType::Salamander: return "Salamander";
        case HeroType::Bear: return "Bear";
        case HeroType::Snake: return "Snake";
        case HeroType::Crow: return "Crow";
        case HeroType::Spider: return "Spider";
    }
    return {};
}

// The text form of the value, as logs and stored keys write it.
inline std::string ToString(HeroType type) { return std::string(HeroTypeName(type)); }

// The value of a member name, compared exactly; absent for anything else.
[[nodiscard]] constexpr std::optional<HeroType> TryParseHeroType(std::string_view name) {
    if (name == "None") return HeroType::None;
    for (HeroType type : kAllHeroTypes) {
        if (HeroTypeName(type) == name) return type;
    }
    return std::nullopt;
}

}  // namespace tarnvale
