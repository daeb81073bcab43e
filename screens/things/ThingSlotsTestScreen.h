#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "screens/things/IThingSlot.h"

namespace tarnvale {

namespace ui {
class Button;
}  // namespace ui

class FastExchangeControl;
class ShopBagSlot;
class ShopInventorySlot;
class ShopSellBar;
class ThingDescriptionControl;

// The thing slots' test scene (data/scenes/ThingSlotsTest.json): copies of
// the shop's slot widget templates for the selected hero's inventory and the
// bag laid out in two rows, the sell bar, the description panel with its
// exchange dialog, and one offer that opens the panel for a purchase. It
// binds the widgets as the shop does, fills a fresh profile's bag and
// inventory with what the scene names, and logs the balances after every
// change, so a script of touches shows what happened.
class ThingSlotsTestScreen final : public engine::Component, public IThingSlotSource {
public:
    static constexpr const char* kSceneName = "ThingSlotsTest";
    // Registers the scene file under its name, with the game's layer table.
    static void RegisterScene();

    struct Settings {
        // The copies go under this transform, each row from its origin (UI units).
        engine::Ref<engine::Transform> layoutRoot;
        engine::TemplateRef inventorySlotTemplate;
        engine::TemplateRef bagSlotTemplate;
        engine::TemplateRef sellBarTemplate;
        engine::TemplateRef descriptionTemplate;
        engine::TemplateRef exchangeTemplate;
        // One inventory widget per mask.
        std::vector<std::int32_t> inventoryMasks{1, 2, 4, 8, 16, 96, 96};
        int bagSlotCount = 8;
        engine::Vector2 inventoryOrigin{-450, 200};
        engine::Vector2 bagOrigin{-450, 0};
        float step = 100;
        engine::Vector2 sellBarPosition{0, -200};
        engine::Vector2 descriptionPosition{450, 250};
        engine::Vector2 exchangePosition{450, -150};
        // Opens the panel in buy mode for offerThingId.
        engine::Ref<ui::Button> offerButton;
        std::string offerThingId;
        // What a fresh profile starts with: "id-count" per bag slot, in
        // order, and per inventory widget ("" leaves one empty).
        std::vector<std::string> bag;
        std::vector<std::string> inventory;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    std::vector<IThingSlot*> InventorySlots() const override;
    std::vector<IThingSlot*> BagSlots() const override;

    // The drag highlight: every bag widget and the inventory widgets that take the thing.
    void HighlightFor(const std::string* thingId);
    void ShowSellBar(bool shown);
    void OpenOffer();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Build();
    engine::GameObject* Copy(const engine::TemplateRef& templ, engine::Vector2 at);
    void BindWidgets();
    void FillFreshProfile();
    void LogBalances(const char* what) const;

    Settings settings_;
    std::vector<engine::Ref<ShopInventorySlot>> inventorySlots_;
    std::vector<engine::Ref<ShopBagSlot>> bagSlots_;
    engine::Ref<ShopSellBar> sellBar_;
    engine::Ref<ThingDescriptionControl> description_;
    engine::Ref<FastExchangeControl> exchange_;
};

}  // namespace tarnvale
