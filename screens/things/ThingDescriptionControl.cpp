/*
 * Fills, prices and places the panel that describes one thing, and carries out the purchase, sale
 * or move chosen on it. An UpdateFor method first sets the thing, count, slots, cost method and
 * visible button; the counter buttons then change the count within what the slots allow, and Buy,
 * Sell or Put acts on that state. These three raise OnClose and hide the panel once they have
 * acted. Init has to run before the buttons respond. Slots are held as plain pointers beside
 * component references that show when a slot is gone.
 */
#include "screens/things/ThingDescriptionControl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "foundation/ui/CountersManager.h"
#include "foundation/ui/UIManager.h"
#include "items/InventoryType.h"
#include "items/StorePricesManager.h"
#include "items/StoreThingPrice.h"
#include "items/ThingsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "presentation/AudioManager.h"
#include "presentation/ColorTweening.h"
#include "presentation/PositionTweening.h"
#include "presentation/TweensPlayer.h"
#include "profile/LocalizationExtentions.h"
#include "profile/PlayersManager.h"
#include "profile/UILabelLocalization.h"
#include "screens/MenuManager.h"
#include "screens/store/FastExchangeControl.h"
#include "screens/things/IThingSlot.h"
#include "screens/things/ThingSale.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

void to_json(nlohmann::json& j, const ThingDescriptionControl::PivotType& pivot) {
    engine::SceneData::WriteNamed(j, pivot, ThingDescriptionControl::kPivotNames);
}
void from_json(const nlohmann::json& j, ThingDescriptionControl::PivotType& pivot) {
    engine::SceneData::ReadNamed(j, pivot, ThingDescriptionControl::kPivotNames, "pivot",
                                 ThingDescriptionControl::PivotType::Top);
}

TARNVALE_UI_SETTINGS(ThingDescriptionControl::Settings, hideAtStart, exchangeDialog, rootMoveTween, glow, nameTitle,
                     thingInfo, thingRank, requiredClassTitle, parametersInfo, descriptionTitle, lockKey, counterBar,
                     count, counterOutOfRangeEffect, incrementListener, decrementListener, buyBtn, sellBtn, putBtn,
                     cost, closeListener, anchoredContent, border, iconSprt)
TARNVALE_REGISTER_COMPONENT(ThingDescriptionControl);

namespace {

constexpr const char* kThingDescriptionClass = "ThingDescriptionControl";
// Thing types are bits, so one mask tests for either kind.
constexpr int kThingDescriptionScrollsOrBottles =
    static_cast<int>(InventoryType::Scrolls) | static_cast<int>(InventoryType::Bottles);

// The result may be null, so callers check it before use.
StoreThingPrice* ThingDescriptionPriceOf(std::string_view thingId) {
    StorePricesManager* prices = StorePricesManager::ExistingInstance();
    return prices == nullptr ? nullptr : prices->GetThingPriceByThingId(thingId);
}

void ThingDescriptionSetActive(const engine::Ref<ui::Button>& button, bool active) {
    if (button) button->GetGameObject().SetActive(active);
}

int ThingDescriptionGold() {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    return players == nullptr ? 0 : players->Gold();
}

int ThingDescriptionRune() {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    return players == nullptr ? 0 : players->Rune();
}

}  // namespace

void ThingDescriptionControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    settings_ = settings;
}

// ---- set-up ----

void ThingDescriptionControl::SetExchangeDialog(FastExchangeControl* dialog) { settings_.exchangeDialog = dialog; }

