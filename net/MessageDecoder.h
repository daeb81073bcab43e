#pragma once

#include <memory>
#include <span>

#include "net/IMessage.h"
#include "net/PriorityQueue.h"

namespace tarnvale {

// Turns a received frame into a message by its first byte.
class MessageDecoder {
public:
    enum class Action {
        Queue,      // `message` is to be queued at its priority
        Heartbeat,  // "2...": to be answered at once, nothing queued
        Drop,       // noop, unknown kind or empty frame
    };

    struct Result {
        Action action = Action::Drop;
        std::shared_ptr<IMessage> message;
    };

    // Never throws; an unknown kind or an empty frame is logged and dropped.
    static Result Decode(std::span<const std::uint8_t> frame);

    // Queues at the message's priority. A priority outside the queue's levels
    // (a peer's mistake) is logged and the message dropped: nothing is thrown
    // on the receive thread. False when dropped.
    static bool QueueReceived(PriorityQueue<std::shared_ptr<IMessage>>& queue, std::shared_ptr<IMessage> message);
    // The check QueueReceived makes: true when the message's priority is one
    // of `priorityCount` levels, otherwise logged.
    static bool HasQueueablePriority(const IMessage& message, int priorityCount);
};

}  // namespace tarnvale
