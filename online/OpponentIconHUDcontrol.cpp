/*
 * Shows the opponent's hero on the HUD by listening to the events of MultiplayerModeManager. The
 * creation event sets the portrait, the level and the experience bar from the multiplayer
 * settings; later events carry a PersonInfo whose values replace them. Creation and destruction
 * also cross-fade the two portraits through ShowPortrait. A widget whose reference is empty is
 * skipped, so the others still update.
 */
#include "online/OpponentIconHUDcontrol.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "net/RequestManager.h"
#include "online/MultiplayerModeManager.h"
#include "online/MultiplayerSettingsContainer.h"
#include "online/PersonInfo.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "profile/AtlasesManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(OpponentIconHUDcontrol::Settings, expPrg, healthPrg, manaPrg, heroIconNormal, heroIconDeath,
                     levelLbl)
TARNVALE_REGISTER_COMPONENT(OpponentIconHUDcontrol);

void OpponentIconHUDcontrol::OnCreate() {
    Listen(MultiplayerModeManager::OnOpponentPersonCreatedOnMap, [this](const PersonInfo& p) { CreateHero(p); });
    Listen(MultiplayerModeManager::OnOpponentPersonDestroyedOnMap,
           [this](const PersonInfo& p) { SwitchHeroIconDeath(p); });
    Listen(MultiplayerModeManager::OnOpponentHeroHealthChanged, [this](const PersonInfo& p) { UpdateHeroHealth(p); });
    Listen(MultiplayerModeManager::OnOpponentHeroManaChanged, [this](const PersonInfo& p) { UpdateHeroMana(p); });
    Listen(MultiplayerModeManager::OnOpponentHeroLevelChanged, [this](const PersonInfo& p) { UpdateHeroLevel(p); });
    Listen(MultiplayerModeManager::OnOpponentHeroExperienceChanged,
           [this](const PersonInfo& p) { UpdateHeroExperience(p); });
}

void OpponentIconHUDcontrol::CreateHero(const PersonInfo& person) {
    // Creation is announced for persons of other types as well; without this test they would reset
    // the hero's portrait and level.
    if (person.type != PersonType::Hero) return;
    const MultiplayerSettingsContainer& card = RequestManager::MultiplayerSettings();
    // Both portraits use the same sprite name, the hero's icon name with "_HUD" added, so an icon
    // "Mage" would become "Mage_HUD". The hero type comes from the settings, as a PersonInfo holds
    // no hero type.
    const std::string portrait = AtlasesManager::GetHeroIconNameBy(card.OpponentHeroType()) + "_HUD";
    if (ui::Sprite* icon = settings_.heroIconNormal.Get()) icon->SetSpriteName(portrait);
    if (ui::Sprite* icon = settings_.heroIconDeath.Get()) icon->SetSpriteName(portrait);
    // Health and mana aren't set here; their bars keep what they show until their own events
    // arrive.
    InitStartParams();
    if (ui::Label* level = settings_.levelLbl.Get()) level->SetText(std::to_string(card.OpponentHeroLevel()));
    // A respawn is announced as a new hero, so this also brings the living portrait back.
    ShowPortrait(true);
}

void OpponentIconHUDcontrol::InitStartParams() {
    const MultiplayerSettingsContainer& card = RequestManager::MultiplayerSettings();
    if (ui::ProgressBar* experience = settings_.expPrg.Get()) {
        // A card from the server that needs no experience counts as needing 1, as the bars do.
        experience->SetValue(static_cast<float>(card.OpponentHeroExperience()) /
                             static_cast<float>(std::max(1, card.OpponentHeroNeedExperience())));
    }
    if (ui::Label* level = settings_.levelLbl.Get()) level->SetText(std::to_string(card.OpponentHeroLevel()));
}

void OpponentIconHUDcontrol::SwitchHeroIconDeath(const PersonInfo& person) {
    // The death of any other person must not fade the hero's portrait.
    if (person.type != PersonType::Hero) return;
    ShowPortrait(false);
}

void OpponentIconHUDcontrol::ShowPortrait(bool alive) {
    // The two fades run for the same time towards opposite ends, so a living hero ends with the
    // dead portrait at 0 and the living one at 1.
    if (ui::Sprite* dead = settings_.heroIconDeath.Get()) {
        ui::AlphaTween::Start(dead->GetGameObject(), kFadeSeconds, alive ? 0.0f : 1.0f);
    }
    if (ui::Sprite* living = settings_.heroIconNormal.Get()) {
        ui::AlphaTween::Start(living->GetGameObject(), kFadeSeconds, alive ? 1.0f : 0.0f);
    }
}

// The type isn't tested here or in the three handlers below, so their events must be raised for
// the hero alone.
void OpponentIconHUDcontrol::UpdateHeroHealth(const PersonInfo& person) {
    if (ui::ProgressBar* bar = settings_.healthPrg.Get()) bar->SetValue(person.Health());
}

void OpponentIconHUDcontrol::UpdateHeroMana(const PersonInfo& person) {
    if (ui::ProgressBar* bar = settings_.manaPrg.Get()) bar->SetValue(person.Mana());
}

void OpponentIconHUDcontrol::UpdateHeroLevel(const PersonInfo& person) {
    // From the first such event on, the relayed level replaces the one taken from the settings.
    if (ui::Label* level = settings_.levelLbl.Get()) level->SetText(std::to_string(person.level));
}

void OpponentIconHUDcontrol::UpdateHeroExperience(const PersonInfo& person) {
    // Experience() already lies between 0 and 1 and treats a needed amount below 1 as 1.
    if (ui::ProgressBar* bar = settings_.expPrg.Get()) bar->SetValue(person.Experience());
}

}  // namespace tarnvale