void ThingDescriptionControl::Init() {
    // Init can run again: the earlier listeners are dropped first, or one click would act twice.
    for (engine::ListenHandle& handle : buttonHandles_) Drop(handle);
    buttonHandles_.clear();
    if (settings_.closeListener)
        buttonHandles_.push_back(Listen(settings_.closeListener->OnClick(), [this] { Close(); }));
    const auto bind = [this](const engine::Ref<ui::Button>& button, void (ThingDescriptionControl::*action)()) {
        if (!button) return;
        // The three action buttons lose every listener they had, including those added elsewhere;
        // the close and counter buttons keep theirs.
        button->OnClick().Clear();
        buttonHandles_.push_back(Listen(button->OnClick(), [this, action] { (this->*action)(); }));
    };
    bind(settings_.buyBtn, &ThingDescriptionControl::Buy);
    bind(settings_.sellBtn, &ThingDescriptionControl::Sell);
    bind(settings_.putBtn, &ThingDescriptionControl::Put);
    if (settings_.incrementListener)
        buttonHandles_.push_back(Listen(settings_.incrementListener->OnClick(), [this] { Increment(); }));
    if (settings_.decrementListener)
        buttonHandles_.push_back(Listen(settings_.decrementListener->OnClick(), [this] { Decrement(); }));
    // Both labels are refreshed by hand because UpdateInfo supplies their value through a callback
    // that exists only during its own update.
    if (settings_.thingRank) settings_.thingRank->SetMode(UILabelLocalization::UpdateMode::Manual);
    if (settings_.requiredClassTitle) settings_.requiredClassTitle->SetMode(UILabelLocalization::UpdateMode::Manual);
}

void ThingDescriptionControl::OnDestroy() {
    OnClose.Clear();
    PanelControl::OnDestroy();
}

// ---- filling ----

void ThingDescriptionControl::ClearCurrent() {
    // After this the actions have nothing to work on: Buy finds no id, while Sell and Put find no
    // source slot. An UpdateFor method that returns false leaves the panel in this state.
    SetCurrent(nullptr, nullptr);
    currentThingId_.clear();
}

void ThingDescriptionControl::SetCurrent(IThingSlot* from, IThingSlot* to) {
    currentFrom_ = from;
    currentTo_ = to;
    // The interface pointers cannot tell when their slot is destroyed, so the same object is also
    // held as a component reference. A slot that is no component leaves the reference unset.
    fromOwner_ = dynamic_cast<engine::Component*>(from);
    toOwner_ = dynamic_cast<engine::Component*>(to);
}

void ThingDescriptionControl::DropDeadSlots() {
    // A reference that was set but no longer resolves means a destroyed slot. An unset one says
    // nothing, so the pointer stays. Methods that follow these pointers after a click call this
    // first.
    if (fromOwner_.IsSet() && !fromOwner_) currentFrom_ = nullptr;
    if (toOwner_.IsSet() && !toOwner_) currentTo_ = nullptr;
}

bool ThingDescriptionControl::UpdateForBuy(std::string_view thingId) {
    ClearCurrent();
    StoreThingPrice* price = ThingDescriptionPriceOf(thingId);
    // Buying keeps only the id, with no source slot; Increment and Decrement rely on that id when
    // currentFrom_ is null.
    currentThingId_.assign(thingId);
    currentCount_ = 1;
    mode_ = Mode::Buy;
    ShowCount();
    ThingsManager* things = ThingsManager::ExistingInstance();
    // Without a things manager the type is 0, which matches no bit of the mask and hides the
    // counter.
    const int type = things == nullptr ? 0 : static_cast<int>(things->GetThingType(thingId));
    SetCounterBar((type & kThingDescriptionScrollsOrBottles) != 0);
    UpdateInfo(thingId);
    UpdateBuyCost(price, 1);
    // The counter buttons recompute the cost through this pointer, so they need not know which
    // mode the panel is in.
    updateCostDelegate_ = &ThingDescriptionControl::UpdateBuyCost;
    ShowButtons(price != nullptr && (price->HaveBuyGoldCost() || price->HaveBuyRuneCost()), false, false);
    return true;
}

bool ThingDescriptionControl::UpdateForSell(IThingSlot& from) {
    ClearCurrent();
    if (from.IsEmpty()) return false;
    StoreThingPrice* price = ThingDescriptionPriceOf(from.ThingId());
    SetCurrent(&from, nullptr);
    currentThingId_ = from.ThingId();
    // A sale starts with the whole stack chosen, and the player counts down from there.
    currentCount_ = from.Count();
    mode_ = Mode::Sell;
    ShowCount();
    // With a single thing there is no number to choose, so the counter appears from two upwards.
    SetCounterBar(from.Count() >= 2);
    UpdateInfo(currentThingId_);
    UpdateSellCost(price, currentCount_);
    updateCostDelegate_ = &ThingDescriptionControl::UpdateSellCost;
    // The sell button follows the buy cost, as the shop always had it.
    ShowButtons(false, price != nullptr && (price->HaveBuyGoldCost() || price->HaveBuyRuneCost()), false);
    return true;
}

