#pragma once

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "records/protocol/AccountRecords.h"

namespace tarnvale {

// The request layer between the game and the game server. For now it only
// carries the two server events the profile listens to; requests and their
// handlers come with the server connection.
class RequestManager final : public SingletonComponent<RequestManager> {
public:
    // The server sent the player's profile ("updatePlayerProfile").
    static inline engine::StaticEvent<void(const InProtoUpdatePlayerProfile&)> OnUpdatePlayerProfile;
    // The server delivered a rune order ("processingNewOrder").
    static inline engine::StaticEvent<void(const InProtoNewOrder&)> OnNewOrderGetted;
};

}  // namespace tarnvale
