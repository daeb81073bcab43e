#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "records/codec/ProtoTypes.h"
#include "records/protocol/AccountRecords.h"
#include "records/protocol/SharedRecords.h"

namespace tarnvale {

// What the server said about the current cooperative game: the other players,
// whether this client runs the enemies, and the chat of the game. One per
// run. Chat lines come from other players through the server, so only the
// latest few are kept, each cut to a size a chat line can use, and the chat
// goes when the game ends.
class CooperativeSettingsContainer final {
public:
    using UserList = std::vector<ProtoRef<ProtoUserInfo>>;

    static constexpr std::size_t kMaxChatLines = 100;
    // For the message and the sender's name alike.
    static constexpr std::size_t kMaxChatTextBytes = 1024;

    void Init(const InProtoRunCooperativeGame& data);
    void UpdateGameServer(const InProtoGameServerStatus& data) { isGameServer_ = data.status; }
    // Keeps the line (its texts cut to kMaxChatTextBytes at a character
    // boundary); the oldest line goes once kMaxChatLines are kept.
    void AddChatActivity(const InProtoChatActivity& message);
    void ClearChat() { chat_.clear(); }

    // Empty lists until a game brought some.
    UserList Opponents() const { return opponents_ ? *opponents_ : UserList(); }
    UserList Allies() const { return allies_ ? *allies_ : UserList(); }
    bool IsGameServer() const { return isGameServer_.value_or(false); }
    // Oldest first.
    const std::vector<InProtoChatActivity>& Chat() const { return chat_; }

private:
    ProtoArray<ProtoRef<ProtoUserInfo>> opponents_;
    ProtoArray<ProtoRef<ProtoUserInfo>> allies_;
    std::optional<bool> isGameServer_;
    std::vector<InProtoChatActivity> chat_;
};

}  // namespace tarnvale
