#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tarnvale::test {

// Lower-case hex of bytes, the form the loopback game server reports frames in.
inline std::string ToHex(std::span<const std::uint8_t> bytes) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (auto b : bytes) {
        hex.push_back(digits[b >> 4]);
        hex.push_back(digits[b & 15]);
    }
    return hex;
}

// Bytes of a well-formed hex text written in a test.
inline std::vector<std::uint8_t> FromHex(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// Lower-case hex of `value` as a protobuf varint, e.g. a record's field
// value as it shows in a frame's reported argsHex.
inline std::string VarintHex(std::uint32_t value) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    do {
        std::uint8_t byte = value & 0x7F;
        value >>= 7;
        if (value != 0) {
            byte |= 0x80;
        }
        hex.push_back(digits[byte >> 4]);
        hex.push_back(digits[byte & 15]);
    } while (value != 0);
    return hex;
}

}  // namespace tarnvale::test
