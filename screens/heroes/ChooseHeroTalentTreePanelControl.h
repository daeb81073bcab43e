#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "combat/HeroType.h"
#include "foundation/ui/PanelControl.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class EventListener;
class Label;
}  // namespace ui

class AbilityBase;
class DescriptionAbilityParameters;
class TalentTreeAbilityParameterButton;

// The hero choice screen's talent tree for the selected hero: it counts the
// free points itself from the stored level, raises the tapped node and
// stores the level data of every ability after each upgrade.
class ChooseHeroTalentTreePanelControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::EventListener> closeButton;
        std::vector<engine::Ref<TalentTreeAbilityParameterButton>> parametrButtons;
        engine::Ref<DescriptionAbilityParameters> description;
        engine::Ref<ui::Label> pointsLbl;
    };
    void Configure(const Settings& settings);

    engine::Event<void()> OnHidePanel;

    using PanelControl::Show;
    void Show(const std::vector<AbilityBase*>& newAbilities);
    void SetAbilities(const std::vector<AbilityBase*>& newAbilities);
    void Init() override;

    // Level minus every point spent; not clamped, so it may go below 0.
    int UpgradeFreePoints() const;
    static HeroType SelectedHeroType();

    void UpdateParametersButtons();
    void ClickParametr(TalentTreeAbilityParameterButton& button);
    void UpgradeParametr();
    void CloseDescription();
    // Bound to the close button's press: it runs on the press and the release.
    void Close(engine::GameObject& touched, bool state);

    TalentTreeAbilityParameterButton* CurrentButton() const { return currentButton_.Get(); }
    DescriptionAbilityParameters* Description() const { return settings_.description.Get(); }

private:
    std::vector<AbilityBase*> Abilities() const;

    Settings settings_;
    engine::Ref<TalentTreeAbilityParameterButton> currentButton_;
    std::vector<engine::Ref<AbilityBase>> abilities_;
    bool hasAbilities_ = false;
};

TARNVALE_UI_DECLARE_SETTINGS(ChooseHeroTalentTreePanelControl::Settings);

}  // namespace tarnvale
