/*
 * Sells boosts from a list of items and from an info panel, both built on one view that fills the
 * labels, buys and flies icons to the held count. The tab's Init makes each item look up its
 * price; showing the tab refreshes them. A tap on an item's icon hands its price to the panel, and
 * the item refreshes its own count when the panel hides. The item and the panel each keep their
 * own runnedEffect_, the number of icons still in the air, and subtract it from the count they
 * show.
 */
#include "screens/shop/ShopBoostersTab.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "foundation/ui/CountersManager.h"
#include "items/StoreBoostPrice.h"
#include "items/StorePricesManager.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "presentation/AudioManager.h"
#include "presentation/FlyEffectsControl.h"
#include "presentation/TweensPlayer.h"
#include "profile/LocalizationExtentions.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(ShopBoostView::Settings, icon, nameTitle, descriptionTitle, count, countTitle,
                     countTitleLocalization, buyButton, cost, costPrefix, flyEffectIds, flyEffectFrom, flyEffectTo)
TARNVALE_UI_EXTENDED_SETTINGS(ShopBoosterInfo::Settings, ShopBoostView::Settings, closeBtn)
TARNVALE_UI_EXTENDED_SETTINGS(ShopBoostItem::Settings, ShopBoostView::Settings, priceId, infoPanel, iconListener)
TARNVALE_UI_EXTENDED_SETTINGS(ShopBoostersTab::Settings, ShopTab::Settings, items)
TARNVALE_REGISTER_COMPONENT(ShopBoosterInfo);
TARNVALE_REGISTER_COMPONENT(ShopBoostItem);
TARNVALE_REGISTER_COMPONENT(ShopBoostersTab);

// ---- item and panel ----

void ShopBoostView::UpdateInfo() {
    const StoreBoostPrice* price = price_.Get();
    // Without a price, every label keeps its text, and the count is not refreshed either.
    if (price == nullptr) return;
    if (ui::Sprite* icon = viewSettings_.icon.Get()) icon->SetSpriteName(price->IconName());
    if (ui::Label* name = viewSettings_.nameTitle.Get())
        name->SetText(LocalizationExtentions::Localized(price->Name()));
    if (ui::Label* description = viewSettings_.descriptionTitle.Get())
        description->SetText(LocalizationExtentions::Localized(price->Description()));
    if (ui::Label* cost = viewSettings_.cost.Get()) {
        // The cost label takes the rune price only. A boost without one shows 0 after the prefix,
        // and a fraction is cut off, so 12.9 is formatted as 12.
        const std::optional<float> runes = price->RunePriceBuyAmount();
        cost->SetText(viewSettings_.costPrefix +
                      TextFormat::GroupedNumber(static_cast<std::int64_t>(runes.value_or(0)), TextFormat::kGroupedSix));
    }
    if (ui::Label* countTitle = viewSettings_.countTitle.Get())
        countTitle->SetText(TextFormat::Format(LocalizationExtentions::Localized(viewSettings_.countTitleLocalization),
                                               {std::to_string(price->Count())}));
    UpdateCount();
}

void ShopBoostView::UpdateCount() {
    const StoreBoostPrice* price = price_.Get();
    const PlayersManager* players = PlayersManager::ExistingInstance();
    ui::Label* count = viewSettings_.count.Get();
    if (price == nullptr || players == nullptr || count == nullptr) return;
    // With 7 held and 3 icons in flight the label shows 4, then 5, 6 and 7 as they land.
    count->SetText(std::to_string(players->HowManyBoostsIHave(price->BoostId()) - runnedEffect_));
}

void ShopBoostView::BindBuyButton() {
    ui::Button* buy = viewSettings_.buyButton.Get();
    if (buy == nullptr) return;
    Drop(buyClick_);
    // Init and Show bind again each time they run, so the click event is emptied first and one tap
    // buys once.
    buy->OnClick().Clear();
    buyClick_ = Listen(buy->OnClick(), [this] { ClickBuyButton(); });
}

void ShopBoostView::ClickBuyButton() {
    StoreBoostPrice* price = price_.Get();
    if (price == nullptr) return;
    // The purchase has already gone through when this runs. The profile is saved before the icons
    // start, so saving does not wait for a flight to land.
    const auto bought = [this, price](GuiSounds sound, CouterValueType counter) {
        if (const PlayersManager* players = PlayersManager::ExistingInstance())
            Console::Log("ShopBoostView", "bought", price->Count(), "x", price->BoostId(), "; runes", players->Rune(),
                         "; held", players->HowManyBoostsIHave(price->BoostId()));
        AudioManager::PlayGUIsound(sound);
        CountersManager::UpdateCounters(counter);
        PlayersManager::SaveProfile();
        PlayFlyEffect();
    };
    const auto toStore = [](StoreType type) {
        AudioManager::PlayGUIsound(GuiSounds::Click);
        if (MenuManager* menu = MenuManager::ExistingInstance()) menu->OnShowStore(type);
    };
    // Gold is tried first. If it fails and the boost has a gold price, the gold store opens and
    // runes are not tried. Runes are tried only for a boost with no gold price; when that fails,
    // the rune store opens if there is a rune price, and otherwise nothing happens.
    if (price->TryBuy(PriceTypeEnum::Gold)) {
        bought(GuiSounds::Gold, CouterValueType::Gold);
    } else if (!price->HaveBuyGoldCost()) {
        if (price->TryBuy(PriceTypeEnum::Rune)) {
            bought(GuiSounds::Rune, CouterValueType::Rune);
        } else if (price->HaveBuyRuneCost()) {
            toStore(StoreType::Rune);
        }
    } else {
        toStore(StoreType::Gold);
    }
}

