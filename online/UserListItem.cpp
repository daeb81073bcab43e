/*
 * Puts a user entry into its waiting look when its button is used. Invite and Cancel both pass the
 * Ignores check first and end in ShowWaiting, which is static so that it can work on any title and
 * button.
 */
#include "online/UserListItem.h"

#include <nlohmann/json.hpp>

#include "online/RoomListItem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(UserListItem::Settings, userName, inviteButton, buttonTitle)
TARNVALE_REGISTER_COMPONENT(UserListItem);

namespace {
constexpr const char* kWaitingTitle = "...";
}  // namespace

// Tests that an id is present, not its value, so id 0 counts as a user.
bool UserListItem::Ignores() const { return !authId_.has_value() || RoomListItem::TryJoining(); }

void UserListItem::ShowWaiting(ui::Label* title, ui::Button* button) {
    if (title != nullptr) title->SetText(kWaitingTitle);
    // Title and button are tested apart, so either may be null. Nothing in this class enables the
    // button again.
    if (button != nullptr) {
        button->SetState(ui::Button::State::Disabled);
        button->SetIsEnabled(false);
    }
}

void UserListItem::Invite() {
    if (Ignores()) return;
    ShowWaiting(settings_.buttonTitle.Get(), settings_.inviteButton.Get());
}

void UserListItem::Cancel() {
    if (Ignores()) return;
    if (ui::Button* button = settings_.inviteButton.Get()) {
        // Takes all click handlers off the button, whoever added them.
        button->OnClick().Clear();
        // The button's normal look is its target sprite's tint.
        if (ui::Sprite* look = button->Target()) look->SetColor(engine::Color(0, 1, 0, 1));
    }
    ShowWaiting(settings_.buttonTitle.Get(), settings_.inviteButton.Get());
}

}  // namespace tarnvale
