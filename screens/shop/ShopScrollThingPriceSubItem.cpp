/*
 * Shows a priced thing in the shop list and turns taps and drags on it into selection and
 * purchase. Init() stores the price, binds the touches and draws; UpdateItem() picks the locked or
 * open look for the selected hero. A tap toggles the selection and the description popup, while
 * DragEnd() finds the slot under the drop and leads to TryBuyThingAndPutTo(). There the slot is
 * checked first, then PayAndPut() takes gold or runes, and OfferExchange() steps in when payment
 * fails. The popup's close listener is dropped before this code hides the popup, so that Reset()
 * does not cut into another step.
 */
#include "screens/shop/ShopScrollThingPriceSubItem.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "foundation/ui/CountersManager.h"
#include "items/StoreThingPrice.h"
#include "items/ThingClassType.h"
#include "items/ThingsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "presentation/AudioManager.h"
#include "profile/LocalizationExtentions.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "screens/shop/ShopDragAndDropBar.h"
#include "screens/store/FastExchangeControl.h"
#include "screens/things/DragAndDropControl.h"
#include "screens/things/IThingSlot.h"
#include "screens/things/ThingSlotWidget.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

namespace {
constexpr const char* kSubItemClass = "ShopScrollThingPriceSubItem";

int SubItemBalance(bool gold) {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    if (players == nullptr) return 0;
    return gold ? players->Gold() : players->Rune();
}

// Without a players manager the level is taken as 1, so things that need level 1 or less stay open
// and higher ones lock.
int SubItemHeroLevel() {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    return players == nullptr ? 1 : players->GetHeroLevel(SelectHeroManager::SelectedHeroType(), false);
}

// The selected hero may wear the thing and has the level for it.
bool SubItemHeroMayWear(ThingsManager& things, const std::string& thingId) {
    return things.IsValidHeroesForThing(thingId, SelectHeroManager::SelectedHeroType()) &&
           SubItemHeroLevel() >= things.GetMinHeroLeveForThingById(thingId);
}
}  // namespace

TARNVALE_UI_SETTINGS(ShopScrollThingPriceSubItem::Settings, description, upDescriptionPivot, upDescriptionPosition,
                     middleDescriptionPivot, middleDescriptionPosition, downDescriptionPivot, downDescriptionPosition,
                     upBorderPosition, downBorderPosition, exchangeDialog, dragAndDropBar, title, parameters, cost,
                     freeKey, icon, slotFrame, slotFrameSpriteNamePrefix, slotBackground,
                     slotBackgroundSpriteNamePrefix, backlight, lockBar, lockInfo, lockHeroLevelKey, lockHeroClassKey,
                     content)
TARNVALE_REGISTER_COMPONENT(ShopScrollThingPriceSubItem);

std::string ShopScrollThingPriceSubItem::RaritySuffix(int thingClass) {
    switch (static_cast<ThingClassType>(thingClass)) {
        case ThingClassType::Base: return "base";
        case ThingClassType::Rare: return "rare";
        case ThingClassType::Epic: return "epic";
        case ThingClassType::Legend: return "legend";
        case ThingClassType::Artifact: return "artifact";
    }
    return {};
}

void ShopScrollThingPriceSubItem::InitScreenParts(ThingDescriptionControl* description,
                                                  FastExchangeControl* exchangeDialog,
                                                  ShopDragAndDropBar* dragAndDropBar) {
    settings_.description = description;
    settings_.exchangeDialog = exchangeDialog;
    settings_.dragAndDropBar = dragAndDropBar;
}

void ShopScrollThingPriceSubItem::InitDescriptionBands(engine::Transform* upBorderPosition,
                                                       engine::Transform* downBorderPosition) {
    settings_.upBorderPosition = upBorderPosition;
    settings_.downBorderPosition = downBorderPosition;
}

ui::Widget* ShopScrollThingPriceSubItem::Root() {
    if (!root_) root_ = GetComponent<ui::Widget>();
    return root_.Get();
}

void ShopScrollThingPriceSubItem::Init(StoreThingPrice& price, Selector inventoryAndBagSelector) {
    price_ = &price;
    inventoryAndBagSelector_ = std::move(inventoryAndBagSelector);
    BindTouches();
    UpdateItem();
}

