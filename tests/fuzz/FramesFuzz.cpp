// Feeds arbitrary bytes to the client's frame decoder as one received
// socket.io frame, then does with the message what the client does: queue it
// by its priority, take it out again and dispatch it to event handlers and
// acknowledgement callbacks. Every accessor of the message runs once.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "net/AckMessage.h"
#include "net/EventMessage.h"
#include "net/JsonMessage.h"
#include "net/MessageDecoder.h"
#include "net/PriorityQueue.h"
#include "net/RegistrationManager.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace tarnvale;

// The client's received queue has as many levels as its send queue.
constexpr int kPriorityLevels = 3;

void Touch(const std::optional<MessageBytes>& bytes) {
    if (bytes && !bytes->empty()) {
        volatile std::uint8_t sink = bytes->front() ^ bytes->back();
        (void)sink;
    }
}

void Inspect(const IMessage& message) {
    (void)message.Type();
    (void)message.Id();
    (void)message.EventName();
    (void)message.EndPoint();
    (void)message.Priority();
    Touch(message.RawData());
    Touch(message.GetData());
    Touch(message.GetEncoded());
    if (const auto* json = dynamic_cast<const JsonMessage*>(&message)) {
        (void)json->DeserializeObject<nlohmann::json>();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::FuzzRuntime runtime("frames");
    const auto decoded = MessageDecoder::Decode(fuzz::Bytes(data, size));
    if (decoded.action != MessageDecoder::Action::Queue) return 0;
    if (!decoded.message) fuzz::Fail("a frame to queue came without a message");
    Inspect(*decoded.message);

    PriorityQueue<std::shared_ptr<IMessage>> received(kPriorityLevels);
    if (!MessageDecoder::QueueReceived(received, decoded.message)) return 0;
    std::shared_ptr<IMessage> message;
    if (!received.TryDequeue(message) || message != decoded.message) fuzz::Fail("the queued message did not come out");

    // Handlers on the names and ids the seeds use; the data they get is read.
    RegistrationManager registry;
    const MessageHandler handler = [](const IMessage& m) { Touch(m.GetData()); };
    registry.AddOnEvent("abc", handler);
    registry.AddOnEvent("message", handler);
    registry.AddOnEvent("chat", "/chat", handler);
    registry.AddCallBack(1, [](const std::optional<MessageBytes>& bytes) { Touch(bytes); });
    registry.AddCallBack(12, [](const std::optional<MessageBytes>& bytes) { Touch(bytes); });
    if (message->Type() == MessageTypes::Ack) {
        registry.InvokeCallback(message->Id(), message->GetData());
    }
    if (!message->EventName().empty()) {
        (void)registry.InvokeOnEvent(*message);
    }
    return 0;
}
