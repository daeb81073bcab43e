/*
 * Turns random draws into game decisions: chances, weighted picks, filtered values and evenly
 * spread event lists. A weighted pick runs in two steps, PoolShares turning weights into slot
 * counts and PickSlot drawing one slot and finding its owner. Only GetRandomKey draws from the
 * operating system, through SecureBelow; the rest use the engine's random source.
 */
#include "foundation/tools/Dice.h"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <random>

#include "foundation/tools/TextFormat.h"

namespace tarnvale {

namespace {

constexpr int kMaxShare = 1000000;  // per item; only negative weights come near it

// A uniform draw of [0, bound) from the operating system's secure source.
std::uint32_t SecureBelow(std::uint32_t bound) {
    // Rejection keeps the draw uniform.
    const std::uint32_t limit = UINT32_MAX - (UINT32_MAX % bound);
    // Values at or above limit, a multiple of bound, are drawn again; otherwise the low remainders
    // would come up slightly more often. bound must not be zero. getrandom may deliver fewer bytes
    // than asked for, hence the inner loop.
    for (;;) {
        std::uint32_t value = 0;
        auto* out = reinterpret_cast<unsigned char*>(&value);
        std::size_t got = 0;
        while (got < sizeof value) {
            const ssize_t n = getrandom(out + got, sizeof value - got, 0);
            if (n < 0) {
                if (errno == EINTR) continue;
                // No kernel source at all: the standard library's device.
                std::random_device device;
                value = device();
                got = sizeof value;
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        if (value < limit) return value % bound;
    }
}

}  // namespace

// NaN counts as 0. A chance of 0.334 gives k = 33, one below 0.005 gives 0 and is never true, and
// 1 gives 100 and is always true.
bool Dice::ThrowDice(float percent) {
    const float p = std::clamp(std::isnan(percent) ? 0.0f : percent, 0.0f, 1.0f);
    const int k = static_cast<int>(p * 100.0f + 0.5f);
    // 100 slots, the first k true.
    return engine::Random::Range(0, 100) < k;
}

// Shares are rounded one by one and need not add up to 100: weights {1, 1, 1} give 33 each, 99 in
// all. An item under half a percent of the sum gets no slot.
std::vector<int> Dice::PoolShares(const std::vector<float>& weights) {
    float sum = 0.0f;
    for (float w : weights) sum += w;
    std::vector<int> shares(weights.size(), 0);
    if (!(sum != 0.0f) || !std::isfinite(sum)) return shares;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const float n = weights[i] * 100.0f / sum + 0.5f;
        // Both limits are tested before the cast, because converting a float outside int's range
        // is undefined. Negative shares end up as 0 here.
        if (!std::isfinite(n) || n < 1.0f) continue;
        shares[i] = n >= static_cast<float>(kMaxShare) ? kMaxShare : static_cast<int>(n);
    }
    return shares;
}

// Walks the running total until it passes the drawn slot. With shares {25, 75}, slots 0 to 24 pick
// item 0 and 25 to 99 pick item 1; an item with share 0 is never picked. Returns -1 for an empty
// pool.
int Dice::PickSlot(const std::vector<int>& shares) {
    long long total = 0;
    for (int s : shares) total += s;
    if (total <= 0) return -1;
    const int slot = engine::Random::Range(0, static_cast<int>(std::min<long long>(total, INT32_MAX)));
    long long seen = 0;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        seen += shares[i];
        if (slot < seen) return static_cast<int>(i);
    }
    return static_cast<int>(shares.size()) - 1;
}

// A filter shorter than the range leaves at least one value free, so the drawing loop can end.
// Duplicates count towards the filter's length. The span is taken in long long because max - min
// can overflow int.
int Dice::RandomValue(int min, int max, const std::vector<int>& filter) {
    const long long span = std::llabs(static_cast<long long>(max) - static_cast<long long>(min));
    if (min == max || static_cast<long long>(filter.size()) >= span) return min;
    // A reversed range only ever yields `min`; drawing it again could never end.
    if (max < min) return min;
    for (;;) {
        const int value = engine::Random::Range(min, max);
        if (std::find(filter.begin(), filter.end(), value) == filter.end()) return value;
    }
}

float Dice::RandomValue(float min, float max, const std::vector<float>& filter) {
    if (std::fabs(min - max) < 0.0001f) return min;
    // Bounded: a filter can only hit exact values, so this ends at once in practice.
    constexpr int kMaxDraws = 10000;
    for (int i = 0; i < kMaxDraws; ++i) {
        const float value = engine::Random::Range(min, max);
        if (std::find(filter.begin(), filter.end(), value) == filter.end()) return value;
    }
    // Reached when every draw was filtered out; min is returned even if the filter lists it.
    return min;
}

// Fills the list with the commoner outcome, then puts one rare entry into each of `rare` buckets.
// For 10 events at 0.3, rare is 3 and the buckets hold 3, 3 and 4 entries; at 0.7 the list starts
// all true and 3 entries turn false.
std::vector<bool> Dice::GetSequenceOfEvents(float percentage, float amountEvents) {
    if (!(amountEvents >= 1.0f) || !std::isfinite(amountEvents)) return {};
    const int n = static_cast<int>(amountEvents);
    const float nf = static_cast<float>(n);
    std::vector<bool> events(static_cast<std::size_t>(n));
    const float share = std::isnan(percentage) ? 0.0f : std::min(1.0f, std::fabs(percentage));
    const int count = static_cast<int>(TextFormat::RoundHalfToEven(share * nf));
    const bool inverse = static_cast<float>(count) > nf / 2.0f;
    const int rare = inverse ? n - count : count;
    std::fill(events.begin(), events.end(), inverse);
    if (rare < 1) return events;

    // rare is at most half of n, so step is at least 2 and the draw from 1 up to size is never
    // empty. The last `remainder` buckets take one extra entry, which makes the sizes add up to n.
    // Since offset is never 0, two rare entries are never neighbours.
    const int step = n / rare;
    const int remainder = n - rare * step;
    const int small = rare - remainder;
    int start = 0;
    for (int e = 1; e <= rare; ++e) {
        const int size = e <= small ? step : step + 1;
        const int offset = engine::Random::Range(1, size);
        events[static_cast<std::size_t>(start + offset)] = !inverse;
        start += size;
    }
    return events;
}

// The argument's type picks the scale: 1 means one percent here, while 1.0f means every event in
// the float overload.
std::vector<bool> Dice::GetSequenceOfEvents(int percentage, float amountEvents) {
    return GetSequenceOfEvents(static_cast<float>(percentage) / 100.0f, amountEvents);
}

// A size below 1 gives an empty key.
std::string Dice::GetRandomKey(int size) {
    std::string key;
    if (size < 1) return key;
    key.reserve(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) key.push_back(static_cast<char>('A' + SecureBelow(26)));
    return key;
}

}  // namespace tarnvale
