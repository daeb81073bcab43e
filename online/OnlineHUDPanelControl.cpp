/*
 * Keeps an online level's HUD in step with the match. Init subscribes to the events, OnStart puts
 * this HUD in the game panel's slot, and Relese ends the four subscriptions whose handles are
 * kept. The two altar bars are fed differently: the own altar reports current and maximum health,
 * which AltarBarValue turns into a fraction, while the other player's arrives as a PersonInfo
 * through an event the derived class picks.
 */
#include "online/OnlineHUDPanelControl.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "levels/AltarHero.h"
#include "levels/GamePanelControl.h"
#include "levels/HeroIconHUDcontrol.h"
#include "levels/MapManager.h"
#include "online/MapStateSwitch.h"
#include "online/PersonInfo.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "units/Enemy.h"
#include "units/EnemyManager.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(OnlineHUDPanelControl::Settings, HUDPanelControl::Settings, myAltarHeroesHealthPrg,
                              opponentAltarHeroesHealthPrg, altar, switchMapBtn, mapIconSprt)

void OnlineHUDPanelControl::Init() {
    // In place of the adventure HUD's set-up: no bonus stage, no session time.
    enemyKilled_ = Listen(EnemyManager::OnEnemyKilled, [this](Enemy& enemy) { UpdateEnemiesCounter(enemy); });
    heroSpawned_ = Listen(HeroManager::OnHeroSpawned, [this](Hero& hero) { HeroSpawned(hero); });
    // The own altar is optional; without it there is no subscription and its bar is never updated
    // from here.
    if (AltarHero* own = settings_.altar.Get()) {
        myAltarHealth_ = Listen(own->OnHealthChanged, [this](GamePerson& person, int current, int maximum) {
            UpdateMyAltarHealth(person, current, maximum);
        });
    }
    // The event comes from a virtual call, which works here because Init runs on the finished
    // object; in this class's constructor the derived version could not be reached.
    opponentAltarHealth_ =
        Listen(OpponentAltarHealthChanged(), [this](const PersonInfo& person) { UpdateOpponentAltarHealth(person); });
    if (ui::Button* pause = PauseBtn()) {
        // Any handler already on the button is removed, so one click leads to one ClickPauseButton
        // call.
        pause->OnClick().Clear();
        Listen(pause->OnClick(), [this] { ClickPauseButton(); });
    }
    if (HeroIconHUDcontrol* icon = HeroIcon()) Listen(icon->OnClickIcon, [this] { ClickTalentTreeButton(); });
    if (ui::Button* switchMap = SwitchMapBtn()) {
        switchMap->OnClick().Clear();
        Listen(switchMap->OnClick(), [this] { SwitchMap(); });
    }
}

void OnlineHUDPanelControl::OnStart() {
    PanelControl::OnStart();
    // The level's panel set brings the adventure HUD; this one takes its place.
    if (GamePanelControl* game = GamePanelControl::Current()) game->SetHudPanel(*this);
}

void OnlineHUDPanelControl::Show() {
    HUDPanelControl::Show();
    // Each showing puts the minimap back to both sides, whatever the player had switched to
    // before.
    if (MapManager* map = MapManager::ExistingInstance()) map->SetState(MapManager::MapState::Both);
}

void OnlineHUDPanelControl::Relese() {
    // The handlers capture this, and the enemy, hero and opponent events are static and can
    // outlive the HUD, so a subscription left behind could call into a destroyed object.
    Drop(enemyKilled_);
    Drop(heroSpawned_);
    Drop(myAltarHealth_);
    Drop(opponentAltarHealth_);
    HUDPanelControl::Relese();
}

float OnlineHUDPanelControl::AltarBarValue(int current, int maximum) {
    // The cast comes before the division, since 150 / 600 in integers would be 0 instead of 0.25.
    // The clamp handles the rest: 700 of 600 gives 1, -20 of 600 gives 0, and 5 of 0 is taken as 5
    // / 1 and also gives 1.
    return std::clamp(static_cast<float>(current) / static_cast<float>(std::max(1, maximum)), 0.0f, 1.0f);
}

void OnlineHUDPanelControl::UpdateMyAltarHealth(GamePerson& /*altar*/, int current, int maximum) {
    if (ui::ProgressBar* bar = MyAltarHeroesHealthPrg()) bar->SetValue(AltarBarValue(current, maximum));
}

void OnlineHUDPanelControl::UpdateOpponentAltarHealth(const PersonInfo& person) {
    // The event can report other kinds of person too; without this test their health would move
    // the altar's bar.
    if (person.type != PersonType::Altar) return;
    // Health() goes to the bar as it is, without AltarBarValue, so it has to be on the bar's own
    // scale already.
    if (ui::ProgressBar* bar = OpponentAltarHeroesHealthPrg()) bar->SetValue(person.Health());
}

void OnlineHUDPanelControl::SwitchMap() { MapStateSwitch::SwitchMap(MapIconSprt()); }

}  // namespace tarnvale
