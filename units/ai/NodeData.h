#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "units/ai/MemoryKey.h"

namespace tarnvale {

// One parsed node object of a tree asset, with where it came from, so a bad
// value is reported with its file and entry and read as its default.
class NodeData {
public:
    NodeData(const nlohmann::json& object, std::string_view source, int entry)
        : object_(object), source_(source), entry_(entry) {}

    [[nodiscard]] bool Has(std::string_view key) const { return object_.contains(key); }
    // The text form of whatever value stands there.
    std::string Text(std::string_view key, std::string_view fallback = {}) const;
    // The text under the key as a blackboard key, interned as the tree loads.
    MemoryKey Key(std::string_view key) const { return MemoryKey(Text(key)); }
    // Any number, or a text holding one, rounded to a whole number; out of
    // [min, max] or unreadable: logged, fallback.
    std::int32_t Int(std::string_view key, std::int32_t fallback, std::int32_t min, std::int32_t max) const;
    float Float(std::string_view key, float fallback) const;

    // Logs a fault of this entry.
    void Report(std::string_view key, std::string_view what, std::string_view value) const;

    static std::string TextOf(const nlohmann::json& value);

private:
    const nlohmann::json& object_;
    std::string_view source_;
    int entry_;
};

}  // namespace tarnvale
