#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "net/EventMessage.h"
#include "net/IMessage.h"
#include "net/JsonMessage.h"
#include "net/RegistrationManager.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Event.h"
#include "platform/net/WebSocket.h"
#include "records/codec/ProtoLoader.h"

namespace tarnvale {

// What the game holds of its connection to the game server: the connection
// events, connecting and closing, binding handlers of received events and
// sending. The request layer works through this alone; the connection
// component owns the one real client.
class IClient {
public:
    virtual ~IClient() = default;
    IClient(const IClient&) = delete;
    IClient& operator=(const IClient&) = delete;

    // All four are raised on the main thread, by the client's dispatch.
    // A connection attempt found no usable handshake, or could not start.
    engine::Event<void(IClient&)> HandshakeError;
    // The socket opened; the "open" message follows among the messages.
    engine::Event<void(IClient&)> ConnectionOpened;
    // The connection closed, for whatever reason.
    engine::Event<void(IClient&)> ConnectionClosed;
    // A message no bound handler took.
    engine::Event<void(IClient&, const IMessage&)> MessageReceived;

    virtual platform::WebSocketState ReadyState() const = 0;
    // Main thread: the current connection's "open" went through a dispatch.
    // A request layer bound late tells by it whether it missed the greeting.
    virtual bool OpenDispatched() const = 0;

    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
    virtual void Dispose() = 0;

    [[nodiscard]] virtual bool AddOn(const std::string& eventName, MessageHandler handler) = 0;
    [[nodiscard]] virtual bool AddOn(const std::string& eventName, const std::string& endPoint,
                                     MessageHandler handler) = 0;
    virtual void RemoveOn(const std::string& eventName) = 0;
    virtual void RemoveOn(const std::string& eventName, const std::string& endPoint) = 0;
    virtual void RemoveOn(const IMessage& message) = 0;

    template <class T>
    void Emit(const std::string& eventName, const T& payload, int priority) {
        Emit(eventName, payload, std::string(), AckCallBack(), priority);
    }
    template <class T>
    void Emit(const std::string& eventName, const T& payload, AckCallBack callBack, int priority) {
        Emit(eventName, payload, std::string(), std::move(callBack), priority);
    }
    // The priority only travels inside the envelope: frames leave in Emit order.
    template <class T>
    void Emit(const std::string& eventName, const T& payload, std::string endPoint, AckCallBack callBack, int priority);

    virtual void SendText(const std::string& text, int priority) = 0;
    virtual void Send(const IMessage& message, int priority) = 0;

protected:
    IClient() = default;

    // An event whose record is encoded already, with its endpoint in the
    // wire form ("/name" or empty).
    virtual void EmitEncoded(const std::string& eventName, MessageBytes args, std::string endPoint,
                             AckCallBack callBack, int priority) = 0;

    enum class EmitKind { Text, Json, Reserved, Event };
    static EmitKind KindOf(const std::string& eventName) {
        const std::string lower = engine::AsciiText::Lower(eventName);
        if (lower == "message") return EmitKind::Text;
        static constexpr std::array<std::string_view, 7> kReserved{"connect", "disconnect", "open",     "close",
                                                                   "error",   "retry",      "reconnect"};
        for (const auto reserved : kReserved) {
            if (lower == reserved) return EmitKind::Reserved;
        }
        return EmitKind::Event;
    }
    static void ReportReserved() {
        Console::Error(
            "Client::Emit<T>() Event name is reserved by socket.io, and cannot be used by clients or servers with "
            "this message type");
    }
};

template <class T>
void IClient::Emit(const std::string& eventName, const T& payload, std::string endPoint, AckCallBack callBack,
                   int priority) {
    using V = std::remove_cvref_t<T>;
    switch (KindOf(eventName)) {
        case EmitKind::Reserved: ReportReserved(); return;
        case EmitKind::Text:
        case EmitKind::Json:
            if constexpr (std::is_convertible_v<const T&, std::string_view>) {
                SendText(std::string(std::string_view(payload)), priority);
            } else if constexpr (std::is_constructible_v<nlohmann::json, const T&>) {
                Send(JsonMessage(nlohmann::json(payload)), priority);
            } else {
                Console::Error("Client::Emit<T>() A \"message\" payload must be a text or have a JSON form");
            }
            return;
        case EmitKind::Event: break;
    }
    if constexpr (std::is_class_v<V> && ProtoLoader::IsSupport<V>()) {
        auto encoded = ProtoLoader::Serialize(payload);
        if (!encoded) {
            Console::Error("Client::Emit<T>() Exception:", encoded.Error().message);
            return;
        }
        if (!endPoint.empty() && endPoint.front() != '/') {
            endPoint.insert(endPoint.begin(), '/');
        }
        EmitEncoded(eventName, std::move(*encoded), std::move(endPoint), std::move(callBack), priority);
    } else {
        Console::Error("Client::Emit<T>() Not a record, nothing sent for", eventName);
    }
}

}  // namespace tarnvale
