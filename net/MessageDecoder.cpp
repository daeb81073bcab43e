#include "net/MessageDecoder.h"

#include <cstddef>
#include <string>

#include "foundation/tools/Console.h"
#include "net/AckMessage.h"
#include "net/ConnectMessage.h"
#include "net/DisconnectMessage.h"
#include "net/ErrorMessage.h"
#include "net/EventMessage.h"
#include "net/JsonMessage.h"
#include "net/TextMessage.h"
#include "platform/engine/AsciiText.h"

namespace tarnvale {

namespace {

// A frame says more than a name or a path: show more of it.
constexpr std::size_t kFrameShown = 256;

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
            Console::Error("Client::WebSocketMessageReceived() Unknown message received",
                           engine::AsciiText::Printable(frame, kFrameShown));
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
