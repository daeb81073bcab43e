#include "profile/LocalizationExtentions.h"

#include "foundation/ui/TextLocalization.h"
#include "profile/LocalizationManager.h"

namespace tarnvale {

namespace {

// The widgets below the profile show their keys through these texts.
const bool kWidgetTextsLocalized =
    (TextLocalization::SetLocalize(static_cast<std::string (*)(std::string_view)>(&LocalizationExtentions::Localized)),
     true);

}  // namespace

std::string LocalizationExtentions::Localized(std::string_view key) { return LocalizationManager::GetText(key); }

std::string LocalizationExtentions::Localized(HeroType type) { return LocalizationManager::GetText(NameKey(type)); }

std::string LocalizationExtentions::Localized(CharacterClassEnum type) {
    return LocalizationManager::GetText(ClassKey(type));
}

std::string_view LocalizationExtentions::NameKey(HeroType type) {
    switch (type) {
        case HeroType::Fox: return "MS_Heroes_Fox_name";
        case HeroType::Hawk: return "MS_Heroes_Hawk_name";
        case HeroType::Salamander: return "MS_Heroes_Salamander_name";
        case HeroType::Bear: return "MS_Heroes_Bear_name";
        case HeroType::Snake: return "MS_Heroes_Snake_name";
        case HeroType::Crow: return "MS_Heroes_Crow_name";
        case HeroType::Spider: return "MS_Heroes_Spider_name";
        case HeroType::Lion:
        case HeroType::None: break;
    }
    return "MS_Heroes_Lion_name";
}

std::string_view LocalizationExtentions::ClassKey(CharacterClassEnum type) {
    switch (type) {
        case CharacterClassEnum::Range: return "MS_Heroes_Class_range";
        case CharacterClassEnum::Rogue: return "MS_Heroes_Class_rogue";
        case CharacterClassEnum::Warrior: return "MS_Heroes_Class_warrior";
        case CharacterClassEnum::Mage: break;
    }
    return "MS_Heroes_Class_mage";
}

}  // namespace tarnvale
