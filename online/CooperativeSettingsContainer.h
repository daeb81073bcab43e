#pragma once

#include <optional>
#include <vector>

#include "records/codec/ProtoTypes.h"
#include "records/protocol/AccountRecords.h"
#include "records/protocol/SharedRecords.h"

namespace tarnvale {

// What the server said about the current cooperative game: the other players,
// whether this client runs the enemies, and the chat so far. One per run and
// never cleared between games.
class CooperativeSettingsContainer final {
public:
    using UserList = std::vector<ProtoRef<ProtoUserInfo>>;

    void Init(const InProtoRunCooperativeGame& data);
    void UpdateGameServer(const InProtoGameServerStatus& data) { isGameServer_ = data.status; }
    // The chat grows for the life of the run.
    void AddChatActivity(const InProtoChatActivity& message) { chat_.push_back(message); }

    // Empty lists until a game brought some.
    UserList Opponents() const { return opponents_ ? *opponents_ : UserList(); }
    UserList Allies() const { return allies_ ? *allies_ : UserList(); }
    bool IsGameServer() const { return isGameServer_.value_or(false); }
    const std::vector<InProtoChatActivity>& Chat() const { return chat_; }

private:
    ProtoArray<ProtoRef<ProtoUserInfo>> opponents_;
    ProtoArray<ProtoRef<ProtoUserInfo>> allies_;
    std::optional<bool> isGameServer_;
    std::vector<InProtoChatActivity> chat_;
};

}  // namespace tarnvale
