/*
 * Writes hero data into a set of labels and bars. The title and characteristics functions go
 * through SetText, which skips a widget that is not there, so a layout may leave some out.
 */
#include "screens/HeroStatsView.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "profile/LocalizationExtentions.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(HeroStatsSettings, PanelControl::Settings, levelLbl, heroNameLbl, heroClassLbl,
                              expValueLbl, expPrg, healthValueLbl, hpPrg, manaValueLbl, manaPrg, agilityLbl,
                              strengthLbl, inteligenceLbl, damageLbl, physicResistLbl, magicResistLbl)

void HeroStatsView::SetText(const engine::Ref<ui::Label>& label, const std::string& text) {
    if (ui::Label* shown = label.Get()) shown->SetText(text);
}

void HeroStatsView::SetBar(const engine::Ref<ui::ProgressBar>& bar, float value) {
    if (ui::ProgressBar* shown = bar.Get()) shown->SetValue(value);
}

// The cast drops the fraction toward zero and does not round: 99.9 gives "99".
std::string HeroStatsView::Whole(float value) { return std::to_string(static_cast<long long>(value)); }

void HeroStatsView::ShowTitle(const HeroStatsSettings& widgets, int level) {
    SetText(widgets.levelLbl, std::to_string(level));
    // With no hero selected the name label keeps its earlier text, while level and class are still
    // written.
    if (const SelectHeroManager::HeroInfoContainer* selected = SelectHeroManager::SelectedHero())
        SetText(widgets.heroNameLbl, LocalizationExtentions::Localized(selected->HeroName()));
    SetText(widgets.heroClassLbl, LocalizationExtentions::Localized(SelectHeroManager::SelectedCharacterClassType()));
}

void HeroStatsView::ShowCharacteristics(const HeroStatsSettings& widgets, const Characteristics& texts) {
    // The array is read by position, so the caller must fill it in this order: agility, strength,
    // intelligence, damage, physical resistance, magic resistance. A swapped pair would show under
    // the wrong labels with no error.
    SetText(widgets.agilityLbl, texts[0]);
    SetText(widgets.strengthLbl, texts[1]);
    SetText(widgets.inteligenceLbl, texts[2]);
    SetText(widgets.damageLbl, texts[3]);
    SetText(widgets.physicResistLbl, texts[4]);
    SetText(widgets.magicResistLbl, texts[5]);
}

}  // namespace tarnvale
