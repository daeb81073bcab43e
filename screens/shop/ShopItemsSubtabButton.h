#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class Button;
class Sprite;
}  // namespace ui

class TweensPlayer;

// The kinds the things tab shows one at a time.
enum class ItemsType : std::int32_t { Weapon = 0, Clothes = 1, Armor = 2, Decorations = 3, Shoes = 4 };

// A sub-tab button of the things tab: it lists one price subgroup.
class ShopItemsSubtabButton final : public engine::Component {
public:
    // The kind goes by "itemsType" in scene data, where "type" names the component.
    struct Settings {
        ItemsType itemsType = ItemsType::Weapon;
        engine::Ref<ui::Sprite> icon;
        std::string defaultIconName;
        std::string selectedIconName;
        // May be absent.
        engine::Ref<TweensPlayer> selector;
        engine::Ref<ui::Button> button;
        std::string storeSubgroupTitle;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static inline engine::StaticEvent<void(ItemsType)> OnTabClicked;

    ItemsType Type() const { return settings_.itemsType; }
    const std::string& StoreSubgroupTitle() const { return settings_.storeSubgroupTitle; }

    void Selected();
    void Unselected();
    void OpenTab();
    void Show() { Selected(); }
    void Hide() { Unselected(); }
    std::string IconName() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(ShopItemsSubtabButton::Settings);

}  // namespace tarnvale
