#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace tarnvale::engine {

// An image held in memory: 24-bit RGB rows from the top, no mip levels. What
// a downloaded picture becomes and what a screen capture fills.
class Texture {
public:
    Texture(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    std::vector<std::uint8_t>& Pixels() { return pixels_; }

    // PNG bytes of any colour type libpng reads; nothing (logged) when the
    // bytes are not a PNG or the image is larger than kMaxSide on a side.
    static std::optional<Texture> FromPng(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> EncodeToPng() const;

    // The screen as the headless device shows it: the configured screen
    // size, cleared to black.
    static Texture CaptureScreen();

    static constexpr int kMaxSide = 8192;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

using TextureHandle = std::shared_ptr<const Texture>;

}  // namespace tarnvale::engine
