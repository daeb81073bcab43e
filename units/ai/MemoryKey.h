#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnvale {

// A blackboard key: its text and the small id that text is interned to, so a
// tree's nodes reach their cells by index instead of hashing text each tick.
// One text has one id for the life of the program: ids are only a faster
// spelling of the text, never stored or sent anywhere. Main thread only.
class MemoryKey {
public:
    MemoryKey() : MemoryKey(std::string_view{}) {}
    explicit MemoryKey(std::string_view text);

    const std::string& Text() const { return text_; }
    std::uint32_t Id() const { return id_; }

    // The id of a text some key has already been made from; nothing otherwise
    // (so reading an unknown key does not grow the table).
    static std::optional<std::uint32_t> Find(std::string_view text);
    // The id for a text, interning it first when new.
    static std::uint32_t Intern(std::string_view text);

private:
    // The id first: a tick reads only the id.
    std::uint32_t id_ = 0;
    std::string text_;
};

}  // namespace tarnvale
