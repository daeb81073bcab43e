/*
 * Handles a request to join a room by taking a lock shared by all room entries and showing the
 * button as waiting.
 */
#include "online/RoomListItem.h"

#include <nlohmann/json.hpp>

#include "online/UserListItem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(RoomListItem::Settings, roomName, usersCount, joinButton, buttonTitle)
TARNVALE_REGISTER_COMPONENT(RoomListItem);

void RoomListItem::Join() {
    // An entry without a room id must not take the lock.
    if (roomId_.empty() || tryJoining_.Get()) return;
    tryJoining_ = true;
    UserListItem::ShowWaiting(settings_.buttonTitle.Get(), settings_.joinButton.Get());
}

}  // namespace tarnvale
