#pragma once

#include <cstdint>

namespace tarnvale {

// What a hit is made of: each kind meets its own resistance, None meets none.
enum class DamageTypeEnum : std::int32_t {
    None = 0,
    Magic = 1,
    Physics = 2,
};

}  // namespace tarnvale