bool ThingDescriptionControl::UpdateForInfo(IThingSlot& from) {
    ClearCurrent();
    if (from.IsEmpty()) return false;
    SetCurrent(&from, nullptr);
    currentThingId_ = from.ThingId();
    currentCount_ = from.Count();
    mode_ = Mode::Info;
    ShowCount();
    SetCounterBar(false);
    UpdateInfo(currentThingId_);
    // With no cost method a change of count leaves the cost text empty.
    updateCostDelegate_ = nullptr;
    SetCostText("");
    ShowButtons(false, false, false);
    return true;
}

bool ThingDescriptionControl::UpdateForDrag(IThingSlot& from, IThingSlot& to) {
    ClearCurrent();
    if (from.IsEmpty()) return false;
    // The target has to accept the type, have room, and be either empty or already holding the
    // same thing; different things never share a slot through this panel.
    if (!to.SupportType(from.ThingType())) return false;
    if (!to.HaveFreeSpace()) return false;
    if (!to.IsEmpty() && !to.Contains(from.ThingId())) return false;
    SetCurrent(&from, &to);
    currentThingId_ = from.ThingId();
    // The count starts at the most that can move: 5 in the source and room for 3 in the target
    // give 3.
    currentCount_ = std::min(from.Count(), to.FreeSpaceCount());
    mode_ = Mode::Drag;
    ShowCount();
    SetCounterBar(true);
    UpdateInfo(currentThingId_);
    updateCostDelegate_ = nullptr;
    SetCostText("");
    ShowButtons(false, false, true);
    return true;
}

void ThingDescriptionControl::UpdateInfo(std::string_view thingId) {
    ThingsManager* things = ThingsManager::ExistingInstance();
    // Without the manager the widgets keep the text of the thing shown before.
    if (things == nullptr) return;
    if (settings_.iconSprt) settings_.iconSprt->SetSpriteName(things->GetThingIconName(thingId));
    if (settings_.nameTitle) settings_.nameTitle->SetText(things->GetThingName(thingId));
    const int minLevel = things->GetMinHeroLeveForThingById(thingId);
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // Without a profile the hero counts as level 1, so a thing that asks for more shows its lock
    // note.
    const int heroLevel = players == nullptr ? 1 : players->GetHeroLevel(SelectHeroManager::SelectedHeroType(), false);
    std::string lockNote;
    // For a thing of level 5 and a hero of level 3, the localized lock text receives 5 and follows
    // the rarity name in brackets. At level 5 the note stays empty.
    if (heroLevel < minLevel) {
        lockNote =
            " (" +
            TextFormat::Format(LocalizationExtentions::Localized(settings_.lockKey), {std::to_string(minLevel)}) + ")";
    }
    const ThingClassType rarity = things->GetThingClassByThingId(thingId);
    engine::Color colour =
        rarity == ThingClassType::Base ? engine::Color(1, 1, 1, 1) : things->GetColorByThingId(thingId);
    // Only the hue comes from the thing; full alpha keeps the text readable whatever alpha its
    // colour carries.
    colour.a = 1;
    if (settings_.thingInfo) {
        settings_.thingInfo->SetColor(colour);
        settings_.thingInfo->SetText(LocalizationExtentions::Localized(things->GetLocalizeKeyByThingClass(rarity)) +
                                     lockNote);
    }
    // Both lines take their number from a callback used once.
    const auto oneShot = [](const engine::Ref<UILabelLocalization>& label, std::string value) {
        if (!label) return;
        // The subscription is local to this lambda, so the update has to happen before it returns.
        // The value is captured by copy and does not carry over to the next thing.
        engine::Subscription once = label->OnNeedUpdateLocalization().Subscribe([value](const std::string& key) {
            return TextFormat::Format(LocalizationExtentions::Localized(key), {value});
        });
        label->UpdateLocalization();
    };
    oneShot(settings_.thingRank, TextFormat::FloatText(things->GetThingRankByThingId(thingId)));
    oneShot(settings_.requiredClassTitle, things->GetThingRequiredClasses(thingId));
    if (settings_.parametersInfo) settings_.parametersInfo->SetText(things->GetThingShortInfo(thingId));
    if (settings_.descriptionTitle) settings_.descriptionTitle->SetText(things->GetThingDescription(thingId));
    if (settings_.glow) {
        for (TweeningParameter* parameter :
             (*settings_.glow)[TweeningParameter::Type::Color | TweeningParameter::Type::Alpha]) {
            auto* tint = dynamic_cast<ColorTweening*>(parameter);
            if (tint == nullptr) continue;
            // The tint starts from the widget's present colour and ends at the thing's. Only the
            // first colour tween found is changed.
            if (ui::Widget* target = tint->Target()) tint->SetFrom(target->Color());
            tint->SetTo(things->GetColorByThingId(thingId));
            break;
        }
        settings_.glow->ResetForReversePlaying();
    }
    // Anchors are updated last, once the texts they may depend on have been set.
    for (const engine::Ref<ui::Widget>& widget : settings_.anchoredContent) {
        if (widget) widget->UpdateAnchors();
    }
}

