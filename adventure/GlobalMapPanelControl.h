#pragma once

#include "foundation/ui/CountersManager.h"
#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace tarnvale {

// The adventure map. For now a panel that never moves or zooms, shows the
// player's gold and runes, opens the game settings and the shop; the map, its stages,
// chests and other buttons come with the adventure map.
class GlobalMapPanelControl final : public PanelControl, public ICounterControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Button> settingsBtn;
        engine::Ref<ui::Button> storeBtn;
    };
    void Configure(const Settings& settings);

    bool IsMoving() const { return false; }
    bool IsZooming() const { return false; }

    void UpdateManual(CouterValueType valueType) override;
    void SetManualUpdateMode() override { automatic_ = false; }
    void SetAutomaticalUpdateMode() override { automatic_ = true; }

    // What the map's currency buttons show.
    int ShownGold() const { return shownGold_; }
    int ShownRune() const { return shownRune_; }

    void Init() override;
    void Relese() override;

    // The settings button's action.
    void OpenSettings();
    // The store button's: the chests tab while there are chests to open,
    // else the recommended things.
    void OpenRecommendStore();

private:
    Settings settings_;
    bool automatic_ = true;
    int shownGold_ = 0;
    int shownRune_ = 0;
};

TARNVALE_UI_DECLARE_SETTINGS(GlobalMapPanelControl::Settings);

}  // namespace tarnvale
