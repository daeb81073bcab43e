#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"
#include "screens/StoreType.h"

namespace tarnvale {

namespace ui {
class Button;
class Sprite;
}  // namespace ui

class ShopTab;
class TweensPlayer;

// A tab button of the shop: a tap raises the class-level click with its tab
// type, and the screen selects that button and shows its tab.
class ShopTabButton : public engine::Component {
public:
    // The tab type goes by "shopType" in scene data, where "type" names the component.
    struct Settings {
        ShopType shopType = ShopType::Recommend;
        engine::Ref<ShopTab> tab;
        engine::Ref<ui::Sprite> icon;
        std::string defaultIconName;
        std::string selectedIconName;
        // May be absent.
        engine::Ref<TweensPlayer> selector;
        engine::Ref<ui::Button> button;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static inline engine::StaticEvent<void(ShopType)> OnTabClicked;

    ShopType Type() const { return settings_.shopType; }
    ShopTab* Tab() const { return settings_.tab.Get(); }

    void Selected();
    void Unselected();
    // Click sound, then the class-level click.
    void OpenTab();
    // Selected and the tab shown / unselected and the tab hidden.
    virtual void Show();
    virtual void Hide();

    // The sprite name the icon shows now (empty without an icon).
    std::string IconName() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(ShopTabButton::Settings);

}  // namespace tarnvale
