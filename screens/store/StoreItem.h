#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"
#include "screens/StoreType.h"
#include "screens/shop/ShopFlyEffectSource.h"

namespace tarnvale {

namespace ui {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace ui

class StoreGoldPackPrice;
class StorePrice;
class StoreRunePackPrice;
class TweensPlayer;

// One pack of the store: its icon, size, cost and buy button.
class StoreItem : public ShopFlyEffectSource {
public:
    struct Settings {
        std::string priceId;
        engine::Ref<ui::Label> count;
        engine::Ref<ui::Sprite> icon;
        std::string countPostfix;
        engine::Ref<ui::Button> buyButton;
        engine::Ref<ui::Label> cost;
        // The bonus badge and its percentage.
        engine::Ref<ui::Widget> seleBar;
        engine::Ref<ui::Label> seleAmount;
        std::string flyEffectId;
    };

    // The item asks for the store of a currency.
    engine::Event<void(StoreType)> OnNeedOpenStore;
    engine::Event<void(StoreItem&)> OnTryBuy;

    virtual void Init();
    void ClickBuyButton();
    virtual void UpdateInfo() {}
    // The pack size, "### ###" trimmed, and the postfix.
    virtual std::string Count() const;
    virtual void TryBuy() = 0;

    void UpdateCount();
    void UpdateCost(const std::string& text);
    void OpenStore(StoreType type);
    void PlayFlyEffect();

    StorePrice* Price() const { return price_.Get(); }

protected:
    void ConfigureItem(const Settings& settings) { itemSettings_ = settings; }
    const Settings& ItemSettings() const { return itemSettings_; }
    // The badge: "25%" shown from one whole percent up.
    void ShowBonus(int percent);
    // The sound and the counter of the currency bought, once the icon lands.
    virtual void PlayEffectDone(TweensPlayer* effect) = 0;

    engine::Ref<StorePrice> price_;

private:
    Settings itemSettings_;
    engine::ListenHandle buyClick_;
};

// A rune pack, bought with real money through the purchase service.
class StoreRuneItem final : public StoreItem {
public:
    using Settings = StoreItem::Settings;
    void Configure(const Settings& settings) { ConfigureItem(settings); }

    void Init() override;
    void TryBuy() override;
    // The service's currency and amount once it knows the product; the layout's text before.
    void UpdateCost();

    // Whether the item follows its pack's outcome now.
    bool FollowsOutcome() const { return successful_.IsSet(); }

protected:
    void PlayEffectDone(TweensPlayer* effect) override;

private:
    StoreRunePackPrice* RunePack() const;
    void RegistrateCallbacks();
    void UnregistrateCallbacks();
    void Successful();

    engine::ListenHandle successful_;
    engine::ListenHandle canceled_;
    engine::ListenHandle failed_;
    engine::ListenHandle initialised_;
};

// A gold pack, bought with runes.
class StoreGoldIiem final : public StoreItem {
public:
    struct Settings : StoreItem::Settings {
        std::string costPrefix;
    };
    void Configure(const Settings& settings) {
        ConfigureItem(settings);
        costPrefix_ = settings.costPrefix;
    }

    void Init() override;
    void TryBuy() override;

protected:
    void PlayEffectDone(TweensPlayer* effect) override;

private:
    std::string costPrefix_;
};

TARNVALE_UI_DECLARE_SETTINGS(StoreItem::Settings);
TARNVALE_UI_DECLARE_SETTINGS(StoreGoldIiem::Settings);

}  // namespace tarnvale
