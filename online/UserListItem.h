#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class Button;
class Label;
}  // namespace ui

// One user of the lobby's user list, with the button that invites him (or
// takes the invitation back). An entry without a user ignores its button.
class UserListItem final : public engine::Component {
public:
    struct Settings {
        engine::Ref<ui::Label> userName;
        engine::Ref<ui::Button> inviteButton;
        engine::Ref<ui::Label> buttonTitle;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    std::optional<std::int32_t> AuthId() const { return authId_; }
    void SetAuthId(std::optional<std::int32_t> authId) { authId_ = authId; }
    const Settings& Fields() const { return settings_; }

    void Invite();
    void Cancel();

    // The title shows the wait and the button goes disabled; the room
    // entries share it.
    static void ShowWaiting(ui::Label* title, ui::Button* button);

private:
    [[nodiscard]] bool Ignores() const;

    Settings settings_;
    std::optional<std::int32_t> authId_;
};

TARNVALE_UI_DECLARE_SETTINGS(UserListItem::Settings);

}  // namespace tarnvale
