#pragma once

#include <cstdint>
#include <memory>

namespace tarnvale::engine {

// An off-screen picture a camera draws into, shown elsewhere by a texture
// widget's material. Headless: it keeps its shape and whether it was released,
// never pixels.
class RenderTexture {
public:
    enum class Format : std::int32_t { ARGB32 };
    enum class ColorSpace : std::int32_t { Default, Linear, Gamma };

    // Sides below 1 are raised to 1.
    RenderTexture(int width, int height, int depthBits, Format format = Format::ARGB32,
                  ColorSpace colorSpace = ColorSpace::Default);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int DepthBits() const { return depthBits_; }
    Format GetFormat() const { return format_; }
    ColorSpace GetColorSpace() const { return colorSpace_; }

    // Given back: whatever still holds it shows nothing.
    void Release() { released_ = true; }
    bool IsReleased() const { return released_; }

private:
    int width_;
    int height_;
    int depthBits_;
    Format format_;
    ColorSpace colorSpace_;
    bool released_ = false;
};

using RenderTextureHandle = std::shared_ptr<RenderTexture>;

}  // namespace tarnvale::engine
