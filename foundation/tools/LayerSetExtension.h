#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/LayerMask.h"

namespace tarnvale {

// Tests on the engine's 32-bit sets of layer bits.
class LayerSetExtension {
public:
    // Only the five low bits of the layer count: layer 33 tests bit 1.
    static bool Contains(std::int32_t mask, int layer) {
        const auto bit = static_cast<std::uint32_t>(layer) & 31u;
        return (static_cast<std::uint32_t>(mask) >> bit & 1u) != 0;
    }
    // An unknown name is layer -1, whose low bits select bit 31.
    static bool Contains(std::int32_t mask, std::string_view layerName) {
        return Contains(mask, engine::LayerMask::LayerFromName(layerName));
    }
};

}  // namespace tarnvale
