#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/engine/Static.h"

namespace tarnvale::engine {

// Names of the 32 layers. The first few are the engine's own; the rest
// come from the game's configuration.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    // -1 when no layer has that name.
    static int LayerFromName(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string NameOfLayer(int layer);
    // Bits of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static void SetLayerName(int layer, std::string name);

private:
    using Table = std::array<std::string, kLayerCount>;
    static Table Builtin();
    static inline Static<Table> names_{Builtin()};
};

}  // namespace tarnvale::engine
