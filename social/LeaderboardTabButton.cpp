/*
 * Ties a tab button to its tab. A click only plays a sound and announces the board type through
 * the static OnTabClicked; the listener is expected to answer by calling Show or Hide, which move
 * the selector tween and the tab together.
 */
#include "social/LeaderboardTabButton.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"
#include "presentation/TweensPlayer.h"
#include "social/LeaderboardTab.h"
#include "social/LeaderboardTypeJson.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(LeaderboardTabButton::Settings, leaderboardType, tab, selector, button, titles)
TARNVALE_REGISTER_COMPONENT(LeaderboardTabButton);

void LeaderboardTabButton::OnStart() {
    // Starts from the unselected look, so a button that should be active needs a Show after this.
    Unselected();
    if (ui::Button* button = settings_.button.Get()) {
        // Handlers already on the button are removed, leaving OpenTab as the one response to a
        // click.
        button->OnClick().Clear();
        Listen(button->OnClick(), [this] { OpenTab(); });
    }
}

void LeaderboardTabButton::OpenTab() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    // The event is shared by all buttons, so the type is what tells a listener which one was
    // pressed.
    ActionExtension::SafeInvoke(OnTabClicked, settings_.leaderboardType);
}

void LeaderboardTabButton::Selected() {
    if (TweensPlayer* selector = settings_.selector.Get()) selector->PlayForward();
}

void LeaderboardTabButton::Unselected() {
    if (TweensPlayer* selector = settings_.selector.Get()) selector->PlayReverse();
}

void LeaderboardTabButton::Show() {
    Selected();
    if (LeaderboardTab* tab = Tab()) tab->Show();
}

void LeaderboardTabButton::Hide() {
    Unselected();
    if (LeaderboardTab* tab = Tab()) tab->Hide();
}

void LeaderboardTabButton::SetTitle(const std::string& text) {
    for (const engine::Ref<ui::Label>& title : settings_.titles) {
        if (ui::Label* label = title.Get()) label->SetText(text);
    }
}

}  // namespace tarnvale
