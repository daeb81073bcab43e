/*
 * Builds a section of the shop list from a set of prices and drives its sub-items as a group.
 * Init() copies the template for the non-null prices, listens to each copy's selection, fills it,
 * and then stretches the section to the rows the grid needs. CreateSubItem() hands over the
 * screen's parts and bands as it makes a copy, so InitScreenParts() and InitDescriptionBands()
 * have to run before Init(). Later calls such as Show() and Reset() go to the sub-items still
 * alive, and a selection is passed up through OnSelected together with this section's root.
 */
#include "screens/shop/ShopScrollThingPriceItem.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "items/StoreThingPrice.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"
#include "profile/LocalizationExtentions.h"
#include "screens/shop/ShopDragAndDropBar.h"
#include "screens/store/FastExchangeControl.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(ShopScrollThingPriceItem::Settings, title, subItemTemplate, grid, separator)
TARNVALE_REGISTER_COMPONENT(ShopScrollThingPriceItem);

// Integer division counts the full rows, and one is taken off only when the last row is exactly
// full, because the first row is already in the template's height: 5 at 2 per row gives 2 - 0 = 2,
// 4 gives 2 - 1 = 1, and 1 gives 0. A perRow of zero or less counts as 1, which also avoids a
// division by zero.
int ShopScrollThingPriceItem::ExtraRows(int count, int perRow) {
    if (count <= 0) return 0;
    const int cells = perRow > 0 ? perRow : 1;
    return count / cells - (count % cells == 0 ? 1 : 0);
}

void ShopScrollThingPriceItem::InitScreenParts(ThingDescriptionControl* description,
                                               FastExchangeControl* exchangeDialog,
                                               ShopDragAndDropBar* dragAndDropBar) {
    description_ = description;
    exchangeDialog_ = exchangeDialog;
    dragAndDropBar_ = dragAndDropBar;
}

void ShopScrollThingPriceItem::InitDescriptionBands(engine::Transform* upBorderPosition,
                                                    engine::Transform* downBorderPosition) {
    upBorderPosition_ = upBorderPosition;
    downBorderPosition_ = downBorderPosition;
}

void ShopScrollThingPriceItem::Init(const std::vector<StoreThingPrice*>& prices,
                                    ShopScrollThingPriceSubItem::Selector selector) {
    // The title key comes from the first price alone, so the prices passed in are expected to
    // share a category; an empty list or a null first entry leaves it empty.
    category_ = !prices.empty() && prices.front() != nullptr ? prices.front()->Category() : std::string();
    int made = 0;
    for (std::size_t i = 0; i < prices.size(); ++i) {
        if (prices[i] == nullptr) continue;
        // The name uses the index in prices, not the number made, so a skipped null leaves a gap:
        // entries 0 and 2 become 0-subItem and 2-subItem.
        ShopScrollThingPriceSubItem* subItem = CreateSubItem(std::to_string(i) + "-subItem");
        if (subItem == nullptr) continue;
        subItemSelected_.push_back(Listen(subItem->OnSelected, [this](ui::Widget* child) { Selected(child); }));
        subItem->Init(*prices[i], selector);
        ++made;
    }
    ui::Grid* grid = settings_.grid.Get();
    if (grid == nullptr) return;
    grid->Reposition();
    // Only sub-items really made count. With 5 made, 2 per line and a cell height of 100, the
    // separator drops by 200 and the root grows by 200.
    const float rowsHeight = static_cast<float>(ExtraRows(made, grid->MaxPerLine())) * grid->CellHeight();
    if (ui::Widget* separator = settings_.separator.Get()) {
        engine::Transform& line = separator->GetTransform();
        engine::Vector3 at = line.LocalPosition();
        at.y -= rowsHeight;
        line.SetLocalPosition(at);
    }
    // The widget's hit test follows its size, so the hit area grows with it.
    if (ui::Widget* root = Root()) root->SetHeight(static_cast<int>(std::trunc(root->Height() + rowsHeight)));
}

