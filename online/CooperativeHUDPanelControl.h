#pragma once

#include <nlohmann/json_fwd.hpp>

#include "levels/HUDPanelControl.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class AltarHero;
class GamePerson;
class PersonInfo;

namespace ui {
class Button;
class ProgressBar;
class Sprite;
}  // namespace ui

// The level HUD of a cooperative game: the portrait, the effect strip and the
// pause button of the adventure HUD, both altars' health and the minimap
// switch. The server sends the enemies, so there is no wave progress: enemy
// deaths change nothing here.
class CooperativeHUDPanelControl final : public HUDPanelControl {
public:
    struct Settings : HUDPanelControl::Settings {
        engine::Ref<ui::ProgressBar> myAltarHeroesHealthPrg;
        engine::Ref<ui::ProgressBar> opponentAltarHeroesHealthPrg;
        engine::Ref<AltarHero> altar;
        engine::Ref<ui::Button> switchMapBtn;
        engine::Ref<ui::Sprite> mapIconSprt;
    };
    void Configure(const Settings& settings) {
        HUDPanelControl::Configure(settings);
        settings_ = settings;
    }

    void Show() override;
    void Init() override;
    void Relese() override;
    void UpdateCurrentWaveInfo() override {}

    void UpdateMyAltarHealth(GamePerson& altar, int current, int maximum);
    void UpdateOpponentAltarHealth(const PersonInfo& person);
    void SwitchMap();

    // current / maximum in 0..1; a maximum below 1 counts as 1, so an altar
    // without health yet never divides by zero.
    static float AltarBarValue(int current, int maximum);

    ui::ProgressBar* MyAltarHeroesHealthPrg() const { return settings_.myAltarHeroesHealthPrg.Get(); }
    ui::ProgressBar* OpponentAltarHeroesHealthPrg() const { return settings_.opponentAltarHeroesHealthPrg.Get(); }
    ui::Sprite* MapIconSprt() const { return settings_.mapIconSprt.Get(); }
    ui::Button* SwitchMapBtn() const { return settings_.switchMapBtn.Get(); }

protected:
    // Only the panel's own start step: no one-part progress bar here.
    void OnStart() override;

private:
    Settings settings_;
    engine::ListenHandle enemyKilled_;
    engine::ListenHandle heroSpawned_;
    engine::ListenHandle myAltarHealth_;
    engine::ListenHandle opponentAltarHealth_;
};

TARNVALE_UI_DECLARE_SETTINGS(CooperativeHUDPanelControl::Settings);

}  // namespace tarnvale
