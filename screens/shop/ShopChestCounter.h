#pragma once

#include "levels/DropChest.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"
#include "screens/shop/ShopTabButton.h"

namespace tarnvale {

namespace ui {
class Label;
}  // namespace ui

class TweensPlayer;

// A badge with the number of chests the player holds, of one kind or both.
class ShopChestCounter final : public engine::Component {
public:
    struct Settings {
        // Shows the badge when played forward.
        engine::Ref<TweensPlayer> tween;
        // The kinds counted, as flags (Silver 1, Gold 2, both 3); "type" names the component in scene data.
        int chestType = static_cast<int>(DropChestType::Silver) | static_cast<int>(DropChestType::Gold);
        engine::Ref<ui::Label> counter;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    int Value() const;
    // The chests held whose kind is `type`; ids the chest manager does not know never count.
    static int ChestCount(DropChestType type);
    void UpdateCounter();
    void Show(bool immediately);
    void Hide(bool immediately);

    int CountedTypes() const { return settings_.chestType; }

private:
    Settings settings_;
};

// The chests tab's button: its badge counts every chest held while another tab shows.
class ShopChestTabButton final : public ShopTabButton {
public:
    struct Settings : ShopTabButton::Settings {
        engine::Ref<ShopChestCounter> allChestsCounter;
    };
    void Configure(const Settings& settings) {
        ShopTabButton::Configure(settings);
        allChestsCounter_ = settings.allChestsCounter;
    }

    void Show() override;
    void Hide() override;

private:
    engine::Ref<ShopChestCounter> allChestsCounter_;
};

TARNVALE_UI_DECLARE_SETTINGS(ShopChestCounter::Settings);
TARNVALE_UI_DECLARE_SETTINGS(ShopChestTabButton::Settings);

}  // namespace tarnvale
