/*
 * Subscribes to the close button taken from the panel's settings; a click plays a sound and asks
 * the menu, when one exists, for the previous screen.
 */
#include "adventure/AchievementsPanelControl.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"
#include "screens/MenuManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(AchievementsPanelControl::Settings, PanelControl::Settings, closeBtn)
TARNVALE_REGISTER_COMPONENT(AchievementsPanelControl);

void AchievementsPanelControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    settings_ = settings;
}

void AchievementsPanelControl::Init() {
    // Configure must have run before this, as the button is looked up once here; without a button
    // the panel has no click handler.
    if (ui::EventListener* close = settings_.closeBtn.Get()) {
        Listen(close->OnClick(), [this](engine::GameObject&) { Close(); });
    }
}

void AchievementsPanelControl::Close() {
    AudioManager::PlayGUIsound(GuiSounds::ClickWhoosh);
    if (MenuManager* menu = MenuManager::Instance()) menu->OnShowPrevious();
}

}  // namespace tarnvale
