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
class UseProblemPanel;

namespace ui {
class Button;
class ProgressBar;
class Sprite;
}  // namespace ui

// The level HUD of a player-against-player game: the wave progress, the
// portrait, the effect strip and the pause button of the adventure HUD,
// without its bonus-stage timer, plus both altars' health and the switch of
// the minimap between own units, the other player's and both.
class MultiplayerHUDPanelControl final : public HUDPanelControl {
public:
    struct Settings : HUDPanelControl::Settings {
        engine::Ref<ui::ProgressBar> myAltarHeroesHealthPrg;
        engine::Ref<ui::ProgressBar> opponentAltarHeroesHealthPrg;
        engine::Ref<AltarHero> altar;
        engine::Ref<ui::Button> switchMapBtn;
        engine::Ref<ui::Sprite> mapIconSprt;
        // The HUD's way to the trouble buttons: opens and closes their panel.
        engine::Ref<ui::Button> troublesBtn;
        engine::Ref<UseProblemPanel> troublesPanel;
    };
    void Configure(const Settings& settings) {
        HUDPanelControl::Configure(settings);
        settings_ = settings;
    }

    void Init() override;
    void Show() override;
    void Relese() override;

    void UpdateMyAltarHealth(GamePerson& person, int current, int maximum);
    void UpdateOpponentAltarHealth(const PersonInfo& person);
    void SwitchMap();
    // Opens the trouble panel, or closes it when it is open.
    void SwitchTroublesPanel();

    ui::ProgressBar* MyAltarHeroesHealthPrg() const { return settings_.myAltarHeroesHealthPrg.Get(); }
    ui::ProgressBar* OpponentAltarHeroesHealthPrg() const { return settings_.opponentAltarHeroesHealthPrg.Get(); }
    ui::Sprite* MapIconSprt() const { return settings_.mapIconSprt.Get(); }
    ui::Button* SwitchMapBtn() const { return settings_.switchMapBtn.Get(); }
    ui::Button* TroublesBtn() const { return settings_.troublesBtn.Get(); }
    UseProblemPanel* TroublesPanel() const { return settings_.troublesPanel.Get(); }

protected:
    // Only the panel's own start step: no one-part progress bar here.
    void OnStart() override;

private:
    Settings settings_;
    engine::ListenHandle waveStart_;
    engine::ListenHandle enemyKilled_;
    engine::ListenHandle heroSpawned_;
    engine::ListenHandle myAltarHealth_;
    engine::ListenHandle opponentAltarHealth_;
};

TARNVALE_UI_DECLARE_SETTINGS(MultiplayerHUDPanelControl::Settings);

}  // namespace tarnvale
