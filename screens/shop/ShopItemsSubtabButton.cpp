/*
 * Drives a sub-tab button: a click plays a sound and raises a class-wide event carrying the
 * button's kind, while the icon and selector animation change only through Selected and
 * Unselected. A click therefore does not mark the button; that is left to whoever handles the
 * event. Start applies the unselected look, so a selection has to come after it to last.
 */
#include "screens/shop/ShopItemsSubtabButton.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "presentation/AudioManager.h"
#include "presentation/TweensPlayer.h"

namespace tarnvale {

// A string outside this table is read as the first pair, Weapon, so the order of the pairs
// matters.
NLOHMANN_JSON_SERIALIZE_ENUM(ItemsType, {{ItemsType::Weapon, "Weapon"},
                                         {ItemsType::Clothes, "Clothes"},
                                         {ItemsType::Armor, "Armor"},
                                         {ItemsType::Decorations, "Decorations"},
                                         {ItemsType::Shoes, "Shoes"}})
TARNVALE_UI_SETTINGS(ShopItemsSubtabButton::Settings, itemsType, icon, defaultIconName, selectedIconName, selector,
                     button, storeSubgroupTitle)
TARNVALE_REGISTER_COMPONENT(ShopItemsSubtabButton);

void ShopItemsSubtabButton::OnStart() {
    Unselected();
    if (ui::Button* button = settings_.button.Get()) {
        // Clearing first drops handlers hooked to this button earlier, so a click does nothing but
        // open the tab.
        button->OnClick().Clear();
        Listen(button->OnClick(), [this] { OpenTab(); });
    }
}

void ShopItemsSubtabButton::OnDestroy() { OnTabClicked.Clear(); }

void ShopItemsSubtabButton::OpenTab() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    (void)OnTabClicked.Raise(settings_.itemsType);
}

void ShopItemsSubtabButton::Selected() {
    if (ui::Sprite* icon = settings_.icon.Get()) icon->SetSpriteName(settings_.selectedIconName);
    if (TweensPlayer* selector = settings_.selector.Get()) selector->PlayForward();
}

void ShopItemsSubtabButton::Unselected() {
    if (ui::Sprite* icon = settings_.icon.Get()) icon->SetSpriteName(settings_.defaultIconName);
    if (TweensPlayer* selector = settings_.selector.Get()) selector->PlayReverse();
}

std::string ShopItemsSubtabButton::IconName() const {
    const ui::Sprite* icon = settings_.icon.Get();
    return icon != nullptr ? icon->SpriteName() : std::string();
}

}  // namespace tarnvale
