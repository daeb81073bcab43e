/*
 * Builds the shop's scrolling price lists and decides which things each tab offers. Groups are
 * split into subgroups, the tab's Passes filters each subgroup's prices, and the survivors become
 * one list item; CloseList must follow the adding, to lay the list out and bind the drag bar's
 * tap. The recommended and consumables tabs build once in Init and refresh their items on each
 * Show, while the things tab keeps the selector and rebuilds through Clear. The items, their
 * selection subscriptions and the wrapper's content belong to one build and are emptied together.
 */
#include "screens/shop/ShopThingsTab.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "foundation/ui/ManualBoundsScrollView.h"
#include "foundation/ui/WrapScrollItemContent.h"
#include "items/StorePricesManager.h"
#include "items/StoreThingPrice.h"
#include "items/ThingsManager.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"
#include "profile/PlayersManager.h"
#include "screens/shop/ShopDragAndDropBar.h"
#include "screens/shop/ShopScrollThingPriceItem.h"
#include "screens/store/FastExchangeControl.h"
#include "screens/things/ThingDescriptionControl.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(ShopThingsTab::Settings, ShopTab::Settings, dragAndDropBar, scrollList, contentWrapper,
                              itemTemplate, storeGroups, thingDescription, exchangeDialog, upBorderPosition,
                              downBorderPosition)
TARNVALE_UI_EXTENDED_SETTINGS(ShopItemsTab::Settings, ShopThingsTab::Settings, subtabButtons)
TARNVALE_REGISTER_COMPONENT(ShopRecommendTab);
TARNVALE_REGISTER_COMPONENT(ShopConsumableTab);
TARNVALE_REGISTER_COMPONENT(ShopItemsTab);

namespace {

// Without a players manager the level is 0, so the recommended tab then keeps just the things
// whose minimum level is 0 or less.
int ShopThingsTabHeroLevel() {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    return players != nullptr ? players->GetHeroLevel(SelectHeroManager::SelectedHeroType()) : 0;
}

}  // namespace

// ---- the shared list ----

void ShopThingsTab::ConfigureThings(const Settings& settings) {
    // The base part is stored twice: Type and Content read the copy made here, the list code reads
    // thingsSettings_. A later change to one does not reach the other.
    ConfigureTab(settings);
    thingsSettings_ = settings;
}

void ShopThingsTab::Hide() {
    for (const engine::Ref<ShopScrollThingPriceItem>& item : items_) {
        if (item) item->Hide();
    }
    ShopTab::Hide();
}

// Must run before a rebuild, since the Add methods append. Subscriptions go before their items do,
// and items_ is emptied at once, so that no later pass reaches an object waiting to be destroyed.
void ShopThingsTab::Clear() {
    if (ManualBoundsScrollView* scroll = thingsSettings_.scrollList.Get()) scroll->ForceResetPosition();
    for (engine::ListenHandle& handle : itemSelections_) Drop(handle);
    itemSelections_.clear();
    for (const engine::Ref<ShopScrollThingPriceItem>& item : items_) {
        if (!item) continue;
        // Out of sight at once; gone at the frame's end.
        item->GetGameObject().SetActive(false);
        engine::Destroy(&item->GetGameObject());
    }
    items_.clear();
    if (WrapScrollItemContent* wrapper = thingsSettings_.contentWrapper.Get()) wrapper->Clear();
}

