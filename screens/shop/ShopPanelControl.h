#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/ui/CountersManager.h"
#include "foundation/ui/PanelControl.h"
#include "items/InventoryType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "platform/ui/SettingsJson.h"
#include "screens/HeroStatsView.h"
#include "screens/StoreType.h"
#include "screens/shop/ShopTab.h"
#include "screens/things/IThingSlot.h"

namespace tarnvale {

namespace ui {
class Button;
class Grid;
class Label;
class ProgressBar;
}  // namespace ui

class FastExchangeControl;
class HeroRenderControl;
class ShopBagSlot;
class ShopCounter;
class ShopInventorySlot;
class ShopScrollBagItem;
class ShopSellBar;
class ShopTabButton;
class ThingDescriptionControl;
class TweensPlayer;

// The menu's shop: five tabs with their buttons, the selected hero's picture,
// stats and inventory, the shared bag in rows that grow and shrink with it,
// the currency counters, the sell bar, the description popup and the fast
// exchange. It marks the slots able to take whatever a tab item or bag
// widget picks, and answers the thing manager's free-slot questions.
class ShopPanelControl final : public PanelControl, public ICounterControl, public IThingSlotSource {
public:
    struct Settings : HeroStatsSettings {
        engine::Ref<ui::Button> backBtn;
        engine::Ref<ThingDescriptionControl> thingDescription;
        engine::Ref<FastExchangeControl> exchangeDialog;
        std::vector<engine::Ref<ShopInventorySlot>> inventorySlots;
        // The full-screen shadow; the widget on its object catches touches while a thing is picked.
        engine::Ref<TweensPlayer> shadowFilter;
        // May be absent.
        engine::Ref<HeroRenderControl> renderControl;
        engine::Ref<ShopCounter> goldCounter;
        engine::Ref<ShopCounter> runeCounter;
        engine::Ref<ShopSellBar> sellBar;
        std::vector<engine::Ref<ShopTabButton>> tabsButtons;
        // The template of a bag row (a ShopScrollBagItem on its root).
        engine::TemplateRef bagSlotTemplate;
        engine::Ref<ui::Grid> bagSlotsGrig;
        int minBagRows = 2;
    };
    void Configure(const Settings& settings);

    engine::Event<void()> OnHidePanel;
    // Raised at the start of every opening.
    static inline engine::StaticEvent<void()> OnShow;

    // Does nothing here: the shop always opens on a tab.
    void Show() override {}
    void Show(ShopType shopType);
    void Hide() override;
    void Init() override;
    void Relese() override;

    // The tab type last asked for by the menu or a tab button.
    ShopType CurrentType() const { return currentType_; }

    // ---- ICounterControl ----
    void UpdateManual(CouterValueType valueType) override;
    void SetManualUpdateMode() override;
    void SetAutomaticalUpdateMode() override;

    // ---- IThingSlotSource ----
    std::vector<IThingSlot*> InventorySlots() const override;
    std::vector<IThingSlot*> BagSlots() const override;

    // ---- handed to tabs and widgets ----
    // Marks the slots able to take the thing; nothing clears every mark.
    void SelectInInventoryAndBag(const std::optional<std::string>& thingId);
    void ShowSellBar(bool isShow);
    void TurnShopBagItemsCollider(bool value);

    // ---- the thing manager's questions ----
    // No empty equipment slot widget (scroll slots do not count, nor
    // widgets never bound).
    bool IsInventoryFull();
    // The mask of a random empty equipment widget; Scrolls when none.
    InventoryType GetRandomEmptyInventorySlot();
    std::vector<ShopInventorySlot*> GetEmptyInventorySlots() const;

    // ---- the bag rows ----
    void CheckEmptySlots();
    int BagRowCount() const { return static_cast<int>(shopScrollBagItemRows_.size()); }
    std::vector<ShopBagSlot*> BagSlotWidgets() const;

    // Redraws the recommended tab for the selected hero.
    void UpdateRecommendTab();

    void ShowTab(ShopType shopType);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void UpdateInventory(bool immediately);
    void InitInventorySlots();
    void InitBagSlots();
    void UpdateSlots(bool immediately);
    void InitShopBugSlots();
    ShopScrollBagItem* CreateShopBagItem();
    // The last row and its widgets out of the lists; the row destroyed now or at the frame's end.
    void RemoveLastRow(bool now);
    void UpdateCharacteristics();
    void UpdateHeroInfo();
    void InventoryChanged();
    void ListenToCurrency();
    void UpdateGold(int current, int change);
    void UpdateRune(int current, int change);
    void HidePopups();
    ShopTab::Selector MakeSelector();

    Settings settings_;
    ShopType currentType_ = ShopType::Recommend;
    std::vector<engine::Ref<ShopBagSlot>> bagSlots_;
    std::vector<engine::Ref<ShopScrollBagItem>> shopScrollBagItemRows_;
    bool slotsBound_ = false;
    engine::ListenHandle inventoryChanged_;
    engine::ListenHandle goldChanged_;
    engine::ListenHandle runeChanged_;
};

TARNVALE_UI_DECLARE_SETTINGS(ShopPanelControl::Settings);

}  // namespace tarnvale
