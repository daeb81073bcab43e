/*
 * Connects a row of ability buttons to the abilities behind them and to one shared description
 * panel. At start each button is initialised and its three events are bound to the handlers here.
 * A tap then ends in the ability's OwnerRun, while a hold places and fills the description until
 * the hold ends. No ability state is kept here: each handler asks the button for its ability
 * again.
 */
#include "online/MultiplayerAbilitiesPanelControl.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "online/MultiplayerAbilityBase.h"
#include "online/MultiplayerAbilityButton.h"
#include "online/MultiplayerAbilityDescriptionPanelControl.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(MultiplayerAbilitiesPanelControl::Settings, abilites, description)
TARNVALE_REGISTER_COMPONENT(MultiplayerAbilitiesPanelControl);

void MultiplayerAbilitiesPanelControl::OnStart() {
    // The abilities stand in the mode's scene; by the first frame they are all there.
    for (const engine::Ref<MultiplayerAbilityButton>& held : settings_.abilites) {
        MultiplayerAbilityButton* button = held.Get();
        // An empty slot in the settings is skipped, and the rest of the row still gets wired.
        if (button == nullptr) continue;
        button->Init();
        Listen(button->OnClampedStarted, [this](MultiplayerAbilityButton& b) { OnClampButtonStarted(b); });
        Listen(button->OnClampedEnded, [this](MultiplayerAbilityButton& b) { OnClampButtonEnded(b); });
        Listen(button->OnClicked, [this](MultiplayerAbilityButton& b) { OnClickedButton(b); });
    }
    // Hidden even when no button was wired, so the panel stays closed until the first hold.
    if (MultiplayerAbilityDescriptionPanelControl* description = Description()) description->Hide();
}

void MultiplayerAbilitiesPanelControl::OnClampButtonStarted(MultiplayerAbilityButton& button) {
    MultiplayerAbilityDescriptionPanelControl* description = Description();
    MultiplayerAbilityBase* ability = button.CurrentAbility();
    if (description == nullptr || ability == nullptr) return;
    // Both stand under the same parent, so the panel opens beside the button.
    description->SetLocalPosition(button.LocalPosition());
    description->ShowDescription(*ability);
}

void MultiplayerAbilitiesPanelControl::OnClampButtonEnded(MultiplayerAbilityButton& button) {
    (void)button;
    // Which button was released does not matter, since the whole row shares this panel.
    if (MultiplayerAbilityDescriptionPanelControl* description = Description()) description->Hide();
}

void MultiplayerAbilitiesPanelControl::OnClickedButton(MultiplayerAbilityButton& button) {
    MultiplayerAbilityBase* ability = button.CurrentAbility();
    if (ability == nullptr) return;
    // The ability itself refuses a use it cannot pay for or is still cooling
    // from; the log says why a tap did nothing.
    if (!ability->CanActive()) {
        // CanActive fails for several reasons, so they are told apart in order. The hero comes
        // first because EnoughMana is also false without one. With a hero at 120 mana and a cost
        // of 300 the log reads 120 of 300; with mana enough, only a running effect or the cooldown
        // is left.
        Hero* hero = HeroManager::CurrentHero();
        if (hero == nullptr) {
            Console::Log("MultiplayerAbilitiesPanelControl", "OnClickedButton()", "the ability", ability->Id(),
                         "is not ready: no hero to pay for it");
        } else if (!ability->EnoughMana()) {
            Console::Log("MultiplayerAbilitiesPanelControl", "OnClickedButton()", "the ability", ability->Id(),
                         "is not ready: mana", hero->Mana(), "of", ability->ManaCost());
        } else {
            Console::Log("MultiplayerAbilitiesPanelControl", "OnClickedButton()", "the ability", ability->Id(),
                         "is not ready: it is running or cooling down");
        }
    }
    ability->OwnerRun();
}

}  // namespace tarnvale
