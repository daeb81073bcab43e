#include "net/MessageDecoder.h"

#include <cstdio>
#include <string>

#include "foundation/tools/Console.h"
#include "net/AckMessage.h"
#include "net/ConnectMessage.h"
#include "net/DisconnectMessage.h"
#include "net/ErrorMessage.h"
#include "net/EventMessage.h"
#include "net/JsonMessage.h"
#include "net/TextMessage.h"

namespace tarnvale {

namespace {

// A frame as readable text for a log line: printable ASCII as it is, other
// bytes as \xNN, cut after a few hundred bytes.
std::string Printable(std::span<const std::uint8_t> frame) {
    constexpr std::size_t kMaxShown = 256;
    std::string text;
    for (std::size_t i = 0; i < frame.size() && i < kMaxShown; ++i) {
        const auto b = frame[i];
        if (b >= 0x20 && b < 0x7F && b != '\\') {
            text.push_back(static_cast<char>(b));
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", b);
            text += escaped;
        }
    }
    if (frame.size() > kMaxShown) {
        text += "...";
    }
    return text;
}

}  // namespace

MessageDecoder::Result MessageDecoder::Decode(std::span<const std::uint8_t> frame) {
    Result result;
    if (frame.empty()) {
        Console::Error("Client::WebSocketMessageReceived() Unknown message received", "");
        return result;
    }
    switch (static_cast<MessageTypes>(frame[0])) {
        case MessageTypes::Disconnect: result.message = DisconnectMessage::Deserialize(frame); break;
        case MessageTypes::Connect: result.message = ConnectMessage::Deserialize(frame); break;
        case MessageTypes::Heartbeat: result.action = Action::Heartbeat; return result;
        case MessageTypes::Text: result.message = TextMessage::Deserialize(frame); break;
        case MessageTypes::Json: result.message = JsonMessage::Deserialize(frame); break;
        case MessageTypes::Event: result.message = EventMessage::Deserialize(frame); break;
        case MessageTypes::Ack: result.message = AckMessage::Deserialize(frame); break;
        case MessageTypes::Error: result.message = ErrorMessage::Deserialize(frame); break;
        case MessageTypes::Noop: return result;
        default:
            Console::Error("Client::WebSocketMessageReceived() Unknown message received", Printable(frame));
            return result;
    }
    result.action = Action::Queue;
    return result;
}

bool MessageDecoder::QueueReceived(PriorityQueue<std::shared_ptr<IMessage>>& queue, std::shared_ptr<IMessage> message) {
    if (!message || !HasQueueablePriority(*message, queue.PriorityCount())) {
        return false;
    }
    const int priority = message->Priority();
    queue.Enqueue(std::move(message), priority);
    return true;
}

bool MessageDecoder::HasQueueablePriority(const IMessage& message, int priorityCount) {
    const int priority = message.Priority();
    if (priority < 0 || priority >= priorityCount) {
        Console::Error("Client::WebSocketMessageReceived() Priority out of range, message dropped: priority", priority,
                       "name", message.EventName());
        return false;
    }
    return true;
}

}  // namespace tarnvale