// Returns null without a word when no template path is set, and with an error when the template
// does not load or lacks the item component. On success the item is already in the wrapper and in
// items_, where Clear will find it.
ShopScrollThingPriceItem* ShopThingsTab::CreateItem(const std::string& itemName) {
    if (thingsSettings_.itemTemplate.path.empty()) return nullptr;
    const std::shared_ptr<const engine::Template> templ = thingsSettings_.itemTemplate.Load();
    if (!templ) {
        Console::Error("ShopThingsTab", "CreateItem()", "no item template at",
                       engine::AsciiText::Printable(thingsSettings_.itemTemplate.path));
        return nullptr;
    }
    engine::GameObject& made = engine::Instantiate(*templ);
    // Rotation and scale are read before the wrapper takes the item and written back afterwards,
    // so the item keeps the template's values whatever Add does to its transform.
    const engine::Quaternion rotation = made.GetTransform().LocalRotation();
    const engine::Vector3 scale = made.GetTransform().LocalScale();
    made.SetActive(true);
    made.SetName(itemName);
    ShopScrollThingPriceItem* item = made.GetComponent<ShopScrollThingPriceItem>();
    if (item == nullptr) {
        Console::Error("ShopThingsTab", "CreateItem()", "the item template has no ShopScrollThingPriceItem");
        // The object is not in items_ yet, so Clear would not find it; it has to be destroyed
        // here.
        engine::DestroyNow(&made);
        return nullptr;
    }
    if (WrapScrollItemContent* wrapper = thingsSettings_.contentWrapper.Get()) wrapper->Add(*item);
    made.GetTransform().SetLocalScale(scale);
    made.GetTransform().SetLocalRotation(rotation);
    items_.emplace_back(item);
    return item;
}

// Filters first and builds last: an unknown subgroup, or one whose prices all fail, leaves no
// empty item behind. Number 2, group "armor" and subgroup "boots" give an item named
// "2-armor-boots-item".
bool ShopThingsTab::AddSubgroup(const std::string& group, const std::string& subgroup, int number,
                                const Selector& selector) {
    StorePricesManager* prices = StorePricesManager::ExistingInstance();
    if (prices == nullptr) return false;
    const std::optional<std::vector<StorePrice*>> listed = prices->GetPricesByGroupAndSubgroup(group, subgroup);
    if (!listed) return false;
    const int level = ShopThingsTabHeroLevel();
    std::vector<StoreThingPrice*> kept;
    for (StorePrice* price : *listed) {
        // A price of another kind gives null here and is left out.
        auto* thingPrice = dynamic_cast<StoreThingPrice*>(price);
        if (thingPrice != nullptr && Passes(*thingPrice, level)) kept.push_back(thingPrice);
    }
    if (kept.empty()) return false;
    ShopScrollThingPriceItem* item = CreateItem(std::to_string(number) + "-" + group + "-" + subgroup + "-item");
    if (item == nullptr) return false;
    item->InitScreenParts(thingsSettings_.thingDescription.Get(), thingsSettings_.exchangeDialog.Get(),
                          thingsSettings_.dragAndDropBar.Get());
    item->InitDescriptionBands(thingsSettings_.upBorderPosition.Get(), thingsSettings_.downBorderPosition.Get());
    item->Init(kept, selector);
    // The handle is kept so that Clear can end the subscription together with the item.
    itemSelections_.push_back(
        Listen(item->OnSelected, [this](ui::Widget* root, ui::Widget* child) { ItemSelected(root, child); }));
    // Each new item shows its separator; CloseList then hides the one on the item that ends the
    // list.
    item->HideSeparator(false);
    return true;
}

void ShopThingsTab::AddGroup(const std::string& group, const Selector& selector) {
    StorePricesManager* prices = StorePricesManager::ExistingInstance();
    if (prices == nullptr) return;
    const std::optional<std::vector<std::string>> subgroups = prices->GetAllSubgroupsFromGroup(group);
    if (!subgroups) return;
    int number = 0;
    for (const std::string& subgroup : *subgroups) {
        // The number advances only for a subgroup that was listed, so names have no gaps: if the
        // second of three subgroups is filtered out, the others get 0 and 1. Each group starts
        // from 0 again.
        if (AddSubgroup(group, subgroup, number, selector)) ++number;
    }
}

// May run several times in one build, as the things tab does after each group. It then hides the
// separator of the item that is last at that moment, so each group's closing item goes without
// one.
void ShopThingsTab::CloseList() {
    if (!items_.empty()) {
        if (ShopScrollThingPriceItem* last = items_.back().Get()) last->HideSeparator(true);
    }
    WrapScrollItemContent* wrapper = thingsSettings_.contentWrapper.Get();
    if (wrapper != nullptr) wrapper->Reposition();
    if (ManualBoundsScrollView* scroll = thingsSettings_.scrollList.Get()) scroll->SetNeedReinit(true);
    if (wrapper != nullptr) wrapper->Wrap();
    ShopDragAndDropBar* bar = thingsSettings_.dragAndDropBar.Get();
    if (bar != nullptr && bar->Button() != nullptr) {
        // The earlier tap subscription is dropped first; otherwise repeated calls would pile up
        // and one tap would reset the items several times.
        Drop(barTap_);
        barTap_ = Listen(bar->Button()->OnClick(), [this] { ResetItems(); });
    }
}

