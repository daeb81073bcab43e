#pragma once

#include <string_view>

namespace tarnvale {

// The interface languages: the key a language is stored and shown under,
// and the code of its column in the localisation table.
struct Locale {
    static constexpr std::string_view kEnglishLanguage = "MS_Settings_Languages_english";
    static constexpr std::string_view kRussianLanguage = "MS_Settings_Languages_russian";
    static constexpr std::string_view kEnglishCode = "EN";
    static constexpr std::string_view kRussianCode = "RU";

    // Only the Russian key has its own column; anything else reads English,
    // so a stale or foreign stored value still shows texts.
    static constexpr std::string_view CodeOf(std::string_view languageKey) {
        return languageKey == kRussianLanguage ? kRussianCode : kEnglishCode;
    }

    // The language a device starts with, from its system language name.
    static constexpr std::string_view DefaultLanguage(std::string_view systemLanguage) {
        return systemLanguage == "Russian" ? kRussianLanguage : kEnglishLanguage;
    }
};

}  // namespace tarnvale