// Old listeners are dropped first so that a second Init() does not stack them. SelectByTap() is a
// toggle, so two listeners for one tap would select and at once deselect.
void ShopScrollThingPriceSubItem::BindTouches() {
    for (engine::ListenHandle& handle : touches_) Drop(handle);
    touches_.clear();
    ui::EventListener& own = ui::EventListener::Get(GetGameObject());
    touches_.push_back(Listen(own.OnClick(), [this](engine::GameObject&) { SelectByTap(); }));
    ui::Sprite* icon = settings_.icon.Get();
    if (icon == nullptr) return;
    ui::EventListener& handle = ui::EventListener::Get(icon->GetGameObject());
    // When both lookups give the same listener, the click is already bound, and a second click
    // handler would undo the first. Drags are bound to the icon's listener only.
    if (&handle != &own) touches_.push_back(Listen(handle.OnClick(), [this](engine::GameObject&) { SelectByTap(); }));
    touches_.push_back(Listen(handle.OnDragStart(), [this](engine::GameObject&) { StartDrag(); }));
    touches_.push_back(Listen(handle.OnDragEnd(), [this](engine::GameObject&) { DragEnd(); }));
}

void ShopScrollThingPriceSubItem::UpdateItem() {
    StoreThingPrice* price = price_.Get();
    ThingsManager* things = ThingsManager::ExistingInstance();
    if (price == nullptr || things == nullptr) return;
    const std::string& thingId = price->ThingId();
    if (ui::Label* title = settings_.title.Get()) title->SetText(things->GetThingName(thingId));
    if (ui::Label* parameters = settings_.parameters.Get()) parameters->SetText(things->GetThingShortInfo(thingId));
    if (ui::Sprite* icon = settings_.icon.Get()) icon->SetSpriteName(things->GetThingIconName(thingId));
    if (ui::Sprite* backlight = settings_.backlight.Get()) backlight->SetColor(things->GetColorByThingId(thingId));
    UpdateCost();

    // The class test comes before the level test, so a hero who fails both sees the class message.
    // Either failure returns before the rarity sprites are set, which keeps the locked frame.
    if (!things->IsValidHeroesForThing(thingId, SelectHeroManager::SelectedHeroType())) {
        LockByHeroClass();
        SetRaritySprites(kLockedSuffix);
        return;
    }
    const int minLevel = things->GetMinHeroLeveForThingById(thingId);
    if (SubItemHeroLevel() < minLevel) {
        LockByHeroLevel(minLevel);
        SetRaritySprites(kLockedSuffix);
        return;
    }
    // Needed on every open pass, since the same sub-item may have been locked for a hero selected
    // earlier.
    Unlock();
    const std::string suffix = RaritySuffix(static_cast<int>(things->GetThingClassByThingId(thingId)));
    // A rarity without sprites of its own keeps the ones shown.
    if (!suffix.empty()) SetRaritySprites(suffix);
}

// Gold is asked first and runes only when there is no gold amount at all. A gold amount of 0
// therefore still counts as a price and shows the free text without looking at runes; with neither
// amount the label keeps its text.
void ShopScrollThingPriceSubItem::UpdateCost() {
    const StoreThingPrice* price = price_.Get();
    ui::Label* cost = settings_.cost.Get();
    if (price == nullptr || cost == nullptr) return;
    std::optional<float> amount = price->GoldPriceBuyAmount();
    const char* symbol = ThingDescriptionControl::kGoldSymbol;
    if (!amount) {
        amount = price->RunePriceBuyAmount();
        symbol = ThingDescriptionControl::kRuneSymbol;
    }
    if (!amount) return;
    cost->SetText(*amount > 0 ? ThingDescriptionControl::CostText(symbol, *amount)
                              : LocalizationExtentions::Localized(settings_.freeKey));
}

void ShopScrollThingPriceSubItem::SetRaritySprites(const std::string& suffix) {
    if (ui::Sprite* frame = settings_.slotFrame.Get())
        frame->SetSpriteName(settings_.slotFrameSpriteNamePrefix + suffix);
    if (ui::Sprite* back = settings_.slotBackground.Get()) {
        back->SetSpriteName(settings_.slotBackgroundSpriteNamePrefix + suffix);
    }
}

void ShopScrollThingPriceSubItem::LockByHeroClass() {
    if (ui::Label* info = settings_.lockInfo.Get())
        info->SetText(LocalizationExtentions::Localized(settings_.lockHeroClassKey));
    if (ui::Widget* bar = settings_.lockBar.Get()) bar->SetAlpha(1.0f);
}

void ShopScrollThingPriceSubItem::LockByHeroLevel(int minLevel) {
    if (ui::Label* info = settings_.lockInfo.Get()) {
        info->SetText(TextFormat::Format(LocalizationExtentions::Localized(settings_.lockHeroLevelKey),
                                         {std::to_string(minLevel)}));
    }
    if (ui::Widget* bar = settings_.lockBar.Get()) bar->SetAlpha(1.0f);
}

