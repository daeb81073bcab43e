#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "platform/ui/SettingsJson.h"
#include "screens/shop/ShopItemsSubtabButton.h"
#include "screens/shop/ShopTab.h"

namespace tarnvale {

namespace ui {
class Widget;
}  // namespace ui

class FastExchangeControl;
class ManualBoundsScrollView;
class ShopDragAndDropBar;
class ShopScrollThingPriceItem;
class StorePrice;
class StoreThingPrice;
class ThingDescriptionControl;
class WrapScrollItemContent;

// What the recommended, things and consumables tabs share: a scrolling list
// with one price item per price subgroup of the named groups that keeps a
// price after the tab's filter, the drag bar kept over the visible area, and
// the scroll that brings a newly picked thing into view.
class ShopThingsTab : public ShopTab {
public:
    struct Settings : ShopTab::Settings {
        engine::Ref<ShopDragAndDropBar> dragAndDropBar;
        engine::Ref<ManualBoundsScrollView> scrollList;
        engine::Ref<WrapScrollItemContent> contentWrapper;
        // The template of every list item (a ShopScrollThingPriceItem on its root).
        engine::TemplateRef itemTemplate;
        std::vector<std::string> storeGroups;
        // The screen's parts the items' things work with.
        engine::Ref<ThingDescriptionControl> thingDescription;
        engine::Ref<FastExchangeControl> exchangeDialog;
        // The heights that part the bands where a thing's description opens.
        engine::Ref<engine::Transform> upBorderPosition;
        engine::Ref<engine::Transform> downBorderPosition;
    };

    // The spring strength of the scroll to a picked thing.
    static constexpr float kScrollSpringStrength = 8.0f;

    void Hide() override;
    void Clear();
    ShopScrollThingPriceItem* CreateItem(const std::string& itemName);
    // Scrolls the list so that `content` lies inside the visible area.
    void ScrollTo(ui::Widget& content);
    const std::vector<engine::Ref<ShopScrollThingPriceItem>>& Items() const { return items_; }

protected:
    void ConfigureThings(const Settings& settings);
    const Settings& ThingsSettings() const { return thingsSettings_; }

    // Whether the price's thing belongs on this tab; `heroLevel` is read
    // again for every subgroup.
    virtual bool Passes(const StoreThingPrice& price, int heroLevel) const = 0;

    // Lists the subgroup's passing prices as one item named by `number`;
    // false when none passed.
    bool AddSubgroup(const std::string& group, const std::string& subgroup, int number, const Selector& selector);
    // Lists every subgroup of the group, numbered from 0.
    void AddGroup(const std::string& group, const Selector& selector);
    // The last separator hidden, the list laid out and wrapped again, and the
    // bar's tap bound to this build's items.
    void CloseList();
    // Reset, UpdateItem and Show on every item.
    void UpdateItems();

    void OnUpdate() override;

private:
    // Every item's selection: the picked thing scrolled into view.
    void ItemSelected(ui::Widget* rootItem, ui::Widget* childItem);
    void ResetItems();

    Settings thingsSettings_;
    std::vector<engine::Ref<ShopScrollThingPriceItem>> items_;
    // The items' selection subscriptions and the bar's tap, dropped at every rebuild.
    std::vector<engine::ListenHandle> itemSelections_;
    engine::ListenHandle barTap_;
};

TARNVALE_UI_DECLARE_SETTINGS(ShopThingsTab::Settings);

// What the selected hero can wear now.
class ShopRecommendTab final : public ShopThingsTab {
public:
    using Settings = ShopThingsTab::Settings;
    void Configure(const Settings& settings) { ConfigureThings(settings); }

    void Init(Selector selector) override;
    void Show() override;

protected:
    bool Passes(const StoreThingPrice& price, int heroLevel) const override;
};

// Everything available for use.
class ShopConsumableTab final : public ShopThingsTab {
public:
    using Settings = ShopThingsTab::Settings;
    void Configure(const Settings& settings) { ConfigureThings(settings); }

    void Init(Selector selector) override;
    void Show() override;

protected:
    bool Passes(const StoreThingPrice& price, int heroLevel) const override;
};

// The things the selected hero may carry, whatever their level, all at once
// or one kind at a time through its sub-tab buttons. Rebuilt on every show.
class ShopItemsTab final : public ShopThingsTab {
public:
    struct Settings : ShopThingsTab::Settings {
        // May be empty: the whole list then.
        std::vector<engine::Ref<ShopItemsSubtabButton>> subtabButtons;
    };
    void Configure(const Settings& settings);

    void Init(Selector selector) override;
    void Show() override;

    void ShowSubtab(ItemsType kind);
    // Every subgroup of every group.
    void UpdateTab();
    // One subgroup of each group; stops at the first group without it.
    void UpdateSubTab(const std::string& subgroupTitle);
    void UpdateItems() { ShopThingsTab::UpdateItems(); }

protected:
    void OnCreate() override;
    bool Passes(const StoreThingPrice& price, int heroLevel) const override;

private:
    void ShowDefault();

    std::vector<engine::Ref<ShopItemsSubtabButton>> subtabButtons_;
    Selector selector_;
};

TARNVALE_UI_DECLARE_SETTINGS(ShopItemsTab::Settings);

}  // namespace tarnvale
