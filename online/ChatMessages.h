#pragma once

#include <cstdint>

namespace tarnvale {

// The quick chat's fixed phrases; ChatManager holds their texts.
enum class ChatMessages : std::int32_t { First = 0, Second = 1, Third = 2, Fourth = 3, Fifth = 4, Sixth = 5 };

}  // namespace tarnvale