std::string ThingDescriptionControl::CostText(const char* symbol, float amount) {
    return std::string(symbol) + TextFormat::GroupedNumberTrimmed(TextFormat::RoundHalfAwayFromZero(amount));
}

// Gold takes precedence when a thing has both prices, in line with the order in which Buy tries
// them. A null price leaves the old text standing.
void ThingDescriptionControl::UpdateBuyCost(const StorePrice* price, int count) {
    if (price == nullptr) return;
    if (const std::optional<float> gold = price->GoldPriceBuyAmount()) {
        // The count is multiplied in before CostText rounds: 3 at 2.5 make 7.5 and show as 8,
        // where rounding each one first would show 9.
        SetCostText(CostText(kGoldSymbol, static_cast<float>(count) * *gold));
    } else if (const std::optional<float> rune = price->RunePriceBuyAmount()) {
        SetCostText(CostText(kRuneSymbol, static_cast<float>(count) * *rune));
    } else {
        SetCostText("");
    }
}

// Follows the same order as the buy cost, gold before rune, but with the selling amounts.
void ThingDescriptionControl::UpdateSellCost(const StorePrice* price, int count) {
    if (price == nullptr) return;
    if (const std::optional<float> gold = price->GoldPriceSellAmount()) {
        SetCostText(CostText(kGoldSymbol, static_cast<float>(count) * *gold));
    } else if (const std::optional<float> rune = price->RunePriceSellAmount()) {
        SetCostText(CostText(kRuneSymbol, static_cast<float>(count) * *rune));
    } else {
        SetCostText("");
    }
}

void ThingDescriptionControl::SetCostText(const std::string& text) {
    if (settings_.cost) settings_.cost->SetText(text);
}

void ThingDescriptionControl::ShowCount() {
    if (settings_.count) settings_.count->SetText(std::to_string(currentCount_));
}

void ThingDescriptionControl::SetCounterBar(bool shown) {
    if (settings_.counterBar) settings_.counterBar->SetAlpha(shown ? 1.0f : 0.0f);
}

void ThingDescriptionControl::ShowButtons(bool buy, bool sell, bool put) {
    // The UpdateFor methods ask for at most one button, and all three are set each time, so a
    // reused panel keeps none from its last mode.
    ThingDescriptionSetActive(settings_.buyBtn, buy);
    ThingDescriptionSetActive(settings_.sellBtn, sell);
    ThingDescriptionSetActive(settings_.putBtn, put);
}

void ThingDescriptionControl::CallCostDelegate(std::string_view thingId) {
    // The price is looked up again on each change instead of being kept, and the cost methods
    // accept a null one.
    if (updateCostDelegate_ != nullptr) (this->*updateCostDelegate_)(ThingDescriptionPriceOf(thingId), currentCount_);
}

// ---- the counter ----

bool ThingDescriptionControl::OutOfRangePlaying() const {
    // An enabled effect counts as still playing, so quick clicks at a limit do not restart it.
    return settings_.counterOutOfRangeEffect && settings_.counterOutOfRangeEffect->Enabled();
}

