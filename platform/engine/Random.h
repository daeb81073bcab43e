#pragma once

#include <cstdint>
#include <random>

namespace tarnvale::engine {

// The game's one seedable random source. The mapping from engine draws to
// ranges is our own (not the standard distributions), so a seed gives the
// same sequence with every standard library.
class RandomSource {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    RandomSource();
    explicit RandomSource(std::uint32_t seed);

    void Seed(std::uint32_t seed);

    // In [min, max); min when max <= min.
    int Range(int min, int max);
    // In [min, max], both ends included; the arguments may come in either order.
    float Range(float min, float max);
    // In [0, 1).
    float Value();

private:
    std::mt19937 engine_;
};

// Static facade over the current source (installed by the runtime).
class Random {
public:
    // nullptr restores a built-in source with the default seed.
    static void SetCurrent(RandomSource* source);
    static RandomSource& Current();

    static void Seed(std::uint32_t seed);
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value();
};

}  // namespace tarnvale::engine
