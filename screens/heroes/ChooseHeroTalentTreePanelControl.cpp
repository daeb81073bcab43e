/*
 * Runs the talent tree page: it holds the selected hero's abilities, turns the hero's level into
 * free points and spends them on tapped nodes. Show takes the abilities and redraws the buttons; a
 * tap remembers its button and opens the description; the description's upgrade event then comes
 * back to UpgradeParametr, which acts on the remembered button. The points are worked out anew
 * from the ability levels whenever they are needed, so there is no counter to keep in step.
 */
#include "screens/heroes/ChooseHeroTalentTreePanelControl.h"

#include <string>

#include <nlohmann/json.hpp>

#include "abilities/AbilityBase.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"
#include "profile/PlayersManager.h"
#include "screens/heroes/DescriptionAbilityParameters.h"
#include "screens/heroes/TalentTreeAbilityParameterButton.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(ChooseHeroTalentTreePanelControl::Settings, PanelControl::Settings, closeButton,
                              parametrButtons, description, pointsLbl)
TARNVALE_REGISTER_COMPONENT(ChooseHeroTalentTreePanelControl);

void ChooseHeroTalentTreePanelControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    settings_ = settings;
}

// One handler serves all the nodes, because each button passes itself along with its event. Empty
// refs are skipped, so a layout that lacks a part still starts.
void ChooseHeroTalentTreePanelControl::Init() {
    for (const engine::Ref<TalentTreeAbilityParameterButton>& ref : settings_.parametrButtons) {
        if (TalentTreeAbilityParameterButton* button = ref.Get())
            Listen(button->OnClick, [this](TalentTreeAbilityParameterButton& tapped) { ClickParametr(tapped); });
    }
    if (ui::EventListener* close = settings_.closeButton.Get())
        Listen(close->OnPress(), [this](engine::GameObject& touched, bool state) { Close(touched, state); });
    if (DescriptionAbilityParameters* description = settings_.description.Get()) {
        Listen(description->ClickUpgrade, [this] { UpgradeParametr(); });
        Listen(description->ClickBack, [this] { CloseDescription(); });
    }
}

HeroType ChooseHeroTalentTreePanelControl::SelectedHeroType() { return SelectHeroManager::SelectedHeroType(); }

// Replaces the list without redrawing; Show or UpdateParametersButtons does that. The flag goes up
// even for an empty list, which keeps "no abilities" apart from "not told yet".
void ChooseHeroTalentTreePanelControl::SetAbilities(const std::vector<AbilityBase*>& newAbilities) {
    abilities_.clear();
    for (AbilityBase* ability : newAbilities) abilities_.emplace_back(ability);
    hasAbilities_ = true;
}

// Drops the refs whose ability is gone, so callers can use the pointers without a null check. The
// list is built on each call and should not be kept across frames.
std::vector<AbilityBase*> ChooseHeroTalentTreePanelControl::Abilities() const {
    std::vector<AbilityBase*> alive;
    for (const engine::Ref<AbilityBase>& ability : abilities_) {
        if (AbilityBase* each = ability.Get()) alive.push_back(each);
    }
    return alive;
}

// The abilities must be set first, as the buttons and the points are drawn from them. A
// description left open for an earlier node is closed before the panel appears.
void ChooseHeroTalentTreePanelControl::Show(const std::vector<AbilityBase*>& newAbilities) {
    SetAbilities(newAbilities);
    UpdateParametersButtons();
    CloseDescription();
    PanelControl::Show();
}

// Hero level 5 with two abilities whose level sums are 2 and 1 gives 5 - 2 - 1 = 2. With no live
// abilities the answer is 0 whatever the level, and without a PlayersManager the level counts as
// 0.
int ChooseHeroTalentTreePanelControl::UpgradeFreePoints() const {
    const std::vector<AbilityBase*> abilities = Abilities();
    if (abilities.empty()) return 0;
    const PlayersManager* players = PlayersManager::ExistingInstance();
    int points = players != nullptr ? players->GetHeroLevel(SelectedHeroType(), false) : 0;
    for (const AbilityBase* ability : abilities) points -= ability->LevelSum();
    return points;
}

void ChooseHeroTalentTreePanelControl::UpdateParametersButtons() {
    if (!hasAbilities_) return;
    TalentTreeAbilityParameterButton::RefreshButtons(settings_.parametrButtons, Abilities(), SelectedHeroType());
    if (ui::Label* points = settings_.pointsLbl.Get()) points->SetText(" " + std::to_string(UpgradeFreePoints()));
}

void ChooseHeroTalentTreePanelControl::ClickParametr(TalentTreeAbilityParameterButton& button) {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    // Remembered because the upgrade event carries no argument; UpgradeParametr finds the node
    // through this ref.
    currentButton_ = &button;
    DescriptionAbilityParameters* description = settings_.description.Get();
    ILevel* level = button.LevelInfo();
    IInfo* info = button.BaseInfo();
    if (description == nullptr || level == nullptr || info == nullptr) return;
    description->Show(*level, *info, button.LocalPosition(), UpgradeFreePoints() > 0);
}

void ChooseHeroTalentTreePanelControl::UpgradeParametr() {
    TalentTreeAbilityParameterButton* button = currentButton_.Get();
    // The points are counted again here instead of relying on the state the upgrade button was
    // drawn with.
    if (button == nullptr || UpgradeFreePoints() <= 0) return;
    ILevel* level = button->LevelInfo();
    if (level == nullptr) return;
    level->LevelUp();
    const HeroType hero = SelectedHeroType();
    if (PlayersManager* players = PlayersManager::ExistingInstance()) {
        // Runs after LevelUp so that the stored data holds the new level. All the live abilities
        // are written, not just the one that owns the node.
        for (AbilityBase* ability : Abilities())
            players->SetHeroAbility(hero, ability->Id(), ability->LevelData(), false);
    }
    Console::Log("ChooseHeroTalentTreePanelControl", "raised", button->NodeId(), "to", level->Level(), "points left",
                 UpgradeFreePoints());
    UpdateParametersButtons();
    CloseDescription();
}

void ChooseHeroTalentTreePanelControl::CloseDescription() {
    if (DescriptionAbilityParameters* description = settings_.description.Get()) description->Hide();
}

// Only announces the wish to close: hiding the page is left to the listeners of OnHidePanel.
void ChooseHeroTalentTreePanelControl::Close(engine::GameObject&, bool) {
    AudioManager::PlayGUIsound(GuiSounds::ClickWhoosh);
    ActionExtension::SafeInvoke(OnHidePanel);
}

}  // namespace tarnvale
