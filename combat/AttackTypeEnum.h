#pragma once

#include <cstdint>

namespace tarnvale {

// Default is the plain attack; the others are the ability numbers, which are
// also the numbers of their animations and animation events.
enum class AttackTypeEnum : std::int32_t { Default = 0, First = 1, Second = 2, Third = 3 };

}  // namespace tarnvale