void ShopBoostView::PlayFlyEffect() {
    const StoreBoostPrice* price = price_.Get();
    const std::vector<TweensPlayer*> flights =
        price != nullptr ? FlyEffectsControl::GetFlyEffectsByIds(viewSettings_.flyEffectIds, price->Count())
                         : std::vector<TweensPlayer*>{};
    // With no icon to fly, the landing step runs at once, so the new count still appears.
    if (flights.empty()) {
        PlayEffectDone(nullptr);
        return;
    }
    // The whole batch is counted before the first launch, so each landing finds its icon already
    // included in the number it lowers.
    runnedEffect_ += static_cast<int>(flights.size());
    for (TweensPlayer* flight : flights) {
        LaunchFlight(*flight, viewSettings_.flyEffectFrom.Get(), viewSettings_.flyEffectTo.Get(),
                     [this](TweensPlayer* landed) { PlayEffectDone(landed); });
    }
    // The count shown now leaves out the icons on their way.
    UpdateCount();
}

void ShopBoostView::PlayEffectDone(TweensPlayer* effect) {
    DestroyFlight(effect);
    // Init and Show set the number to 0, possibly while icons are still flying. The check stops
    // their landings from taking it below zero, where -1 would show 8 for 7 held.
    if (runnedEffect_ > 0) --runnedEffect_;
    UpdateCount();
}

// ---- the info panel ----

void ShopBoosterInfo::OnStart() {
    if (ui::Button* close = closeBtn_.Get()) Listen(close->OnClick(), [this] { Hide(); });
}

void ShopBoosterInfo::Show(StoreBoostPrice* price) {
    // The panel serves whichever boost it is given, so the icons counted for the last one are
    // forgotten, and the price is set before the calls that read it.
    runnedEffect_ = 0;
    price_ = price;
    UpdateInfo();
    UpdateCount();
    BindBuyButton();
    Show();
}

void ShopBoosterInfo::Show() {
    // The object has to be active for the panel to appear; the fade then brings it to full alpha.
    GetGameObject().SetActive(true);
    (void)ui::AlphaTween::Start(GetGameObject(), kFadeSeconds, 1.0f);
}

// Hiding only fades the panel and leaves its object active. PanelHided is raised as the fade
// starts, not when it ends.
void ShopBoosterInfo::Hide() {
    (void)ui::AlphaTween::Start(GetGameObject(), kFadeSeconds, 0.0f);
    (void)PanelHided.Raise();
}

// ---- the item ----

void ShopBoostItem::Init() {
    if (ui::EventListener* listener = settings_.iconListener.Get()) {
        Drop(iconTap_);
        iconTap_ = Listen(listener->OnClick(), [this](engine::GameObject&) { ShowInfo(); });
    }
    runnedEffect_ = 0;
    StorePricesManager* prices = StorePricesManager::ExistingInstance();
    // Without a price the item stays in the list: the error is logged, the labels keep their text,
    // and a tap on the buy button returns early in ClickBuyButton.
    price_ = prices != nullptr ? prices->GetPriceById<StoreBoostPrice>(settings_.priceId) : nullptr;
    if (!price_)
        Console::Error("ShopBoostItem", "Init()", "no boost price", engine::AsciiText::Printable(settings_.priceId));
    UpdateInfo();
    UpdateCount();
    BindBuyButton();
}

void ShopBoostItem::ShowInfo() {
    ShopBoosterInfo* panel = settings_.infoPanel.Get();
    if (panel == nullptr) return;
    panel->Show(price_.Get());
    // A purchase made in the panel changes the held number but not this item's label, so the item
    // listens for the panel's closing. The listener lasts for one closing, as InfoHided drops it.
    Drop(infoHided_);
    infoHided_ = Listen(panel->PanelHided, [this] { InfoHided(); });
}

void ShopBoostItem::InfoHided() {
    Drop(infoHided_);
    UpdateCount();
}

// ---- the tab ----

void ShopBoostersTab::Init(Selector /*selector*/) {
    for (const engine::Ref<ShopBoostItem>& item : items_) {
        if (item) item->Init();
    }
}

void ShopBoostersTab::Show() {
    // Counts and texts are refilled before the tab appears, so changes made elsewhere since the
    // last showing are included.
    for (const engine::Ref<ShopBoostItem>& item : items_) {
        if (item) item->UpdateInfo();
    }
    ShopTab::Show();
}

}  // namespace tarnvale
