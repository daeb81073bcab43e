#pragma once

#include <string>
#include <string_view>

namespace tarnvale {

// How the widgets here show a text key in the player's language. The texts
// live with the profile, above the widgets: the localisation sets itself
// here once, when the program starts; until then a key shows as it is.
class TextLocalization final {
public:
    static void SetLocalize(std::string (*localize)(std::string_view key)) { localize_ = localize; }
    static std::string Localized(std::string_view key) {
        return localize_ == nullptr ? std::string(key) : localize_(key);
    }

private:
    // Program-wide wiring, not game state: it outlives every runtime.
    static inline std::string (*localize_)(std::string_view key) = nullptr;
};

}  // namespace tarnvale