void ThingDescriptionControl::PlayOutOfRange() {
    if (!settings_.counterOutOfRangeEffect) return;
    settings_.counterOutOfRangeEffect->ResetForForwardPlaying();
    settings_.counterOutOfRangeEffect->PlayForward();
}

void ThingDescriptionControl::Increment() {
    DropDeadSlots();
    AudioManager::PlayGUIsound(GuiSounds::Click);
    // Without a source slot, as when buying, no stock limits the count, which stops only at the
    // largest int.
    if (currentFrom_ == nullptr) {
        if (currentThingId_.empty()) return;
        if (currentCount_ < std::numeric_limits<int>::max()) ++currentCount_;
        ShowCount();
        CallCostDelegate(currentThingId_);
        return;
    }
    // The wish stops at the largest int, since adding one there would overflow.
    const int wanted = currentCount_ < std::numeric_limits<int>::max() ? currentCount_ + 1 : currentCount_;
    if (!OutOfRangePlaying() && currentFrom_->Count() < wanted) PlayOutOfRange();
    // The source limits the count first, then the target. With a count of 3, 5 in the source and
    // room for 3, the wish is 4: the source allows it, the target does not, so the effect plays
    // and the count stays 3.
    currentCount_ = std::min(currentFrom_->Count(), wanted);
    if (currentTo_ != nullptr) {
        if (!OutOfRangePlaying() && currentTo_->FreeSpaceCount() < wanted) PlayOutOfRange();
        currentCount_ = std::min(currentTo_->FreeSpaceCount(), currentCount_);
    }
    ShowCount();
    CallCostDelegate(currentFrom_->ThingId());
}

void ThingDescriptionControl::Decrement() {
    DropDeadSlots();
    AudioManager::PlayGUIsound(GuiSounds::Click);
    if (currentFrom_ == nullptr && currentThingId_.empty()) return;
    // At 1 the next step would be 0, so the effect plays and the line below holds the count at 1.
    if (!OutOfRangePlaying() && currentCount_ - 1 <= 0) PlayOutOfRange();
    currentCount_ = std::max(1, currentCount_ - 1);
    ShowCount();
    CallCostDelegate(currentFrom_ != nullptr ? currentFrom_->ThingId() : currentThingId_);
}

// ---- the actions ----

