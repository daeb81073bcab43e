/*
 * Turns a tap on a shop tab button into a click sound and an event carrying the tab type, and
 * switches the button's look along with its tab. The tap itself changes neither look nor tab: that
 * takes a call to Show or Hide, each of which sets the look first and then passes the call to the
 * tab, if there is one.
 */
#include "screens/shop/ShopTabButton.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "presentation/AudioManager.h"
#include "presentation/TweensPlayer.h"
#include "screens/shop/ShopTab.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(ShopTabButton::Settings, shopType, tab, icon, defaultIconName, selectedIconName, selector, button)
TARNVALE_REGISTER_COMPONENT(ShopTabButton);

void ShopTabButton::OnStart() {
    Unselected();
    if (ui::Button* button = settings_.button.Get()) {
        // Listeners already on the button are dropped first, so that one tap opens the tab once.
        button->OnClick().Clear();
        Listen(button->OnClick(), [this] { OpenTab(); });
    }
}

void ShopTabButton::OnDestroy() { OnTabClicked.Clear(); }

void ShopTabButton::OpenTab() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    (void)OnTabClicked.Raise(settings_.shopType);
}

void ShopTabButton::Selected() {
    if (ui::Sprite* icon = settings_.icon.Get()) icon->SetSpriteName(settings_.selectedIconName);
    if (TweensPlayer* selector = settings_.selector.Get()) selector->PlayForward();
}

void ShopTabButton::Unselected() {
    if (ui::Sprite* icon = settings_.icon.Get()) icon->SetSpriteName(settings_.defaultIconName);
    if (TweensPlayer* selector = settings_.selector.Get()) selector->PlayReverse();
}

void ShopTabButton::Show() {
    Selected();
    if (ShopTab* tab = Tab()) tab->Show();
}

void ShopTabButton::Hide() {
    Unselected();
    if (ShopTab* tab = Tab()) tab->Hide();
}

// Reads the sprite itself, so the answer follows whichever of Selected or Unselected ran last.
std::string ShopTabButton::IconName() const {
    const ui::Sprite* icon = settings_.icon.Get();
    return icon != nullptr ? icon->SpriteName() : std::string();
}

}  // namespace tarnvale