void ShopThingsTab::ResetItems() {
    for (const engine::Ref<ShopScrollThingPriceItem>& item : items_) {
        if (item) item->Reset();
    }
}

void ShopThingsTab::UpdateItems() {
    for (const engine::Ref<ShopScrollThingPriceItem>& item : items_) {
        ShopScrollThingPriceItem* shown = item.Get();
        if (shown == nullptr) continue;
        shown->Reset();
        shown->UpdateItem();
        shown->Show();
    }
}

void ShopThingsTab::ItemSelected(ui::Widget* /*rootItem*/, ui::Widget* childItem) {
    if (childItem != nullptr) ScrollTo(*childItem);
}

// Measures the widget in the scroll view's own space, asks the clip panel how far it must move to
// fit, and springs the list by that much. Without a scroll view or a clip panel nothing moves.
void ShopThingsTab::ScrollTo(ui::Widget& content) {
    ManualBoundsScrollView* scroll = thingsSettings_.scrollList.Get();
    ui::Panel* panel = scroll != nullptr ? scroll->ClipPanel() : nullptr;
    if (panel == nullptr) return;
    const ui::Rect bounds = ui::Widget::BoundsOf(content.GetGameObject(), scroll->GetTransform(), true);
    engine::Vector2 offset = panel->CalculateConstrainOffset({bounds.xMin, bounds.yMin}, {bounds.xMax, bounds.yMax});
    // The list scrolls up and down only.
    offset.x = 0;
    // This is the squared length, so shifts up to about 0.32 units are ignored: 0.3 gives 0.09 and
    // stays put, 0.4 gives 0.16 and scrolls.
    if (offset.x * offset.x + offset.y * offset.y <= 0.1f) return;
    const engine::Vector3 at = scroll->GetTransform().LocalPosition();
    // The target lands on whole units, with halves going to the even neighbour: from y -120 a
    // shift of 35.5 gives -84.5, which becomes -84.
    const engine::Vector3 target{TextFormat::RoundHalfToEven(at.x + offset.x),
                                 TextFormat::RoundHalfToEven(at.y + offset.y), at.z};
    scroll->SpringTo(target, kScrollSpringStrength);
}

void ShopThingsTab::OnUpdate() {
    ShopDragAndDropBar* bar = thingsSettings_.dragAndDropBar.Get();
    const ManualBoundsScrollView* scroll = thingsSettings_.scrollList.Get();
    // A hidden bar is left where it is; the next update after it is shown places it.
    if (bar == nullptr || scroll == nullptr || !bar->IsShow()) return;
    // The bar stays over the visible area while the content moves under it.
    bar->GetTransform().SetLocalPosition(-scroll->GetTransform().LocalPosition());
}

// ---- the recommended tab ----

bool ShopRecommendTab::Passes(const StoreThingPrice& price, int heroLevel) const {
    // A thing must be available, within the hero's level and valid for the hero's type: at level 5
    // a thing with minimum level 6 is left out. Without a things manager nothing passes.
    ThingsManager* things = ThingsManager::ExistingInstance();
    if (things == nullptr) return false;
    const std::string& id = price.ThingId();
    return things->IsThingAvailableForUse(id) && heroLevel >= things->GetMinHeroLeveForThingById(id) &&
           things->IsValidHeroesForThing(id, SelectHeroManager::SelectedHeroType());
}

// Nothing is cleared beforehand, so a second call would list everything twice. CloseList runs once
// after all groups, so only the very last item loses its separator.
void ShopRecommendTab::Init(Selector selector) {
    for (const std::string& group : ThingsSettings().storeGroups) AddGroup(group, selector);
    CloseList();
}

void ShopRecommendTab::Show() {
    // The list is not rebuilt on show, so the items are refreshed here, before the content plays
    // in.
    UpdateItems();
    ShopTab::Show();
}