void ThingDescriptionControl::Buy() {
    if (currentThingId_.empty()) {
        AudioManager::PlayGUIsound(GuiSounds::MenuError);
        return;
    }
    ThingsManager* things = ThingsManager::ExistingInstance();
    const std::string thingId = currentThingId_;
    const InventoryType type = things != nullptr ? things->GetThingType(thingId) : InventoryType{};
    std::vector<IThingSlot*> candidates;
    if (source_ != nullptr && things != nullptr) {
        const PlayersManager* players = PlayersManager::ExistingInstance();
        const HeroType hero = SelectHeroManager::SelectedHeroType();
        const int heroLevel = players == nullptr ? 1 : players->GetHeroLevel(hero, false);
        // Within each group of slots, stacks that already hold the thing come before empty slots,
        // so a purchase tops up what is there before it takes a new place.
        const auto collect = [&](const std::vector<IThingSlot*>& slots) {
            for (IThingSlot* slot : slots) {
                if (slot != nullptr && slot->Contains(thingId) && slot->HaveFreeSpace()) candidates.push_back(slot);
            }
            for (IThingSlot* slot : slots) {
                if (slot != nullptr && slot->IsEmpty() && slot->SupportType(type)) candidates.push_back(slot);
            }
        };
        // Equipment slots are considered, and ahead of the bag, only if the selected hero has the
        // level and class for the thing. Bag slots are open to it regardless.
        if (heroLevel >= things->GetMinHeroLeveForThingById(thingId) && things->IsValidHeroesForThing(thingId, hero))
            collect(source_->InventorySlots());
        collect(source_->BagSlots());
    }
    // With no place for the thing the order stops before any payment, and the panel stays open.
    if (candidates.empty()) {
        AudioManager::PlayGUIsound(GuiSounds::MenuError);
        return;
    }
    StoreThingPrice* price = ThingDescriptionPriceOf(thingId);
    if (price != nullptr && price->HaveBuyGoldCost()) {
        AudioManager::PlayGUIsound(GuiSounds::Gold);
    } else if (price != nullptr && price->HaveBuyRuneCost()) {
        AudioManager::PlayGUIsound(GuiSounds::Rune);
    }
    bool bought = false;
    // currentCount_ counts purchases, each bringing price->Count() things. With 5 in a purchase
    // and room for 7, one purchase fits; the remaining room of 2 is below 5, so the next slot is
    // tried.
    const int unit = price != nullptr ? std::max(1, price->Count()) : 1;
    for (IThingSlot* slot : candidates) {
        if (currentCount_ <= 0) break;
        // A purchase goes only where all of it fits: nothing is paid for a
        // thing that would have no place.
        while (price != nullptr && currentCount_ > 0 && slot->HaveFreeSpace() && slot->FreeSpaceCount() >= unit) {
            if (price->TryBuy(PriceTypeEnum::Gold)) {
                CountersManager::UpdateCounters(CouterValueType::Gold);
                const int left = slot->TryAdd(price->ThingId(), price->Count());
                Console::Log(kThingDescriptionClass, "bought", price->ThingId(), "x", price->Count() - left, "gold",
                             ThingDescriptionGold(), "rune", ThingDescriptionRune());
                --currentCount_;
                bought = true;
            } else if (price->HaveBuyGoldCost()) {
                OfferExchange(*price->GoldPriceBuyAmount(), true);
                // The count is cleared only after the offer, which multiplies by it: with 5
                // ordered and 2 bought, the offer covers the remaining 3. Zero then ends both
                // loops.
                currentCount_ = 0;
            } else if (price->TryBuy(PriceTypeEnum::Rune)) {
                CountersManager::UpdateCounters(CouterValueType::Rune);
                const int left = slot->TryAdd(price->ThingId(), price->Count());
                Console::Log(kThingDescriptionClass, "bought", price->ThingId(), "x", price->Count() - left, "gold",
                             ThingDescriptionGold(), "rune", ThingDescriptionRune());
                --currentCount_;
                bought = true;
            } else if (price->HaveBuyRuneCost()) {
                OfferExchange(*price->RunePriceBuyAmount(), false);
                currentCount_ = 0;
            } else {
                // With no way to pay, the count has to reach zero here or the loop would never
                // end.
                currentCount_ = 0;
            }
        }
        if (price == nullptr) currentCount_ = 0;
        slot->UpdateSlot(false);
    }
    if (bought) AudioManager::PlayInventorySound(type);
    (void)OnClose.Raise();
    // The panel also closes when an exchange was just offered; the order then lives on in the
    // dialog's callback.
    Hide();
}

void ThingDescriptionControl::OfferExchange(float unitAmount, bool gold) {
    // The product is formed in double, so a large order cannot overflow an int before the range
    // check. The fraction is cut off: 3 at 2.5 ask for 7.
    const double whole = std::trunc(static_cast<double>(unitAmount) * static_cast<double>(currentCount_));
    // An order too large for the exchange is refused like one without a rate.
    const bool fits = std::isfinite(whole) && whole >= 0 && whole <= std::numeric_limits<int>::max();
    FastExchangeControl* exchange = settings_.exchangeDialog.Get();
    if (exchange != nullptr && fits) {
        // The panel may be gone by the time the dialog answers, so the callback holds a reference
        // and checks it. The id and count are copied because Buy clears the count as soon as this
        // returns.
        const engine::Ref<ThingDescriptionControl> self(this);
        const std::string thingId = currentThingId_;
        const int count = currentCount_;
        const auto again = [self, thingId, count]() {
            if (ThingDescriptionControl* panel = self.Get()) panel->BuyAgain(thingId, count);
        };
        // A dialog that refuses the amount falls through to the store for the same currency, just
        // like a missing dialog or an amount out of range.
        if (exchange->Init(static_cast<int>(whole), gold ? PriceTypeEnum::Gold : PriceTypeEnum::Rune, again, nullptr)) {
            exchange->Show();
            exchange->ShowInputFilter();
            return;
        }
    }
    if (MenuManager* menu = MenuManager::ExistingInstance()) {
        AudioManager::PlayGUIsound(GuiSounds::MenuError);
        menu->OnShowStore(gold ? StoreType::Gold : StoreType::Rune);
    }
}

