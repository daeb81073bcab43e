#pragma once

#include "foundation/ui/CountersManager.h"
#include "foundation/ui/PanelControl.h"

namespace tarnvale {

// The adventure map. For now a panel that never moves or zooms and shows
// the player's gold and runes; the map, its stages and chests come with the
// adventure map.
class GlobalMapPanelControl final : public PanelControl, public ICounterControl {
public:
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

private:
    bool automatic_ = true;
    int shownGold_ = 0;
    int shownRune_ = 0;
};

}  // namespace tarnvale
