#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "screens/things/ThingSlotWidget.h"

namespace tarnvale {

class Inventory;
class InventorySlot;

// A slot widget bound to one slot of a hero's inventory (by its place in
// the inventory). It takes the kinds its type mask names and shows its
// default icon while empty. The kinds say whose inventory it is and how a
// thing goes in and out.
class InventorySlotWidget : public ThingSlotWidget {
public:
    struct Settings : ThingSlotWidget::Settings {
        std::int32_t typeMask = 0;
        std::string defaultIconName;
    };

    bool IsBagWidget() const final { return false; }
    std::int32_t TypeMask() const { return inventorySettings_.typeMask; }
    // The screen's layout gives each copy of a template its kinds.
    void SetTypeMask(std::int32_t mask) { inventorySettings_.typeMask = mask; }
    // The inventory slot's place; -1 while unbound.
    int SlotIndex() const { return slotIndex_; }

    void UpdateSlot(bool immediately) override;
    std::string ThingId() const final;
    InventoryType ThingType() const final;
    int TryAdd(std::string_view thingId, int count) final;
    int TryRemove(std::string_view thingId, int count) final;
    bool SupportType(InventoryType type) const final;
    int Count() const final;
    int Capacity() const final;

protected:
    using ThingSlotWidget::ThingSlotWidget;
    void ConfigureInventory(const Settings& settings);
    void BindSlot(int slotIndex) { slotIndex_ = slotIndex; }

    // The inventory behind the widget; nullptr when there is none now.
    virtual Inventory* ModelInventory() const = 0;
    // One thing of the id into the bound slot; false when it was refused
    // (nothing of it is left behind).
    [[nodiscard]] virtual bool AddOne(std::string_view thingId) = 0;
    [[nodiscard]] virtual bool RemoveOne(std::string_view thingId) = 0;

    std::string IconName() const final;
    engine::Color BacklightColor() const final;
    const InventorySlot* Model() const;

private:
    Settings inventorySettings_;
    int slotIndex_ = -1;
};

// The menu screens' widgets: the selected hero's inventory of the things
// manager, filled with copies the manager makes.
class MenuInventorySlotWidget : public InventorySlotWidget {
protected:
    using InventorySlotWidget::InventorySlotWidget;
    Inventory* ModelInventory() const final;
    [[nodiscard]] bool AddOne(std::string_view thingId) final;
    [[nodiscard]] bool RemoveOne(std::string_view thingId) final;
};

void to_json(nlohmann::json& j, const InventorySlotWidget::Settings& settings);
void from_json(const nlohmann::json& j, InventorySlotWidget::Settings& settings);

}  // namespace tarnvale
