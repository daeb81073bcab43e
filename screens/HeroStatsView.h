#pragma once

#include <array>
#include <string>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

// The hero's stat widgets that the shop and the in-level talent tree both
// show: level, name, class, the three bars with their values and the six
// characteristics. Each may be absent.
struct HeroStatsSettings : PanelControl::Settings {
    engine::Ref<ui::Label> levelLbl;
    engine::Ref<ui::Label> heroNameLbl;
    engine::Ref<ui::Label> heroClassLbl;
    engine::Ref<ui::Label> expValueLbl;
    engine::Ref<ui::ProgressBar> expPrg;
    engine::Ref<ui::Label> healthValueLbl;
    engine::Ref<ui::ProgressBar> hpPrg;
    engine::Ref<ui::Label> manaValueLbl;
    engine::Ref<ui::ProgressBar> manaPrg;
    engine::Ref<ui::Label> agilityLbl;
    engine::Ref<ui::Label> strengthLbl;
    engine::Ref<ui::Label> inteligenceLbl;
    engine::Ref<ui::Label> damageLbl;
    engine::Ref<ui::Label> physicResistLbl;
    engine::Ref<ui::Label> magicResistLbl;
};

TARNVALE_UI_DECLARE_SETTINGS(HeroStatsSettings);

// Fills those widgets; an absent one is skipped.
class HeroStatsView {
public:
    // Agility, strength, intelligence, damage, physical and magic resistance.
    using Characteristics = std::array<std::string, 6>;

    static void SetText(const engine::Ref<ui::Label>& label, const std::string& text);
    static void SetBar(const engine::Ref<ui::ProgressBar>& bar, float value);
    // A stat cut to a whole number toward zero.
    static std::string Whole(float value);
    // The level, and the selected hero's localised name and class.
    static void ShowTitle(const HeroStatsSettings& widgets, int level);
    static void ShowCharacteristics(const HeroStatsSettings& widgets, const Characteristics& texts);
};

}  // namespace tarnvale
