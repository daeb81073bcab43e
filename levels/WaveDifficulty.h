#pragma once

#include <cstdint>

namespace tarnvale {

// A wave's difficulty: the letter of its table column. A column headed by
// another letter carries that letter's code along unchanged.
enum class WaveDifficulty : std::uint8_t {
    Easy = 101,    // e
    Medium = 109,  // m
    Hard = 104,    // h
    Ultimate = 117,
    Boss = 98,
};

}  // namespace tarnvale
