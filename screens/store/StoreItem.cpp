/*
 * Fills a pack's icon, size, bonus and cost from the scene's price catalogue, and carries a click
 * on the buy button through to the flying icon, the sound and the counter. A subclass finds its
 * price first, and the shared Init then reads it. Gold packs settle the purchase within TryBuy,
 * while rune packs subscribe to their pack's outcome events and wait for success. Both then go
 * through PlayFlyEffect, which ends in PlayEffectDone.
 */
#include "screens/store/StoreItem.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "foundation/ui/CountersManager.h"
#include "items/InAppPurchasesManager.h"
#include "items/StoreGoldPackPrice.h"
#include "items/StorePricesManager.h"
#include "items/StoreRunePackPrice.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "presentation/AudioManager.h"
#include "presentation/FlyEffectsControl.h"
#include "presentation/TweensPlayer.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(StoreItem::Settings, priceId, count, icon, countPostfix, buyButton, cost, seleBar, seleAmount,
                     flyEffectId)
TARNVALE_UI_EXTENDED_SETTINGS(StoreGoldIiem::Settings, StoreItem::Settings, costPrefix)
TARNVALE_REGISTER_COMPONENT(StoreRuneItem);
TARNVALE_REGISTER_COMPONENT(StoreGoldIiem);

namespace {

// Looks up a pack as the price kind the item needs. Both misses give null, but only a catalogue
// that lacks the id logs a warning, so callers must work without a price.
template <class Kind>
Kind* StoreItemFindPrice(const std::string& id) {
    StorePricesManager* prices = StorePricesManager::ExistingInstance();
    // A scene without a catalogue sells nothing: nothing to look up, nothing to report.
    if (prices == nullptr) return nullptr;
    Kind* price = prices->GetPriceById<Kind>(id);
    // A scene may sell fewer packs than the layout shows (a test level sells none): the item stays empty.
    if (price == nullptr)
        Console::Warning("StoreItem", "Init()", "no pack price", engine::AsciiText::Printable(id), "in this scene");
    return price;
}

}  // namespace

// ---- every pack ----

void StoreItem::Init() {
    // The subclass must have set price_ by now, as the icon and the count both come from it.
    // Without a price the layout's icon stays and the count shows just the postfix.
    if (const StorePrice* price = price_.Get()) {
        if (ui::Sprite* icon = itemSettings_.icon.Get()) icon->SetSpriteName(price->IconName());
    }
    UpdateCount();
    if (ui::Button* buy = itemSettings_.buyButton.Get()) {
        Drop(buyClick_);
        // Clearing takes the button's other listeners away too, so a repeated Init still leaves
        // one purchase per click.
        buy->OnClick().Clear();
        buyClick_ = Listen(buy->OnClick(), [this] { ClickBuyButton(); });
    }
}

void StoreItem::ClickBuyButton() {
    (void)OnTryBuy.Raise(*this);
    TryBuy();
}

std::string StoreItem::Count() const {
    const StorePrice* price = price_.Get();
    if (price == nullptr) return itemSettings_.countPostfix;
    return TextFormat::GroupedNumberTrimmed(price->Count(), TextFormat::kGroupedSix) + itemSettings_.countPostfix;
}

void StoreItem::UpdateCount() {
    if (ui::Label* count = itemSettings_.count.Get()) count->SetText(Count());
}

void StoreItem::UpdateCost(const std::string& text) {
    if (ui::Label* cost = itemSettings_.cost.Get()) cost->SetText(text);
}

void StoreItem::OpenStore(StoreType type) { (void)OnNeedOpenStore.Raise(type); }

void StoreItem::ShowBonus(int percent) {
    // The text is written even when the badge is hidden: 0 gives "0%" at alpha 0, 25 gives "25%"
    // at alpha 1.
    if (ui::Label* amount = itemSettings_.seleAmount.Get()) amount->SetText(std::to_string(percent) + "%");
    if (ui::Widget* badge = itemSettings_.seleBar.Get()) badge->SetAlpha(percent < 1 ? 0.0f : 1.0f);
}

void StoreItem::PlayFlyEffect() {
    TweensPlayer* flight = FlyEffectsControl::GetFlyEffectById(itemSettings_.flyEffectId);
    if (flight == nullptr) {
        // Without a flight there is no landing to wait for, so the finish runs at once and the
        // counter is still updated.
        PlayEffectDone(nullptr);
        return;
    }
    ui::Label* count = itemSettings_.count.Get();
    LaunchFlight(*flight, count != nullptr ? &count->GetTransform() : nullptr, nullptr,
                 [this](TweensPlayer* landed) { PlayEffectDone(landed); });
}

// ---- rune packs ----

StoreRunePackPrice* StoreRuneItem::RunePack() const { return dynamic_cast<StoreRunePackPrice*>(price_.Get()); }

