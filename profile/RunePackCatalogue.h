#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Static.h"

namespace tarnvale {

// The rune packs the store sells, by product id, with the runes each one
// delivers: the "rune_packs" table, read on first need. A server order is
// credited only for a product listed here, with the listed runes.
class RunePackCatalogue final {
public:
    static constexpr const char* kTablePath = "rune_packs";

    // The runes of a product; nothing for a product the table does not list.
    static std::optional<int> Runes(std::string_view productId);

private:
    using Packs = std::map<std::string, int, std::less<>>;
    static Packs Load();

    // Two statics, not an optional map: GCC 12 at -O3 wrongly warns on the optional's copy.
    static inline engine::Static<Packs> packs_{};
    static inline engine::Static<bool> loaded_{false};
};

}  // namespace tarnvale
