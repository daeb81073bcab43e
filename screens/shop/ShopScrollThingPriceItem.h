#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/WrapContentItem.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "platform/ui/SettingsJson.h"
#include "screens/shop/ShopScrollThingPriceSubItem.h"

namespace tarnvale {

namespace ui {
class Grid;
class Label;
class Widget;
}  // namespace ui

// One section of a shop list: a price subgroup's title and a grid of its
// things. The template is laid out for one row and grows by a cell height per
// further row.
class ShopScrollThingPriceItem final : public WrapContentItem {
public:
    struct Settings {
        engine::Ref<ui::Label> title;
        // Every sub-item is a copy of it.
        engine::TemplateRef subItemTemplate;
        engine::Ref<ui::Grid> grid;
        engine::Ref<ui::Widget> separator;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // The item's root widget and the selected sub-item's root widget.
    engine::Event<void(ui::Widget*, ui::Widget*)> OnSelected;

    // The screen's parts for the sub-items made after this call.
    void InitScreenParts(ThingDescriptionControl* description, FastExchangeControl* exchangeDialog,
                         ShopDragAndDropBar* dragAndDropBar);
    // The screen's two heights that part the high, middle and low bands where
    // the description opens (the anchors themselves come with the sub-item).
    void InitDescriptionBands(engine::Transform* upBorderPosition, engine::Transform* downBorderPosition);
    // One sub-item a price, named "<i>-subItem", then the item grows to its rows.
    void Init(const std::vector<StoreThingPrice*>& prices, ShopScrollThingPriceSubItem::Selector selector);
    // nullptr when the template does not load or holds no sub-item (logged).
    ShopScrollThingPriceSubItem* CreateSubItem(const std::string& itemName);
    void HideSeparator(bool hide);
    void Reset();
    void UpdateItem();
    void Show();
    void Hide();
    void Selected(ui::Widget* child);

    const std::string& Category() const { return category_; }
    std::vector<ShopScrollThingPriceSubItem*> SubItems() const;
    // Rows below the first that n sub-items need at c per row.
    static int ExtraRows(int count, int perRow);

private:
    void SetHitArea(bool on);

    Settings settings_;
    std::vector<engine::Ref<ShopScrollThingPriceSubItem>> subItemList_;
    std::vector<engine::ListenHandle> subItemSelected_;
    std::string category_;
    engine::Ref<ThingDescriptionControl> description_;
    engine::Ref<FastExchangeControl> exchangeDialog_;
    engine::Ref<ShopDragAndDropBar> dragAndDropBar_;
    engine::Ref<engine::Transform> upBorderPosition_;
    engine::Ref<engine::Transform> downBorderPosition_;
};

TARNVALE_UI_DECLARE_SETTINGS(ShopScrollThingPriceItem::Settings);

}  // namespace tarnvale