void ShopScrollThingPriceSubItem::Unlock() {
    if (ui::Widget* bar = settings_.lockBar.Get()) bar->SetAlpha(0.0f);
}

// The icon has a collider of its own and carries the drag handlers, so switching off the root
// alone would leave a hidden sub-item open to touches.
void ShopScrollThingPriceSubItem::SetHitAreas(bool on) {
    if (ui::Widget* root = Root()) root->SetColliderEnabled(on);
    if (ui::Sprite* icon = settings_.icon.Get()) icon->SetColliderEnabled(on);
}

void ShopScrollThingPriceSubItem::Show() {
    if (ui::Widget* root = Root()) root->SetAlpha(1.0f);
    SetHitAreas(true);
}

void ShopScrollThingPriceSubItem::Hide() {
    if (ui::Widget* root = Root()) root->SetAlpha(0.0f);
    SetHitAreas(false);
}

// ---- selection ----

void ShopScrollThingPriceSubItem::Select() {
    // Each call lifts the content by one DEPTH_STEP and counts it in depthLevel_, so Deselect()
    // knows how much to take back: a widget at depth 3 goes to 18, then 18 - 1 * 15 returns it to
    // 3.
    for (const engine::Ref<ui::Widget>& ref : settings_.content) {
        if (ui::Widget* widget = ref.Get()) widget->SetDepth(widget->Depth() + DEPTH_STEP);
    }
    ++depthLevel_;
    (void)OnSelected.Raise(Root());
}

// Removes all the steps in one go, so two steps take off 30; at level 0 it subtracts 0, and
// calling it on an unselected sub-item changes no depth.
void ShopScrollThingPriceSubItem::Deselect() {
    for (const engine::Ref<ui::Widget>& ref : settings_.content) {
        if (ui::Widget* widget = ref.Get()) widget->SetDepth(widget->Depth() - depthLevel_ * DEPTH_STEP);
    }
    depthLevel_ = 0;
}

// Deselect() runs even when selecting, so repeated calls with true leave depthLevel_ at 1 instead
// of climbing. The bar is likewise hidden first and shown again only for a selection.
void ShopScrollThingPriceSubItem::SetIsSelected(bool selected) {
    ShopDragAndDropBar* bar = settings_.dragAndDropBar.Get();
    if (bar != nullptr) {
        bar->SetHitArea(selected);
        bar->Hide();
    }
    Deselect();
    if (!selected) return;
    if (bar != nullptr) bar->Show();
    Select();
}

void ShopScrollThingPriceSubItem::ForgetPopupClose() { Drop(popupClose_); }

void ShopScrollThingPriceSubItem::HidePopup() {
    if (ThingDescriptionControl* popup = settings_.description.Get()) popup->Hide();
}

// The listener goes first because it calls Reset() itself: if hiding the popup raises OnClose, the
// call would otherwise come back in here.
void ShopScrollThingPriceSubItem::Reset() {
    ForgetPopupClose();
    HidePopup();
    SetIsSelected(false);
}

void ShopScrollThingPriceSubItem::SelectByTap() {
    StoreThingPrice* price = price_.Get();
    if (price == nullptr) return;
    ForgetPopupClose();
    const bool wasSelected = IsSelected();
    ThingDescriptionControl* popup = settings_.description.Get();
    if (!wasSelected && popup != nullptr) {
        // The sub-item is let go when the popup closes.
        popupClose_ = Listen(popup->OnClose, [this] { Reset(); });
        (void)popup->UpdateForBuy(price->ThingId());
        const ui::Sprite* icon = settings_.icon.Get();
        const float y = icon != nullptr ? icon->GetTransform().Position().y : GetTransform().Position().y;
        const engine::Transform* up = settings_.upBorderPosition.Get();
        const engine::Transform* down = settings_.downBorderPosition.Get();
        // The lowest band is the default and the borders are tested from the top. With borders at
        // 200 and -200, a y of 250 takes the up anchor, 0 and 200 the middle one, and -200 the
        // down one, as the comparisons are strict. A missing border skips its test, so with
        // neither border the popup opens in the down band.
        const engine::Transform* anchor = settings_.downDescriptionPosition.Get();
        PivotType pivot = settings_.downDescriptionPivot;
        if (up != nullptr && y > up->Position().y) {
            anchor = settings_.upDescriptionPosition.Get();
            pivot = settings_.upDescriptionPivot;
        } else if (down != nullptr && y > down->Position().y) {
            anchor = settings_.middleDescriptionPosition.Get();
            pivot = settings_.middleDescriptionPivot;
        }
        // A missing anchor falls back to the sub-item's own position but keeps the band's pivot.
        popup->MoveToImmediately(anchor != nullptr ? anchor->Position() : GetTransform().Position(), pivot);
        popup->Show();
    } else if (wasSelected) {
        HidePopup();
    }
    SetIsSelected(!wasSelected);
}