void ThingDescriptionControl::BuyAgain(std::string thingId, int count) {
    // Only the order is restored. Buy then picks slots and price afresh, so changes made while the
    // dialog was open are taken into account.
    currentThingId_ = std::move(thingId);
    currentCount_ = count;
    Buy();
}

void ThingDescriptionControl::Sell() {
    DropDeadSlots();
    AudioManager::PlayGUIsound(GuiSounds::GoldSell);
    if (currentFrom_ == nullptr) return;
    IThingSlot& from = *currentFrom_;
    // The id and type are read before the sale, because a slot that has sold its last thing may no
    // longer give them.
    const std::string thingId = from.ThingId();
    const InventoryType type = from.ThingType();
    // The slot may hold fewer things than when the panel was filled, so the count is cut to what
    // is there now.
    currentCount_ = std::min(from.Count(), currentCount_);
    const int startCount = currentCount_;
    // Each thing leaves the slot before it is paid: a sale whose thing stays is no sale.
    while (currentCount_ > 0 && ThingSale::SellOne(from)) {
        Console::Log(kThingDescriptionClass, "sold", thingId, "gold", ThingDescriptionGold(), "rune",
                     ThingDescriptionRune());
        --currentCount_;
    }
    // The count falls by one for each sale, so a difference from the start means that at least one
    // thing was sold.
    if (currentCount_ != startCount) AudioManager::PlayInventorySound(type);
    from.UpdateSlot(false);
    (void)OnClose.Raise();
    Hide();
}

void ThingDescriptionControl::Put() {
    DropDeadSlots();
    AudioManager::PlayGUIsound(GuiSounds::ClickBackward);
    if (currentFrom_ == nullptr || currentTo_ == nullptr) return;
    IThingSlot& from = *currentFrom_;
    IThingSlot& to = *currentTo_;
    const std::string thingId = from.ThingId();
    const InventoryType type = from.ThingType();
    // Source, chosen count and free room all limit the move: 5 held, 4 chosen and room for 3 give
    // 3.
    const int n = std::min({from.Count(), currentCount_, to.FreeSpaceCount()});
    // Things are added to the target before they leave the source, so what finds no place stays
    // where it was. If 1 of 3 is left over, only 2 are removed below.
    const int left = n > 0 ? to.TryAdd(thingId, n) : 0;
    currentCount_ = n - left;
    if (currentCount_ > 0) {
        const int stayed = from.TryRemove(thingId, currentCount_);
        // What could not leave the source goes back out of the target, so no thing is doubled.
        if (stayed > 0) (void)to.TryRemove(thingId, stayed);
        Console::Log(kThingDescriptionClass, "put", thingId, "x", currentCount_ - stayed);
    }
    from.UpdateSlot(false);
    if (currentCount_ > 0) AudioManager::PlayInventorySound(type);
    to.UpdateSlot(false);
    (void)OnClose.Raise();
    Hide();
}

// ---- showing and placing ----

void ThingDescriptionControl::SetCloseBarCollider(bool on) {
    // The collider decides whether the close button's widget can be hit; without a button or
    // widget this does nothing.
    if (!settings_.closeListener) return;
    if (auto* widget = settings_.closeListener->GetGameObject().GetComponent<ui::Widget>())
        widget->SetColliderEnabled(on);
}

void ThingDescriptionControl::Show() {
    AudioManager::PlayGUIsound(GuiSounds::ClickBackward);
    Show(0);
}

void ThingDescriptionControl::Show(float delay) {
    PanelControl::Show();
    SetCloseBarCollider(true);
    // kShowDelay is added to whatever delay the caller asks for, so even Show(0) waits that long
    // before fading in.
    if (auto* fade = GetGameObject().GetComponent<ui::AlphaTween>()) fade->SetDelay(delay + kShowDelay);
}

void ThingDescriptionControl::Hide() {
    PanelControl::Hide();
    // A hidden panel has to give up its close collider, or it would go on catching clicks meant
    // for the screen behind it.
    SetCloseBarCollider(false);
    // The delay belongs to showing only; resetting it lets the fade out start without a wait.
    if (auto* fade = GetGameObject().GetComponent<ui::AlphaTween>()) fade->SetDelay(0);
}