void StoreRuneItem::Init() {
    // These subscriptions belong to the pack found earlier, so they go before price_ is replaced.
    UnregistrateCallbacks();
    price_ = StoreItemFindPrice<StoreRunePackPrice>(ItemSettings().priceId);
    StoreItem::Init();
    const StoreRunePackPrice* pack = RunePack();
    ShowBonus(pack != nullptr ? pack->FreePercent() : 0);
    Drop(initialised_);
    // The service may be ready before or after this item: the direct call below covers the first
    // case, the event the second.
    initialised_ = Listen(InAppPurchasesManager::OnInitializationSuccessful, [this] { UpdateCost(); });
    UpdateCost();
}

void StoreRuneItem::UpdateCost() {
    const StoreRunePackPrice* pack = RunePack();
    if (pack == nullptr) return;
    const std::string currency = pack->Currency();
    const std::string amount = pack->PriceAmount();
    // Both parts must be known, or the label would show half a price; "USD" and "4.99" give
    // "USD4.99". The qualified name is needed because this class's own UpdateCost hides the base
    // one.
    if (!currency.empty() && !amount.empty()) StoreItem::UpdateCost(currency + amount);
}

void StoreRuneItem::TryBuy() {
    StoreRunePackPrice* pack = RunePack();
    if (pack == nullptr) return;
    // A click while this pack's purchase runs follows the same outcome: it subscribes nothing more.
    const bool following = FollowsOutcome();
    // Subscribing comes before the purchase, so an outcome raised inside the pack's TryBuy is not
    // missed.
    if (!following) RegistrateCallbacks();
    // A failed start drops the subscriptions only if this click made them. On a second click
    // during a running purchase, following is true, so a false result leaves the first click's
    // subscriptions waiting for their outcome.
    if (!pack->TryBuy(PriceTypeEnum::Real) && !following) UnregistrateCallbacks();
}

void StoreRuneItem::RegistrateCallbacks() {
    StoreRunePackPrice* pack = RunePack();
    if (pack == nullptr) return;
    // FollowsOutcome reads successful_ alone, so the three handles have to be set and dropped
    // together; any of the outcomes ends them all.
    successful_ = Listen(pack->OnBuySuccessful, [this] { Successful(); });
    canceled_ = Listen(pack->OnBuyCanceled, [this] { UnregistrateCallbacks(); });
    failed_ = Listen(pack->OnBuyFailed, [this] { UnregistrateCallbacks(); });
}

void StoreRuneItem::UnregistrateCallbacks() {
    Drop(successful_);
    Drop(canceled_);
    Drop(failed_);
}

void StoreRuneItem::Successful() {
    // The pack has credited the runes already; the item only shows it.
    UnregistrateCallbacks();
    if (const PlayersManager* players = PlayersManager::ExistingInstance())
        Console::Log("StoreRuneItem", "the rune pack", ItemSettings().priceId, "came in; runes", players->Rune());
    PlayFlyEffect();
}

void StoreRuneItem::PlayEffectDone(TweensPlayer* effect) {
    DestroyFlight(effect);
    AudioManager::PlayGUIsound(GuiSounds::Rune);
    CountersManager::UpdateCounters(CouterValueType::Rune);
}

// ---- gold packs ----

void StoreGoldIiem::Init() {
    price_ = StoreItemFindPrice<StoreGoldPackPrice>(ItemSettings().priceId);
    StoreItem::Init();
    const auto* pack = dynamic_cast<const StoreGoldPackPrice*>(price_.Get());
    ShowBonus(pack != nullptr ? pack->FreePercent() : 0);
    const std::optional<float> runes = pack != nullptr ? pack->RunePriceBuyAmount() : std::nullopt;
    // A missing pack or rune price counts as 0, so the cost is written in either case, whereas a
    // rune pack without a price keeps the layout's text.
    StoreItem::UpdateCost(
        costPrefix_ + TextFormat::GroupedNumber(static_cast<std::int64_t>(runes.value_or(0)), TextFormat::kGroupedSix));
}

void StoreGoldIiem::TryBuy() {
    StorePrice* price = price_.Get();
    if (price != nullptr && price->TryBuy(PriceTypeEnum::Rune)) {
        if (const PlayersManager* players = PlayersManager::ExistingInstance())
            Console::Log("StoreGoldIiem", "bought the gold pack", price->Id(), "; gold", players->Gold(), "runes",
                         players->Rune());
        // The runes are spent by now, so their counter changes at once; the gold counter waits for
        // PlayEffectDone.
        CountersManager::UpdateCounters(CouterValueType::Rune);
        AudioManager::PlayGUIsound(GuiSounds::Rune);
        PlayFlyEffect();
        return;
    }
    // Reached when the purchase is refused and also when the item has no price: both ask for the
    // rune store.
    AudioManager::PlayGUIsound(GuiSounds::Click);
    OpenStore(StoreType::Rune);
}

void StoreGoldIiem::PlayEffectDone(TweensPlayer* effect) {
    DestroyFlight(effect);
    AudioManager::PlayGUIsound(GuiSounds::Gold);
    CountersManager::UpdateCounters(CouterValueType::Gold);
}

}  // namespace tarnvale
