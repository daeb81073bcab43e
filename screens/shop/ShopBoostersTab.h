#pragma once

#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"
#include "screens/shop/ShopFlyEffectSource.h"
#include "screens/shop/ShopTab.h"

namespace tarnvale {

namespace ui {
class Button;
class EventListener;
class Label;
class Sprite;
}  // namespace ui

class StoreBoostPrice;
class TweensPlayer;

// What a boost's list item and its info panel share: the boost's facts, the
// number held and a buy button whose purchase flies icons to that number.
class ShopBoostView : public ShopFlyEffectSource {
public:
    struct Settings {
        engine::Ref<ui::Sprite> icon;
        engine::Ref<ui::Label> nameTitle;
        // May be absent.
        engine::Ref<ui::Label> descriptionTitle;
        engine::Ref<ui::Label> count;
        engine::Ref<ui::Label> countTitle;
        // The format of the pack size, with "{0}" for the number.
        std::string countTitleLocalization;
        engine::Ref<ui::Button> buyButton;
        engine::Ref<ui::Label> cost;
        std::string costPrefix;
        std::vector<std::string> flyEffectIds;
        engine::Ref<engine::Transform> flyEffectFrom;
        engine::Ref<engine::Transform> flyEffectTo;
    };

    void UpdateInfo();
    // The held count less the icons still flying towards it.
    void UpdateCount();
    void ClickBuyButton();
    void PlayFlyEffect();
    void PlayEffectDone(TweensPlayer* effect);

    StoreBoostPrice* Price() const { return price_.Get(); }
    int RunnedEffect() const { return runnedEffect_; }

protected:
    void ConfigureView(const Settings& settings) { viewSettings_ = settings; }
    const Settings& ViewSettings() const { return viewSettings_; }
    void BindBuyButton();

    engine::Ref<StoreBoostPrice> price_;
    int runnedEffect_ = 0;

private:
    Settings viewSettings_;
    engine::ListenHandle buyClick_;
};

// The boosts tab's info panel of one boost, opened from an item's icon.
class ShopBoosterInfo final : public ShopBoostView {
public:
    struct Settings : ShopBoostView::Settings {
        engine::Ref<ui::Button> closeBtn;
    };
    void Configure(const Settings& settings) {
        ConfigureView(settings);
        closeBtn_ = settings.closeBtn;
    }

    static constexpr float kFadeSeconds = 0.1f;

    engine::Event<void()> PanelHided;

    void Show(StoreBoostPrice* price);
    void Show();
    void Hide();

protected:
    void OnStart() override;

private:
    engine::Ref<ui::Button> closeBtn_;
};

// One boost on sale.
class ShopBoostItem final : public ShopBoostView {
public:
    struct Settings : ShopBoostView::Settings {
        std::string priceId;
        engine::Ref<ShopBoosterInfo> infoPanel;
        // May be absent: then the icon opens no panel.
        engine::Ref<ui::EventListener> iconListener;
    };
    void Configure(const Settings& settings) {
        ConfigureView(settings);
        settings_ = settings;
    }

    void Init();
    void ShowInfo();
    void InfoHided();

private:
    Settings settings_;
    engine::ListenHandle iconTap_;
    engine::ListenHandle infoHided_;
};

// The shop's boosts tab: one item per boost on sale.
class ShopBoostersTab final : public ShopTab {
public:
    struct Settings : ShopTab::Settings {
        std::vector<engine::Ref<ShopBoostItem>> items;
    };
    void Configure(const Settings& settings) {
        ConfigureTab(settings);
        items_ = settings.items;
    }

    void Init(Selector selector) override;
    void Show() override;

    const std::vector<engine::Ref<ShopBoostItem>>& Items() const { return items_; }

private:
    std::vector<engine::Ref<ShopBoostItem>> items_;
};

TARNVALE_UI_DECLARE_SETTINGS(ShopBoostView::Settings);
TARNVALE_UI_DECLARE_SETTINGS(ShopBoosterInfo::Settings);
TARNVALE_UI_DECLARE_SETTINGS(ShopBoostItem::Settings);
TARNVALE_UI_DECLARE_SETTINGS(ShopBoostersTab::Settings);

}  // namespace tarnvale