// ---- the consumables tab ----

bool ShopConsumableTab::Passes(const StoreThingPrice& price, int /*heroLevel*/) const {
    // Neither the hero's level nor the hero's type is asked about.
    ThingsManager* things = ThingsManager::ExistingInstance();
    return things != nullptr && things->IsThingAvailableForUse(price.ThingId());
}

void ShopConsumableTab::Init(Selector selector) {
    for (const std::string& group : ThingsSettings().storeGroups) AddGroup(group, selector);
    CloseList();
}

void ShopConsumableTab::Show() {
    UpdateItems();
    ShopTab::Show();
}

// ---- the things tab ----

void ShopItemsTab::Configure(const Settings& settings) {
    // The shared settings have no room for the sub-tab buttons, so these are kept separately.
    ConfigureThings(settings);
    subtabButtons_ = settings.subtabButtons;
}

void ShopItemsTab::OnCreate() {
    // The event belongs to the button class, not to one button, so a tap on any sub-tab button
    // arrives here.
    Listen(ShopItemsSubtabButton::OnTabClicked, [this](ItemsType kind) { ShowSubtab(kind); });
}

// The level is left out on purpose of the list: a level 1 hero also sees a thing that needs level
// 20, provided the hero's type may use it.
bool ShopItemsTab::Passes(const StoreThingPrice& price, int /*heroLevel*/) const {
    ThingsManager* things = ThingsManager::ExistingInstance();
    if (things == nullptr) return false;
    const std::string& id = price.ThingId();
    return things->IsThingAvailableForUse(id) &&
           things->IsValidHeroesForThing(id, SelectHeroManager::SelectedHeroType());
}

void ShopItemsTab::Init(Selector selector) {
    // Stored before the first build because every rebuild hands it to the new items.
    selector_ = std::move(selector);
    ShowDefault();
}

void ShopItemsTab::Show() {
    // The sub-tab chosen earlier is not remembered: with buttons set, each show starts from
    // weapons again.
    ShowDefault();
    ShopTab::Show();
}

void ShopItemsTab::ShowDefault() {
    // An empty list of buttons and a list of unset references count the same: both lead to the
    // whole list.
    const bool anyButton =
        std::any_of(subtabButtons_.begin(), subtabButtons_.end(), [](const auto& button) { return button.IsSet(); });
    if (anyButton) {
        ShowSubtab(ItemsType::Weapon);
    } else {
        UpdateTab();
    }
}

// The subgroup to list comes from the matching button's title. If no button has this kind, all of
// them are hidden and the list stays as it was.
void ShopItemsTab::ShowSubtab(ItemsType kind) {
    for (const engine::Ref<ShopItemsSubtabButton>& button : subtabButtons_) {
        ShopItemsSubtabButton* shown = button.Get();
        if (shown == nullptr) continue;
        if (shown->Type() == kind) {
            shown->Show();
            UpdateSubTab(shown->StoreSubgroupTitle());
        } else {
            shown->Hide();
        }
    }
}

void ShopItemsTab::UpdateTab() {
    Clear();
    for (const std::string& group : ThingsSettings().storeGroups) {
        AddGroup(group, selector_);
        CloseList();
    }
    UpdateItems();
}

void ShopItemsTab::UpdateSubTab(const std::string& subgroupTitle) {
    // Cleared before the prices are looked up, so without a prices manager the tab ends up empty
    // instead of keeping the former kind.
    Clear();
    StorePricesManager* prices = StorePricesManager::ExistingInstance();
    for (const std::string& group : ThingsSettings().storeGroups) {
        const std::optional<std::vector<std::string>> subgroups =
            prices != nullptr ? prices->GetAllSubgroupsFromGroup(group) : std::nullopt;
        // A group without that kind ends the list there.
        if (!subgroups || std::find(subgroups->begin(), subgroups->end(), subgroupTitle) == subgroups->end()) return;
        (void)AddSubgroup(group, subgroupTitle, 0, selector_);
        // Each group adds at most one item here, and closing after each one leaves no separator
        // showing between them.
        CloseList();
    }
    UpdateItems();
}

}  // namespace tarnvale
