/*
 * Turns PNG bytes into packed RGB pixels and back through libpng's simplified API. Decoding
 * reports failure through a flag and a message, which the caller logs and turns into an empty
 * result; encoding failures are logged and give no bytes. The encoder passes libpng a bare
 * pointer, so the pixel buffer must hold width * height * 3 bytes.
 */
#include "platform/engine/Texture.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace tarnvale::engine {

namespace {

// libpng's simplified reader: no longjmp crosses our frames.
bool TexturePngDecode(std::span<const std::uint8_t> bytes, int& width, int& height, std::vector<std::uint8_t>& rgb,
                      std::string& error) {
    png_image image;
    // libpng needs the struct zeroed and the version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        error = image.message;
        return false;
    }
    // Checked before the buffer is allocated, so the header's size can ask for at most 8192 * 8192
    // * 3 = 201326592 bytes.
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(Texture::kMaxSide) ||
        image.height > static_cast<png_uint_32>(Texture::kMaxSide)) {
        png_image_free(&image);
        error = "image size out of range";
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    // The size macro depends on the format set just above. With no background colour passed below,
    // libpng blends transparent pixels onto what the buffer holds, so the zero fill makes them
    // black.
    rgb.assign(PNG_IMAGE_SIZE(image), 0);
    if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}

}  // namespace

// Negative sides become 0, so (-5, 10) has no pixels. The members are set in declaration order, so
// the buffer size uses the clamped sides.
Texture::Texture(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3, 0) {}

std::optional<Texture> Texture::FromPng(std::span<const std::uint8_t> bytes) {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    std::string error;
    if (!TexturePngDecode(bytes, width, height, rgb, error)) {
        Log::Warning("Texture: not a readable PNG (" + error + ")");
        return std::nullopt;
    }
    Texture texture(0, 0);
    texture.width_ = width;
    texture.height_ = height;
    texture.pixels_ = std::move(rgb);
    return texture;
}

std::vector<std::uint8_t> Texture::EncodeToPng() const {
    if (width_ == 0 || height_ == 0) return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // First the size, then the bytes.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, pixels_.data(), 0, nullptr) == 0) {
        Log::Error(std::string("Texture: PNG encoding failed (") + image.message + ")");
        return {};
    }
    // The second call writes the size it really used back into `size`, and the resize below cuts
    // the buffer to it.
    std::vector<std::uint8_t> out(size);
    if (png_image_write_to_memory(&image, out.data(), &size, 0, pixels_.data(), 0, nullptr) == 0) {
        Log::Error(std::string("Texture: PNG encoding failed (") + image.message + ")");
        return {};
    }
    out.resize(size);
    return out;
}

Texture Texture::CaptureScreen() { return Texture(Application::ScreenWidth(), Application::ScreenHeight()); }

}  // namespace tarnvale::engine
