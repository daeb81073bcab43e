/*
 * Chooses a message class from a frame's first byte, checks priorities before queuing and thins
 * out the log lines about frames that are turned away. Decode hands the whole frame to that class
 * and returns an action; queuing is a separate step, where QueueReceived checks the priority
 * first. Complaints keeps its count and the time of its last line under one mutex, so threads can
 * share it.
 */
#include "net/MessageDecoder.h"

#include <cstddef>
#include <string>
#include <utility>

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

MessageDecoder::Complaints::Complaints(std::shared_ptr<HeartbeatWatchdog::Clock> clock) : clock_(std::move(clock)) {}

void MessageDecoder::Complaints::Report(const std::string& line) {
    std::lock_guard lock(mutex_);
    const auto now = clock_->Now();
    // A line is written whole only when no count is pending. With lines at 0, 0.3 and 1.2 seconds,
    // the first is written, the second counted, and the third raises the count to 2, which is then
    // written in its place.
    if (counted_ == 0 && (!lineAt_ || now - *lineAt_ >= kCountPeriod)) {
        Console::Error(line);
        lineAt_ = now;
        return;
    }
    ++counted_;
    FlushLocked(now);
}

void MessageDecoder::Complaints::Flush() {
    std::lock_guard lock(mutex_);
    FlushLocked(clock_->Now());
}

std::uint64_t MessageDecoder::Complaints::Counted() const {
    std::lock_guard lock(mutex_);
    return counted_;
}

// The caller must hold mutex_, which is not recursive, so this cannot lock it again.
void MessageDecoder::Complaints::FlushLocked(HeartbeatWatchdog::TimePoint now) {
    if (counted_ == 0 || !lineAt_ || now - *lineAt_ < kCountPeriod) return;
    Console::Error("Client::WebSocketMessageReceived()", counted_, "more received frames made no message");
    // The count line starts a new period as well, so a steady flood gives at most one line per
    // period.
    lineAt_ = now;
    counted_ = 0;
}

void MessageDecoder::Complaints::Write(Complaints* complaints, const std::string& line) {
    if (complaints != nullptr) {
        complaints->Report(line);
    } else {
        Console::Error(line);
    }
}

MessageDecoder::Result MessageDecoder::Decode(std::span<const std::uint8_t> frame, Complaints* complaints) {
    Result result;
    if (frame.empty()) {
        Complaints::Write(complaints, "Client::WebSocketMessageReceived() Unknown message received ");
        return result;
    }
    // The enum's underlying type is a byte, so any value can be cast; those without a case, '9'
    // included, reach default.
    switch (static_cast<MessageTypes>(frame[0])) {
        case MessageTypes::Disconnect: result.message = DisconnectMessage::Deserialize(frame); break;
        case MessageTypes::Connect: result.message = ConnectMessage::Deserialize(frame); break;
        case MessageTypes::Heartbeat: result.action = Action::Heartbeat; return result;
        case MessageTypes::Text: result.message = TextMessage::Deserialize(frame); break;
        case MessageTypes::Json: result.message = JsonMessage::Deserialize(frame); break;
        case MessageTypes::Event: result.message = EventMessage::Deserialize(frame, complaints); break;
        case MessageTypes::Ack: result.message = AckMessage::Deserialize(frame, complaints); break;
        case MessageTypes::Error: result.message = ErrorMessage::Deserialize(frame); break;
        case MessageTypes::Noop: return result;
        default:
            Complaints::Write(complaints, "Client::WebSocketMessageReceived() Unknown message received " +
                                              engine::AsciiText::Printable(frame, kFrameShown));
            return result;
    }
    // Set without looking at the pointer; QueueReceived refuses a null message before reading its
    // priority.
    result.action = Action::Queue;
    return result;
}

bool MessageDecoder::QueueReceived(PriorityQueue<std::shared_ptr<IMessage>>& queue, std::shared_ptr<IMessage> message) {
    if (!message || !HasQueueablePriority(*message, queue.PriorityCount())) {
        return false;
    }
    // Read before the move: argument evaluation order is unspecified, so inside the call the
    // pointer could already be empty.
    const int priority = message->Priority();
    queue.Enqueue(std::move(message), priority);
    return true;
}

bool MessageDecoder::HasQueueablePriority(const IMessage& message, int priorityCount, Complaints* complaints) {
    const int priority = message.Priority();
    // With 3 levels, 0 to 2 pass while -1 and 3 are refused, which keeps Enqueue from throwing.
    if (priority < 0 || priority >= priorityCount) {
        Complaints::Write(complaints,
                          "Client::WebSocketMessageReceived() Priority out of range, message dropped: priority " +
                              std::to_string(priority) + " name " + engine::AsciiText::Printable(message.EventName()));
        return false;
    }
    return true;
}

}  // namespace tarnvale
