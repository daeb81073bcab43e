/*
 * Draws 32-bit numbers from a seeded engine and maps them to ranges with its own arithmetic. The
 * static calls go to the installed source, or to a built-in one while none is installed. Draws
 * share one engine state, so an added or reordered draw changes the results after it.
 */
#include "platform/engine/Random.h"

#include <algorithm>

namespace tarnvale::engine {

namespace {

struct RandomState {
    RandomSource fallback;
    RandomSource* current = nullptr;
};

RandomState& State() {
    static RandomState state;
    return state;
}

}  // namespace

RandomSource::RandomSource() : engine_(kDefaultSeed) {}

RandomSource::RandomSource(std::uint32_t seed) : engine_(seed) {}

void RandomSource::Seed(std::uint32_t seed) { engine_.seed(seed); }

int RandomSource::Range(int min, int max) {
    if (max <= min) {
        // No draw is used up here, so the sequence stays where it was.
        return min;
    }
    // Unbiased multiply-and-reject: the span is at most 2^32 - 1.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    std::uint64_t product = static_cast<std::uint64_t>(engine_()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span; redrawing below it leaves each result equally likely. For a span
        // of 10 it is 6, and a draw of 2^31 gives 10 * 2^31, whose high half is 5.
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(engine_()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

float RandomSource::Range(float min, float max) {
    // 24 random bits over 2^24 - 1 steps, so both ends can come up.
    const float u = static_cast<float>(engine_() >> 8) / 16777215.0f;
    const float value = min + (max - min) * u;
    // Range(5, 1) runs downward from 5, so the ends are sorted for the clamp, which trims rounding
    // past either end.
    const auto [lo, hi] = std::minmax(min, max);
    return std::clamp(value, lo, hi);
}

// The largest result is 16777215/16777216, exact in a float, so rounding cannot lift it to 1.
float RandomSource::Value() { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }

void Random::SetCurrent(RandomSource* source) { State().current = source; }

RandomSource& Random::Current() {
    auto& state = State();
    return state.current != nullptr ? *state.current : state.fallback;
}

void Random::Seed(std::uint32_t seed) { Current().Seed(seed); }
int Random::Range(int min, int max) { return Current().Range(min, max); }
float Random::Range(float min, float max) { return Current().Range(min, max); }
float Random::Value() { return Current().Value(); }

}  // namespace tarnvale::engine
