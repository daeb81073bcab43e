#pragma once

#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class Button;
class Label;
}  // namespace ui

// One room of the lobby's room list. Joining one room locks every room and
// user entry for the rest of the run: nothing releases the lock.
class RoomListItem final : public engine::Component {
public:
    struct Settings {
        engine::Ref<ui::Label> roomName;
        engine::Ref<ui::Label> usersCount;
        engine::Ref<ui::Button> joinButton;
        engine::Ref<ui::Label> buttonTitle;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static bool TryJoining() { return tryJoining_.Get(); }

    const std::string& RoomId() const { return roomId_; }
    void SetRoomId(std::string roomId) { roomId_ = std::move(roomId); }
    const Settings& Fields() const { return settings_; }

    void Join();

private:
    Settings settings_;
    std::string roomId_;
    static inline engine::Static<bool> tryJoining_{false};
};

TARNVALE_UI_DECLARE_SETTINGS(RoomListItem::Settings);

}  // namespace tarnvale
