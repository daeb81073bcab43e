#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "foundation/tools/Errors.h"
#include "foundation/tools/TextFormat.h"

namespace tarnvale {

// Flag tests on enumeration values: two values "contain" each other when
// they share at least one set bit, so a zero value is never contained.
class EnumExtension {
public:
    // clang-format off
    template <class E, class V>
        requires(std::is_enum_v<E> && std::is_enum_v<V>)
    static bool Contains(E e, V value) {
        // clang-format on
        if constexpr (!std::is_same_v<E, V>) {
            throw ArgumentError("Type mismatch");
        } else {
            using U = std::underlying_type_t<E>;
            if constexpr (std::is_same_v<U, bool> || std::is_same_v<U, char> || std::is_same_v<U, wchar_t> ||
                          std::is_same_v<U, char8_t> || std::is_same_v<U, char16_t> || std::is_same_v<U, char32_t>) {
                throw InvalidOperationError("The comparison of the type " + TextFormat::SimpleTypeName<E>() +
                                            " is not implemented.");
            } else if constexpr (std::is_signed_v<U>) {
                return (static_cast<std::int64_t>(e) & static_cast<std::int64_t>(value)) != 0;
            } else {
                return (static_cast<std::uint64_t>(e) & static_cast<std::uint64_t>(value)) != 0;
            }
        }
    }

    // Some listed value is contained; stops at the first.
    template <class E, class Range>
    static bool ContainsAny(E e, const Range& values) {
        for (const auto& v : values) {
            if (Contains(e, v)) return true;
        }
        return false;
    }
    template <class E, class V>
    static bool ContainsAny(E e, std::initializer_list<V> values) {
        for (const auto& v : values) {
            if (Contains(e, v)) return true;
        }
        return false;
    }

    // Every listed value is contained (each one is tested).
    template <class E, class Range>
    static bool ContainsAll(E e, const Range& values) {
        bool all = true;
        for (const auto& v : values) {
            if (!Contains(e, v)) all = false;
        }
        return all;
    }
    template <class E, class V>
    static bool ContainsAll(E e, std::initializer_list<V> values) {
        bool all = true;
        for (const auto& v : values) {
            if (!Contains(e, v)) all = false;
        }
        return all;
    }
};

}  // namespace tarnvale
