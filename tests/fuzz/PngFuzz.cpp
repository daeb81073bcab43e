// Reads arbitrary bytes as a downloaded picture. What reads as an image has
// three bytes a pixel, and its own PNG reads back to the same pixels.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Texture.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnvale;
    static fuzz::FuzzRuntime runtime("png");
    const std::optional<engine::Texture> read = engine::Texture::FromPng(fuzz::Bytes(data, size));
    if (!read) return 0;
    if (read->Width() <= 0 || read->Height() <= 0 || read->Width() > engine::Texture::kMaxSide ||
        read->Height() > engine::Texture::kMaxSide) {
        fuzz::Fail("a picture read with a size out of range");
    }
    if (read->Pixels().size() != static_cast<std::size_t>(read->Width()) * read->Height() * 3) {
        fuzz::Fail("a picture's pixels do not fill its size");
    }
    const std::vector<std::uint8_t> png = read->EncodeToPng();
    const std::optional<engine::Texture> again = engine::Texture::FromPng(png);
    if (!again || again->Width() != read->Width() || again->Height() != read->Height() ||
        again->Pixels() != read->Pixels()) {
        fuzz::Fail("a picture's own PNG does not read back to its pixels");
    }
    return 0;
}
