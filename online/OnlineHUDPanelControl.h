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

// The level HUD of an online game: the portrait, the effect strip and the
// pause button of the adventure HUD, without its bonus-stage timer, plus both
// altars' health and the switch of the minimap between own units, the other
// player's and both. Each mode names the event of the other player's altar.
class OnlineHUDPanelControl : public HUDPanelControl {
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

    void Init() override;
    void Show() override;
    void Relese() override;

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
    virtual engine::StaticEvent<void(const PersonInfo&)>& OpponentAltarHealthChanged() = 0;

private:
    Settings settings_;
    engine::ListenHandle enemyKilled_;
    engine::ListenHandle heroSpawned_;
    engine::ListenHandle myAltarHealth_;
    engine::ListenHandle opponentAltarHealth_;
};

TARNVALE_UI_DECLARE_SETTINGS(OnlineHUDPanelControl::Settings);

}  // namespace tarnvale
