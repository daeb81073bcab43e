#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "net/ClientEvent.h"
#include "net/EventMessage.h"
#include "net/GameServer.h"
#include "net/Handshake.h"
#include "net/HeartbeatWatchdog.h"
#include "net/IMessage.h"
#include "net/JsonMessage.h"
#include "net/PriorityQueue.h"
#include "net/RegistrationManager.h"
#include "net/ServerAddress.h"
#include "platform/net/WebSocket.h"
#include "records/codec/ProtoLoader.h"

namespace tarnvale {

// The game's socket.io (revision 1) connection to one game server over a
// WebSocket. The main thread connects, emits and dispatches; one sender
// thread drains the send queue; frames are parsed on the socket's thread
// into the received queue; a watchdog closes a connection whose heartbeats
// stopped. The client never reconnects by itself.
class Client {
public:
    static constexpr int kReceivedPriorityCount = 3;
    // How long the sender sleeps per round while no socket is open.
    static constexpr std::chrono::milliseconds kClosedWaitRound{2000};

    // Raised on the main thread.
    ClientEvent<Client&> HandshakeError;
    // Raised on the socket's thread.
    ClientEvent<Client&> ConnectionOpened;
    // Raised on whichever thread closed: main, socket or watchdog.
    ClientEvent<Client&> ConnectionClosed;
    // Main thread, inside the dispatch: a message no bound handler took.
    ClientEvent<Client&, const IMessage&> MessageReceived;

    Client(std::string url, int sendPriorityCount);
    Client(std::string url, int sendPriorityCount, GameServer settings);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    const std::string& Url() const { return url_; }
    // Closed when there is no socket.
    platform::WebSocketState ReadyState() const;
    // The last handshake's result while a connection is held.
    std::optional<Handshake> HandshakeResult() const;

    // Main thread. Blocks for the handshake request (bounded by the
    // settings' time-out); does nothing while a socket is connecting or open.
    void Connect();
    void Disconnect() { Close(); }
    // Any thread: drops the socket and the frames not yet sent, keeps the
    // received messages, raises ConnectionClosed.
    void Close();
    // Main thread only, never from a handler of this client. No event.
    void Dispose();

    bool AddOn(const std::string& eventName, MessageHandler handler);
    bool AddOn(const std::string& eventName, const std::string& endPoint, MessageHandler handler);
    void RemoveOn(const std::string& eventName);
    void RemoveOn(const std::string& eventName, const std::string& endPoint);
    void RemoveOn(const IMessage& message);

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
    void Emit(const std::string& eventName, const T& payload, std::string endPoint, AckCallBack callBack,
              int priority);

    void SendText(const std::string& text, int priority);
    // Queues the message's frame; kinds without a frame queue nothing.
    void Send(const IMessage& message, int priority);

    int SendingQueueCount() const { return sendingQueue_.Count(); }
    int ReceivedQueueCount() const { return receivedQueue_.Count(); }

    // Main thread: dispatches up to `maxDequeuCount` received messages.
    int DequeuReceivedMessages(int maxDequeuCount);
    bool DequeuOneReceivedMessage();
    int DequeuAllReceivedMessages();

private:
    // Lets socket handlers run only while the client lives: Dispose closes
    // it and waits for the ones under way.
    struct HandlerGate {
        bool Enter();
        void Leave();
        void CloseAndWait();

        std::mutex mutex;
        std::condition_variable left;
        int active = 0;
        bool closed = false;
    };
    // Sockets closing in the background, so no caller waits for a close
    // handshake; each lets itself go once closed.
    struct Retired {
        std::mutex mutex;
        std::vector<std::shared_ptr<platform::WebSocket>> sockets;
    };

    enum class EmitKind { Text, Json, Reserved, Event };
    static EmitKind KindOf(const std::string& eventName);
    static void ReportReserved();
    void EmitEncoded(const std::string& eventName, MessageBytes args, std::string endPoint, AckCallBack callBack,
                     int priority);

    std::optional<Handshake> RequestHandshake();
    // Under socketLock_; the sockets to let go once the lock is released.
    void OpenWebSocketLocked(const std::string& sid, std::vector<std::shared_ptr<platform::WebSocket>>& drop);
    void RetireLocked(std::shared_ptr<platform::WebSocket> socket,
                      std::vector<std::shared_ptr<platform::WebSocket>>& drop);
    // Retires the current socket and forgets the connection and its handshake.
    void DropConnection();

    std::uint64_t CurrentConnection() const;
    void OnSocketOpen(std::uint64_t connection);
    void OnSocketMessage(std::uint64_t connection, const MessageBytes& frame);
    void OnSocketError(std::uint64_t connection, const std::string& text);
    void OnSocketClose(std::uint64_t connection);
    void OnHeartbeatTimerCallback(std::uint64_t connection);
    void RestartWatchdog(std::uint64_t connection);
    void SetOpened(bool opened);
    void NotifySender();
    void ThreadDequeuSendMessages();
    void Dispatch(const IMessage& message);

    const std::string url_;
    const std::optional<ServerAddress> address_;
    const GameServer settings_;

    PriorityQueue<MessageBytes> sendingQueue_;
    PriorityQueue<std::shared_ptr<IMessage>> receivedQueue_;
    RegistrationManager registrationManager_;

    std::mutex connectionLocker_;
    mutable std::mutex webSocketLocker_;
    std::shared_ptr<platform::WebSocket> webSocket_;  // guarded by webSocketLocker_
    std::uint64_t connection_ = 0;                    // guarded by webSocketLocker_; 0: none
    std::uint64_t lastConnection_ = 0;                // guarded by webSocketLocker_
    std::optional<Handshake> handshakeResult_;        // guarded by webSocketLocker_

    // The opened signal and the sender's wake-ups.
    std::mutex senderMutex_;
    std::condition_variable senderWake_;
    bool opened_ = false;         // guarded by senderMutex_
    std::uint64_t openEpoch_ = 0;  // guarded by senderMutex_; bumped on every change
    bool stopping_ = false;        // guarded by senderMutex_

    std::shared_ptr<HandlerGate> gate_ = std::make_shared<HandlerGate>();
    std::shared_ptr<Retired> retired_ = std::make_shared<Retired>();
    bool disposed_ = false;  // main thread
    std::unique_ptr<HeartbeatWatchdog> heartbeatTimer_;
    std::thread dequeuSendingQueueTask_;
};

template <class T>
void Client::Emit(const std::string& eventName, const T& payload, std::string endPoint, AckCallBack callBack,
                  int priority) {
    using V = std::remove_cvref_t<T>;
    switch (KindOf(eventName)) {
        case EmitKind::Reserved:
            ReportReserved();
            return;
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
        case EmitKind::Event:
            break;
    }
    if constexpr (std::is_class_v<V> && ProtoLoader::IsSupport<V>()) {
        auto encoded = ProtoLoader::Serialize(payload);
        if (!encoded) {
            Console::Error("Client::Emit<T>() Exception:", encoded.error().message);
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
