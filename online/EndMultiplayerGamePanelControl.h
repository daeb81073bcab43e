/*
 * Declares an end-of-game panel that keeps its scene references as one Settings copy. Init and
 * ClearAwards read that copy, so Configure has to run before Init for the menu button to be bound.
 */
#pragma once

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace tarnvale {

// An end-of-game panel with award labels that nothing fills yet: showing it
// empties them and shows the information caption.
class EndMultiplayerGamePanelControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Label> yourStatusLbl;
        engine::Ref<ui::Label> opponentsStatusLbl;
        engine::Ref<ui::Label> opponentNameLbl;
        engine::Ref<ui::Label> runeLbl;
        engine::Ref<ui::Label> experienceLbl;
        engine::Ref<ui::Label> rankingLbl;
        engine::Ref<ui::Label> infoLbl;
        engine::Ref<ui::Button> menuBtn;
    };
    // The base takes its own part of the settings, while the copy kept here holds the base fields
    // as well.
    void Configure(const Settings& settings) {
        PanelControl::Configure(settings);
        settings_ = settings;
    }

    void Init() override;
    // Releases nothing: the click handler bound in Init is not removed here.
    void Relese() override {}
    void Show() override;
    void Reset();
    bool CanShowAward() const { return canShowAward_; }

private:
    void ClearAwards();

    Settings settings_;
    bool canShowAward_ = false;
};

TARNVALE_UI_DECLARE_SETTINGS(EndMultiplayerGamePanelControl::Settings);

}  // namespace tarnvale
