#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/tools/Console.h"
#include "platform/engine/Random.h"

namespace tarnvale {

// The game's weighted and spread random decisions, all drawn from the
// engine's shared random source (except the login key, see GetRandomKey).
class Dice {
public:
    // An item of a weighted pick.
    class IWeight {
    public:
        virtual ~IWeight() = default;
        virtual float Value() const = 0;
    };

    // True with probability `percent` (0..1), rounded to whole hundredths.
    static bool ThrowDice(float percent);

    // One item chosen by weight: each item fills int(weight * 100 / sum + 0.5)
    // slots of a pool and one slot is drawn. Nothing (and a logged warning)
    // when no item gets a slot: an empty list or weights summing to zero.
    template <class T>
    static std::optional<T> ThrowDice(const std::vector<T>& weights);

    // A value of [min, max) that is none of `filter`; `min` when the range is
    // empty or the filter is at least as long as the range.
    static int RandomValue(int min, int max, const std::vector<int>& filter);
    // A value of [min, max] that is none of `filter`; `min` when the two are
    // closer than 0.0001.
    static float RandomValue(float min, float max, const std::vector<float>& filter);

    // `amountEvents` decisions of which the share `percentage` (a fraction,
    // |p| capped at 1) is true, rounded half to even, spread so that every
    // bucket holds one rare entry and the first entry is never the rare one.
    static std::vector<bool> GetSequenceOfEvents(float percentage, float amountEvents);
    // The same with the share in whole percent.
    static std::vector<bool> GetSequenceOfEvents(int percentage, float amountEvents);

    // `size` capital letters A..Z. Drawn from the operating system's secure
    // source: the key goes into a login request, so it must not be guessable
    // from the seedable game random source.
    static std::string GetRandomKey(int size);

private:
    template <class T>
    static float WeightOf(const T& item) {
        if constexpr (std::is_pointer_v<T>) {
            return item == nullptr ? 0.0f : item->Value();
        } else if constexpr (requires { item.Get(); }) {
            return item ? item->Value() : 0.0f;  // Ref or smart pointer
        } else {
            return item.Value();
        }
    }
    // The pool's slot counts for the given weights (built as counts, not as a
    // long list, so odd weights cannot blow it up).
    static std::vector<int> PoolShares(const std::vector<float>& weights);
    static int PickSlot(const std::vector<int>& shares);
};

template <class T>
std::optional<T> Dice::ThrowDice(const std::vector<T>& weights) {
    std::vector<float> values;
    values.reserve(weights.size());
    for (const T& item : weights) values.push_back(WeightOf(item));
    const int index = PickSlot(PoolShares(values));
    if (index < 0) {
        Console::Warning("Dice", "ThrowDice()", "no item has a share of the pool; nothing picked");
        return std::nullopt;
    }
    return weights[static_cast<std::size_t>(index)];
}

}  // namespace tarnvale
