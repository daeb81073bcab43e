#pragma once

#include <nlohmann/json_fwd.hpp>

#include "screens/things/InventorySlotWidget.h"

namespace tarnvale {

// The in-level talent tree's equipment slot: its things are the live hero's,
// put on and taken off through the hero, so its stats change at once.
class TalentTreeInventorySlot final : public InventorySlotWidget {
public:
    struct Settings : InventorySlotWidget::Settings {
        bool useDragAndDrop = true;
        bool sellAvaliable = false;
    };
    void Configure(const Settings& settings);

    TalentTreeInventorySlot() : InventorySlotWidget(ThingSlotScreen::TalentTree) {}

    void Init(int slotIndex);

protected:
    Inventory* ModelInventory() const override;
    [[nodiscard]] bool AddOne(std::string_view thingId) override;
    [[nodiscard]] bool RemoveOne(std::string_view thingId) override;
    bool FillDescription(ThingDescriptionControl& panel) override;
    void EndSteps(bool afterSale) override;

private:
    bool useDragAndDrop_ = true;
    bool sellAvaliable_ = false;
};

void to_json(nlohmann::json& j, const TalentTreeInventorySlot::Settings& settings);
void from_json(const nlohmann::json& j, TalentTreeInventorySlot::Settings& settings);

}  // namespace tarnvale
