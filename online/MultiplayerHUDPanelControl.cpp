#include "online/MultiplayerHUDPanelControl.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "levels/AltarHero.h"
#include "levels/GamePanelControl.h"
#include "levels/HeroIconHUDcontrol.h"
#include "levels/MapManager.h"
#include "levels/WavesManager.h"
#include "online/MapStateSwitch.h"
#include "online/MultiplayerModeManager.h"
#include "online/PersonInfo.h"
#include "online/UseProblemPanel.h"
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

TARNVALE_UI_EXTENDED_SETTINGS(MultiplayerHUDPanelControl::Settings, HUDPanelControl::Settings, myAltarHeroesHealthPrg,
                              opponentAltarHeroesHealthPrg, altar, switchMapBtn, mapIconSprt, troublesBtn,
                              troublesPanel)
TARNVALE_REGISTER_COMPONENT(MultiplayerHUDPanelControl);

void MultiplayerHUDPanelControl::Init() {
    // In place of the adventure HUD's set-up: no bonus stage, no session time.
    waveStart_ = Listen(WavesManager::OnStartWave, [this](Wave& wave) { UpdateWaveInfo(wave); });
    enemyKilled_ = Listen(EnemyManager::OnEnemyKilled, [this](Enemy& enemy) { UpdateEnemiesCounter(enemy); });
    heroSpawned_ = Listen(HeroManager::OnHeroSpawned, [this](Hero& hero) { HeroSpawned(hero); });
    if (AltarHero* own = settings_.altar.Get()) {
        myAltarHealth_ = Listen(own->OnHealthChanged, [this](GamePerson& person, int current, int maximum) {
            UpdateMyAltarHealth(person, current, maximum);
        });
    }
    opponentAltarHealth_ = Listen(MultiplayerModeManager::OnOpponentAltarHeroHealthChanged,
                                  [this](const PersonInfo& person) { UpdateOpponentAltarHealth(person); });
    if (ui::Button* pause = PauseBtn()) {
        pause->OnClick().Clear();
        Listen(pause->OnClick(), [this] { ClickPauseButton(); });
    }
    if (HeroIconHUDcontrol* icon = HeroIcon()) Listen(icon->OnClickIcon, [this] { ClickTalentTreeButton(); });
    if (ui::Button* switchMap = SwitchMapBtn()) {
        switchMap->OnClick().Clear();
        Listen(switchMap->OnClick(), [this] { SwitchMap(); });
    }
    if (ui::Button* troubles = TroublesBtn()) {
        troubles->OnClick().Clear();
        Listen(troubles->OnClick(), [this] { SwitchTroublesPanel(); });
    }
}

void MultiplayerHUDPanelControl::OnStart() {
    PanelControl::OnStart();
    // The level's panel set brings the adventure HUD; this one takes its place.
    if (GamePanelControl* game = GamePanelControl::Current()) game->SetHudPanel(*this);
}

void MultiplayerHUDPanelControl::Show() {
    HUDPanelControl::Show();
    if (MapManager* map = MapManager::ExistingInstance()) map->SetState(MapManager::MapState::Both);
}

void MultiplayerHUDPanelControl::Relese() {
    Drop(waveStart_);
    Drop(enemyKilled_);
    Drop(heroSpawned_);
    Drop(myAltarHealth_);
    Drop(opponentAltarHealth_);
    HUDPanelControl::Relese();
}

void MultiplayerHUDPanelControl::UpdateMyAltarHealth(GamePerson& person, int current, int maximum) {
    (void)person;
    ui::ProgressBar* bar = MyAltarHeroesHealthPrg();
    if (bar == nullptr) return;
    // An altar without health yet must not divide by zero.
    bar->SetValue(std::clamp(static_cast<float>(current) / static_cast<float>(std::max(1, maximum)), 0.0f, 1.0f));
}

void MultiplayerHUDPanelControl::UpdateOpponentAltarHealth(const PersonInfo& person) {
    if (person.type != PersonType::Altar) return;
    if (ui::ProgressBar* bar = OpponentAltarHeroesHealthPrg()) bar->SetValue(person.Health());
}

void MultiplayerHUDPanelControl::SwitchMap() { MapStateSwitch::SwitchMap(MapIconSprt()); }

void MultiplayerHUDPanelControl::SwitchTroublesPanel() {
    UseProblemPanel* panel = TroublesPanel();
    if (panel == nullptr) {
        Console::Error("MultiplayerHUDPanelControl", "SwitchTroublesPanel()", GetGameObject().Name(),
                       "names no trouble panel");
        return;
    }
    panel->ShowTrigger();
}

}  // namespace tarnvale
