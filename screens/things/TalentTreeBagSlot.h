#pragma once

#include <nlohmann/json_fwd.hpp>

#include "screens/things/BagSlotWidget.h"

namespace tarnvale {

// The in-level talent tree's bag slot: a click shows its thing (for sale or
// for information, as the layout says), and drags only where the layout
// allows them.
class TalentTreeBagSlot final : public BagSlotWidget {
public:
    struct Settings : BagSlotWidget::Settings {
        bool useDragAndDrop = true;
        bool sellAvaliable = false;
    };
    void Configure(const Settings& settings);

    TalentTreeBagSlot() : BagSlotWidget(ThingSlotScreen::TalentTree) {}

    void Init(int bagIndex, Selector inventoryAndBagSelector);

protected:
    bool FillDescription(ThingDescriptionControl& panel) override;
    bool ShowsCloseBarOnRelease() const override { return false; }
    void AfterDragBegan() override;
    void EndSteps(bool afterSale) override;

private:
    bool useDragAndDrop_ = true;
    bool sellAvaliable_ = false;
};

void to_json(nlohmann::json& j, const TalentTreeBagSlot::Settings& settings);
void from_json(const nlohmann::json& j, TalentTreeBagSlot::Settings& settings);

}  // namespace tarnvale