ShopScrollThingPriceSubItem* ShopScrollThingPriceItem::CreateSubItem(const std::string& itemName) {
    const std::shared_ptr<const engine::Template> model = settings_.subItemTemplate.Load();
    ui::Grid* grid = settings_.grid.Get();
    if (model == nullptr || grid == nullptr) {
        Console::Error("ShopScrollThingPriceItem", "CreateSubItem()", "no sub-item template at",
                       settings_.subItemTemplate.path, "or no grid; the price is left out");
        return nullptr;
    }
    engine::GameObject& made = engine::Instantiate(*model, model->position, model->rotation);
    auto* subItem = made.GetComponent<ShopScrollThingPriceSubItem>();
    if (subItem == nullptr) {
        Console::Error("ShopScrollThingPriceItem", "CreateSubItem()", "the template", settings_.subItemTemplate.path,
                       "holds no sub-item; the price is left out");
        // The copy has already been instantiated, so it is destroyed here rather than left behind
        // as a stray object.
        engine::Destroy(&made);
        return nullptr;
    }
    made.SetActive(true);
    made.SetName(itemName);
    engine::Transform& placed = made.GetTransform();
    // Read before the change of parent and written back after it, so the copy keeps its own local
    // scale whatever the new parent does to it.
    const engine::Vector3 scale = placed.LocalScale();
    placed.SetParent(&grid->GetTransform(), true);
    placed.SetLocalScale(scale);
    placed.SetLocalRotation(model->rotation);
    subItem->InitScreenParts(description_.Get(), exchangeDialog_.Get(), dragAndDropBar_.Get());
    // A template may author its own bands; the screen's win when it gives them.
    if (upBorderPosition_ || downBorderPosition_) {
        subItem->InitDescriptionBands(upBorderPosition_.Get(), downBorderPosition_.Get());
    }
    subItemList_.emplace_back(subItem);
    return subItem;
}

std::vector<ShopScrollThingPriceSubItem*> ShopScrollThingPriceItem::SubItems() const {
    std::vector<ShopScrollThingPriceSubItem*> live;
    for (const auto& ref : subItemList_) {
        if (ShopScrollThingPriceSubItem* subItem = ref.Get()) live.push_back(subItem);
    }
    return live;
}

void ShopScrollThingPriceItem::HideSeparator(bool hide) {
    if (ui::Widget* separator = settings_.separator.Get()) separator->SetEnabled(!hide);
}

void ShopScrollThingPriceItem::Reset() {
    for (ShopScrollThingPriceSubItem* subItem : SubItems()) subItem->Reset();
}

void ShopScrollThingPriceItem::UpdateItem() {
    if (ui::Label* title = settings_.title.Get()) title->SetText(LocalizationExtentions::Localized(category_));
    for (ShopScrollThingPriceSubItem* subItem : SubItems()) subItem->UpdateItem();
}

void ShopScrollThingPriceItem::SetHitArea(bool on) {
    if (ui::Widget* root = Root()) root->SetColliderEnabled(on);
}

void ShopScrollThingPriceItem::Show() {
    if (ui::Widget* root = Root()) root->SetAlpha(1.0f);
    SetHitArea(true);
    for (ShopScrollThingPriceSubItem* subItem : SubItems()) subItem->Show();
}

void ShopScrollThingPriceItem::Hide() {
    if (ui::Widget* root = Root()) root->SetAlpha(0.0f);
    // An alpha of 0 does not deactivate the object, so the hit area is switched off as well;
    // otherwise an unseen section could still catch touches.
    SetHitArea(false);
    for (ShopScrollThingPriceSubItem* subItem : SubItems()) subItem->Hide();
}

void ShopScrollThingPriceItem::Selected(ui::Widget* child) { (void)OnSelected.Raise(Root(), child); }

}  // namespace tarnvale
