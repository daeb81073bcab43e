/*
 * Sets a render texture's shape, raising bad sizes: 0 by -5 becomes 1 by 1, negative depth bits
 * become 0.
 */
#include "platform/engine/RenderTexture.h"

#include <algorithm>

namespace tarnvale::engine {

RenderTexture::RenderTexture(int width, int height, int depthBits, Format format, ColorSpace colorSpace)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      depthBits_(std::max(0, depthBits)),
      format_(format),
      colorSpace_(colorSpace) {}

}  // namespace tarnvale::engine
