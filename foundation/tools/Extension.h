#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/tools/Errors.h"
#include "foundation/tools/TextFormat.h"

namespace tarnvale {

// Game-side helpers on lists, texts and dates.
class Extension {
public:
    // Each element's text form, in order; an absent element is a caller error.
    template <class List>
    static std::vector<std::string> ToStringArray(const List& list) {
        std::vector<std::string> out;
        for (const auto& element : list) {
            if (TextFormat::IsAbsent(element)) throw NullReferenceError();
            out.push_back(TextFormat::ToText(element));
        }
        return out;
    }

    template <class T>
    static void Swap(std::vector<T>& list, int firstIndex, int secondIndex) {
        const auto count = static_cast<long long>(list.size());
        if (firstIndex < 0 || firstIndex >= count || secondIndex < 0 || secondIndex >= count) {
            throw ArgumentOutOfRangeError("index");
        }
        std::swap(list[static_cast<std::size_t>(firstIndex)], list[static_cast<std::size_t>(secondIndex)]);
    }

    // The pieces between every occurrence of `separator`, left to right,
    // empty pieces kept (so a reader can refuse them); views into `text`.
    static std::vector<std::string_view> SplitAll(std::string_view text, std::string_view separator);

    // ISO 8601 week number (1..53), also around New Year.
    static int GetWeekOfYear(std::chrono::year_month_day date);
};

}  // namespace tarnvale
