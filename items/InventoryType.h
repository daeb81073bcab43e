#pragma once

#include <cstdint>

namespace tarnvale {

// The kinds of thing slots, as flags.
enum class InventoryType : std::int32_t {
    Weapons = 1,
    Clothes = 2,
    Armors = 4,
    Jewels = 8,
    Shoes = 16,
    Scrolls = 32,
    Bottles = 64,
    Books = 128,
};

}  // namespace tarnvale
