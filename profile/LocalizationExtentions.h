#pragma once

#include <string>
#include <string_view>

#include "combat/CharacterClassEnum.h"
#include "combat/HeroType.h"

namespace tarnvale {

// The one text lookup the rest of the game calls: by localisation key, by
// hero (its name) or by character class.
class LocalizationExtentions {
public:
    static std::string Localized(std::string_view key);
    // Any value that is not one of the eight heroes reads as the lion.
    static std::string Localized(HeroType type);
    // Anything but exactly one of the four classes reads as the mage.
    static std::string Localized(CharacterClassEnum type);

private:
    static std::string_view NameKey(HeroType type);
    static std::string_view ClassKey(CharacterClassEnum type);
};

}  // namespace tarnvale
