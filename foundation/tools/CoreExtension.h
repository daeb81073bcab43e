#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/tools/TextFormat.h"

namespace tarnvale {

// Null tests and defaults. These are plain reference tests: a Ref to a
// destroyed object is still "not null" here (ask the Ref itself for that).
class CoreExtension {
public:
    template <class T>
    static bool IsNull(const T& n) {
        return TextFormat::IsAbsent(n);
    }
    template <class T>
    static std::optional<std::string> ToNullableString(const T& n) {
        if (TextFormat::IsAbsent(n)) return std::nullopt;
        return TextFormat::ToText(n);
    }
    template <class T>
    static T Or(const T& s, const T& defaultValue) {
        return TextFormat::IsAbsent(s) ? defaultValue : s;
    }
    static bool IsNullOrEmpty(const std::optional<std::string>& s) { return !s || s->empty(); }
    static bool IsNullOrEmpty(const char* s) { return s == nullptr || *s == '\0'; }
    static bool IsNullOrEmpty(std::string_view s) { return s.empty(); }
    static bool IsNullOrEmpty(const std::string& s) { return s.empty(); }
    static std::string OrEmpty(const std::optional<std::string>& s) { return s ? *s : std::string(); }
    static std::string OrEmpty(const char* s) { return s == nullptr ? std::string() : std::string(s); }
};

}  // namespace tarnvale
