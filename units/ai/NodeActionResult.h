#pragma once

#include <cstdint>

namespace tarnvale {

// A node's answer for one run, kept as its state too.
enum class NodeActionResult : std::int32_t { None = 0, Success = 1, Running = 2, Failure = 3 };

// When a node's start action runs again.
enum class RepeatType : std::int32_t { Default = 0, Forever = 1, None = 2 };

}  // namespace tarnvale