void ThingDescriptionControl::ShowCloseBar() { SetCloseBarCollider(true); }
void ThingDescriptionControl::HideCloseBar() { SetCloseBarCollider(false); }

void ThingDescriptionControl::Close() {
    AudioManager::PlayGUIsound(GuiSounds::ClickBackward);
    (void)OnClose.Raise();
    // OnClose is raised before hiding, as in Buy, Sell and Put. The Hide override does not raise
    // it itself, so a direct call to Hide passes by this step.
    Hide();
}

void ThingDescriptionControl::MoveTo(const engine::Vector3& position, PivotType pivot) {
    // On mobile screens the panel stays where its layout puts it, and both move methods do
    // nothing.
    if (UIManager::ScreenOfMobile()) return;
    RunMoveTo(position, pivot, false);
}

void ThingDescriptionControl::MoveToImmediately(const engine::Vector3& position, PivotType pivot) {
    if (UIManager::ScreenOfMobile()) return;
    RunMoveTo(position, pivot, true);
}

engine::Vector3 ThingDescriptionControl::ShiftedTarget(const engine::Vector3& position, PivotType pivot,
                                                       engine::Vector2 scale, engine::Vector2 size) {
    // The panel's own origin is the middle of its top edge, so Top needs no shift and the other
    // pivots move the panel until the named point lies on the position. At scale 1 and size 200 by
    // 100, BottomRight shifts it by -100 and 100.
    const float halfWidth = scale.x * size.x / 2;
    const float height = scale.y * size.y;
    engine::Vector3 shift{0, 0, 0};
    switch (pivot) {
        case PivotType::Top: break;
        case PivotType::Bottom: shift = {0, height, 0}; break;
        case PivotType::Left: shift = {halfWidth, height / 2, 0}; break;
        case PivotType::Right: shift = {-halfWidth, height / 2, 0}; break;
        case PivotType::TopLeft: shift = {halfWidth, 0, 0}; break;
        case PivotType::TopRight: shift = {-halfWidth, 0, 0}; break;
        case PivotType::BottomLeft: shift = {halfWidth, height, 0}; break;
        case PivotType::BottomRight: shift = {-halfWidth, height, 0}; break;
        case PivotType::Center: shift = {0, height / 2, 0}; break;
    }
    return position + shift;
}

void ThingDescriptionControl::RunMoveTo(const engine::Vector3& position, PivotType pivot, bool immediately) {
    if (!settings_.rootMoveTween || !settings_.border) return;
    // The border's width and height are in its own units; the world scale turns them into the
    // distances the position uses.
    const engine::Vector3 worldScale = settings_.border->GetTransform().WorldScale();
    const engine::Vector3 to =
        ShiftedTarget(position, pivot, {worldScale.x, worldScale.y},
                      {static_cast<float>(settings_.border->Width()), static_cast<float>(settings_.border->Height())});
    TweensPlayer& player = *settings_.rootMoveTween;
    const auto flags = TweeningParameter::Type::Position | TweeningParameter::Type::X | TweeningParameter::Type::Y;
    // Only the first position tween is given the new path; any others keep theirs.
    for (TweeningParameter* parameter : player[flags]) {
        auto* move = dynamic_cast<PositionTweening*>(parameter);
        if (move == nullptr) continue;
        const engine::Transform* target = move->Target();
        move->SetFrom(target != nullptr ? target->Position() : to);
        // The depth stays that of the moved object, so placing the panel does not change its order
        // in front of or behind others.
        move->SetTo({to.x, to.y, target != nullptr ? target->Position().z : to.z});
        break;
    }
    // The player is reset after the new ends are set, so that it starts from them.
    player.ResetForForwardPlaying();
    player.SetDuration(immediately ? 0.0f : kMoveSeconds);
    if (immediately) {
        // An immediate move puts the player at its end state instead of playing towards it, with
        // zero duration so that no time is spent moving.
        player.ResetForReversePlaying();
    } else {
        player.PlayForward();
    }
}

}  // namespace tarnvale
