/*
 * Fills one row of a hero list with the hero's localized name and description and its three class
 * stats. The stats are not in the hero record itself, so they are read from a short-lived instance
 * of its template.
 */
#include "screens/heroes/HeroListItem.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "profile/LocalizationExtentions.h"
#include "units/CharacterClass.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(HeroListItem::Settings, nameLbl, strengthLbl, agilityLbl, intelligenceLbl, descriptionLbl)
TARNVALE_REGISTER_COMPONENT(HeroListItem);

namespace {

// An unset label is passed over, so a row may show fewer fields.
void HeroListItemSetText(const engine::Ref<ui::Label>& label, const std::string& text) {
    if (ui::Label* shown = label.Get()) shown->SetText(text);
}

}  // namespace

void HeroListItem::Init(const SelectHeroManager::HeroInfoContainer& hero) {
    HeroListItemSetText(settings_.nameLbl, LocalizationExtentions::Localized(hero.HeroName()));
    HeroListItemSetText(settings_.descriptionLbl, LocalizationExtentions::Localized(hero.Description()));
    // The class stats are read from a passing copy of the template.
    if (const std::shared_ptr<const engine::Template> templ = hero.HeroParameters()) {
        engine::GameObject& made = engine::Instantiate(*templ);
        // If the template has no CharacterClass, the three stat labels keep the text they had.
        if (CharacterClass* stats = made.GetComponentInChildren<CharacterClass>(true)) {
            HeroListItemSetText(settings_.strengthLbl, TextFormat::FloatText(stats->Strength()));
            HeroListItemSetText(settings_.agilityLbl, TextFormat::FloatText(stats->Agility()));
            HeroListItemSetText(settings_.intelligenceLbl, TextFormat::FloatText(stats->Intelligence()));
        }
        // Must come after the stats are turned into text, since they belong to this instance. It
        // also runs when no stats were found, so no copy stays behind.
        engine::DestroyNow(&made);
    } else {
        Console::Error("HeroListItem", "Init()", "no stats template for", ToString(hero.Type()));
    }
    // Kept even when the template is missing.
    heroContainer_ = hero;
}

}  // namespace tarnvale