// ---- drag to buy ----

void ShopScrollThingPriceSubItem::StartDrag() {
    StoreThingPrice* price = price_.Get();
    if (price == nullptr) return;
    (void)OnColliderUpdate.Raise(true);
    ForgetPopupClose();
    HidePopup();
    ThingsManager* things = ThingsManager::ExistingInstance();
    DragAndDropControl::BeginDrag(*this, things != nullptr ? things->GetThingIconName(price->ThingId()) : "");
    SetIsSelected(true);
    if (inventoryAndBagSelector_) inventoryAndBagSelector_(price->ThingId());
}

// Cleanup does not depend on a purchase: whatever the drop hits, the drag is released, the
// selection and slot marks are cleared, and OnColliderUpdate is raised with false to balance the
// true from StartDrag().
void ShopScrollThingPriceSubItem::DragEnd() {
    ForgetPopupClose();
    HidePopup();
    DragAndDropControl::EndDrag(*this, true);
    StoreThingPrice* price = price_.Get();
    ThingsManager* things = ThingsManager::ExistingInstance();
    DragAndDropPlace* place =
        DragAndDropControl::GetBottomObject(DragAndDropControl::DropMask(), DragAndDropControl::kDropDistance);
    engine::GameObject* owner = place != nullptr ? place->Owner() : nullptr;
    ThingSlotWidget* widget = owner != nullptr ? owner->GetComponent<ThingSlotWidget>() : nullptr;
    if (price != nullptr && things != nullptr && widget != nullptr) {
        const std::string thingId = price->ThingId();
        const bool takesMore = widget->IsEmpty() || (widget->Contains(thingId) && widget->HaveFreeSpace());
        if (widget->IsBagWidget()) {
            if (takesMore) {
                (void)TryBuyThingAndPutTo(*widget);
            } else {
                // A bag slot that cannot take the thing redirects the purchase to another bag
                // slot, whereas a slot outside the bag that does not fit ends the drag with
                // nothing bought and no error sound.
                FingEmptySlotAndTryBuy();
            }
        } else if (takesMore && widget->SupportType(things->GetThingType(thingId)) &&
                   SubItemHeroMayWear(*things, thingId)) {
            (void)TryBuyThingAndPutTo(*widget);
        }
    }
    DragAndDropControl::Relese();
    SetIsSelected(false);
    if (inventoryAndBagSelector_) inventoryAndBagSelector_(std::nullopt);
    (void)OnColliderUpdate.Raise(false);
}

void ShopScrollThingPriceSubItem::FingEmptySlotAndTryBuy() {
    const StoreThingPrice* price = price_.Get();
    const ThingDescriptionControl* popup = settings_.description.Get();
    const IThingSlotSource* source = popup != nullptr ? popup->Source() : nullptr;
    if (price != nullptr && source != nullptr) {
        const std::string& thingId = price->ThingId();
        // Slots are tried in bag order with both conditions together, so an empty slot at index 1
        // wins over a matching stack at index 2. The first match gets the only attempt: if that
        // purchase fails, no further slot is asked.
        for (IThingSlot* slot : source->BagSlots()) {
            if (slot == nullptr) continue;
            if ((slot->Contains(thingId) && slot->HaveFreeSpace()) || slot->IsEmpty()) {
                (void)TryBuyThingAndPutTo(*slot);
                return;
            }
        }
    }
    AudioManager::PlayGUIsound(GuiSounds::MenuError);
}

bool ShopScrollThingPriceSubItem::SlotTakesWhole(IThingSlot& slot) const {
    const StoreThingPrice* price = price_.Get();
    ThingsManager* things = ThingsManager::ExistingInstance();
    if (price == nullptr || things == nullptr) return false;
    const std::string& thingId = price->ThingId();
    if (!slot.SupportType(things->GetThingType(thingId))) return false;
    if (!slot.IsEmpty() && !slot.Contains(thingId)) return false;
    // The whole count has to fit: 5 things against 3 free places is a refusal, not a part
    // purchase.
    if (slot.FreeSpaceCount() < price->Count()) return false;
    // The hero's class and level matter only for a ThingSlotWidget outside the bag; a bag slot or
    // another kind of IThingSlot passes without that test.
    const auto* widget = dynamic_cast<const ThingSlotWidget*>(&slot);
    return widget == nullptr || widget->IsBagWidget() || SubItemHeroMayWear(*things, thingId);
}

