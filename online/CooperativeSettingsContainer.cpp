#include "online/CooperativeSettingsContainer.h"

#include <string>

namespace tarnvale {

namespace {

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// A fresh copy of at most `limit` bytes that ends on a character boundary,
// so a long line leaves neither half a character nor its big buffer behind.
ProtoText CutChatText(const ProtoText& text, std::size_t limit) {
    if (!text || text->size() <= limit) return text;
    std::size_t cut = limit;
    while (cut > 0 && IsUtf8Continuation((*text)[cut])) --cut;
    return std::string(text->data(), cut);
}

}  // namespace

void CooperativeSettingsContainer::Init(const InProtoRunCooperativeGame& data) {
    opponents_ = data.opponentsInfo;
    allies_ = data.alliesInfo;
    isGameServer_ = data.isGameServer;
}

void CooperativeSettingsContainer::AddChatActivity(const InProtoChatActivity& message) {
    InProtoChatActivity line;
    line.userName = CutChatText(message.userName, kMaxChatTextBytes);
    line.message = CutChatText(message.message, kMaxChatTextBytes);
    if (chat_.size() >= kMaxChatLines) chat_.erase(chat_.begin(), chat_.begin() + (chat_.size() - kMaxChatLines + 1));
    chat_.push_back(std::move(line));
}

}  // namespace tarnvale
