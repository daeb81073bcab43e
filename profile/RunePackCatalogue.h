#pragma once

#include <optional>
#include <string_view>

namespace tarnvale {

// The runes a server order of a store product delivers: the count of the
// scene's rune-pack price of that product, or of the other edition's pack of
// the same size. An order of a product no rune-pack price names gets none.
class RunePackCatalogue final {
public:
    // The runes of a product; nothing for a product no rune pack of the scene
    // sells.
    static std::optional<int> Runes(std::string_view productId);
};

}  // namespace tarnvale
