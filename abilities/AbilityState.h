#pragma once

#include <cstdint>

namespace tarnvale {

// Wait: a targeted ability waiting for its tap.
enum class AbilityState : std::int32_t { Ready = 0, Wait = 1, Activating = 2, Recharge = 3 };

}  // namespace tarnvale