bool ShopScrollThingPriceSubItem::TryBuyThingAndPutTo(IThingSlot& slot) {
    StoreThingPrice* price = price_.Get();
    if (price == nullptr) return false;
    // Nothing is paid for what the slot would not take whole.
    if (!SlotTakesWhole(slot)) {
        Console::Log(kSubItemClass, "TryBuyThingAndPutTo()", "the slot cannot take", price->ThingId(), "x",
                     price->Count(), "; nothing bought");
        AudioManager::PlayGUIsound(GuiSounds::MenuError);
        return false;
    }
    // Gold comes first. If the thing has a gold price that could not be paid, the exchange is
    // offered and runes are not tried; they get their turn only when there is no gold price. An
    // offer returns false, since nothing is bought yet, even if the retry buys later.
    if (PayAndPut(slot, true)) return true;
    if (price->HaveBuyGoldCost()) {
        OfferExchange(slot, true);
        return false;
    }
    if (PayAndPut(slot, false)) return true;
    if (price->HaveBuyRuneCost()) OfferExchange(slot, false);
    return false;
}

bool ShopScrollThingPriceSubItem::PayAndPut(IThingSlot& slot, bool gold) {
    StoreThingPrice* price = price_.Get();
    ThingsManager* things = ThingsManager::ExistingInstance();
    if (price == nullptr || things == nullptr) return false;
    const int before = SubItemBalance(gold);
    if (!price->TryBuy(gold ? PriceTypeEnum::Gold : PriceTypeEnum::Rune)) return false;
    const std::string thingId = price->ThingId();
    // The payment has already gone through at this point, which is why the slot check has to come
    // before PayAndPut(); true from here means paid.
    const int left = slot.TryAdd(thingId, price->Count());
    AudioManager::PlayInventorySound(things->GetThingType(thingId));
    slot.UpdateSlot(false);
    CountersManager::UpdateCounters(gold ? CouterValueType::Gold : CouterValueType::Rune);
    Console::Log(kSubItemClass, "bought", thingId, "x", price->Count() - left, gold ? "gold" : "rune", before, "->",
                 SubItemBalance(gold));
    return true;
}

// Expects price_ to be set; TryBuyThingAndPutTo() has checked it before both calls. The amount is
// cut to whole units, so 99.9 asks for 99, and a missing amount counts as 0.
void ShopScrollThingPriceSubItem::OfferExchange(IThingSlot& slot, bool gold) {
    const StoreThingPrice* price = price_.Get();
    const std::optional<float> amount = gold ? price->GoldPriceBuyAmount() : price->RunePriceBuyAmount();
    FastExchangeControl* exchange = settings_.exchangeDialog.Get();
    const double whole = amount ? std::trunc(static_cast<double>(*amount)) : 0.0;
    // The slot is kept by its component, so a slot gone meanwhile is never
    // touched.
    const engine::Ref<ShopScrollThingPriceSubItem> self(this);
    const engine::Ref<engine::Component> target(dynamic_cast<engine::Component*>(&slot));
    // The retry runs the full purchase again, slot check included, because the slot, the hero or
    // the balance may have changed while the dialog was open.
    const auto again = [self, target] {
        ShopScrollThingPriceSubItem* item = self.Get();
        auto* retry = dynamic_cast<IThingSlot*>(target.Get());
        if (item != nullptr && retry != nullptr) (void)item->TryBuyThingAndPutTo(*retry);
    };
    // Casting a double beyond the int range is undefined, so the range is checked first. A NaN
    // fails both comparisons and takes the store path below.
    const bool fits = whole >= 0 && whole <= static_cast<double>(std::numeric_limits<int>::max());
    if (exchange != nullptr && fits &&
        exchange->Init(static_cast<int>(whole), gold ? PriceTypeEnum::Gold : PriceTypeEnum::Rune, again, nullptr)) {
        exchange->Show();
        exchange->ShowInputFilter();
        return;
    }
    // Reached when there is no dialog, the amount does not fit or the dialog's Init() returns
    // false; the player is sent to the store for the currency in question instead.
    AudioManager::PlayGUIsound(GuiSounds::MenuError);
    if (MenuManager* menu = MenuManager::ExistingInstance())
        menu->OnShowStore(gold ? StoreType::Gold : StoreType::Rune);
}

}  // namespace tarnvale
