#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "net/EventMessage.h"
#include "net/GameServer.h"
#include "net/Handshake.h"
#include "net/HeartbeatWatchdog.h"
#include "net/IClient.h"
#include "net/IMessage.h"
#include "net/MessageDecoder.h"
#include "net/PriorityQueue.h"
#include "net/ReceivedQueue.h"
#include "net/RegistrationManager.h"
#include "net/ServerAddress.h"
#include "platform/net/WebSocket.h"

namespace tarnvale {

// The game's socket.io (revision 1) connection to one game server over a
// WebSocket. The main thread connects, emits and dispatches; a connect worker
// makes the handshake request and opens the socket; one sender thread hands
// the queued frames to the socket as fast as it writes them out; frames are
// parsed on the socket's thread into the received queue; a watchdog closes a
// connection whose heartbeats stopped. The connection events wait in the
// received queue, in time order with the messages, and the main thread's
// dispatch raises them, so components may Listen to them. The client never
// reconnects by itself.
class Client : public IClient {
public:
    static constexpr int kReceivedPriorityCount = 3;
    // How long the sender sleeps per round while no socket is open.
    static constexpr std::chrono::milliseconds kClosedWaitRound{2000};
    // The sender hands the socket a frame only while fewer than these wait
    // unwritten in it. The backlog stays in the send queue, where Close drops
    // it and a heartbeat answer (put straight on the socket) overtakes it.
    static constexpr std::size_t kSocketWindowMessages = 8;
    static constexpr std::size_t kSocketWindowBytes = 64 * 1024;

    // IClient's events are raised by the dispatch (DequeuReceivedMessages and
    // the like), in a call after the thing happened. ConnectionClosed follows
    // Close, a socket error, the server's close or disconnect, a full queue or
    // the heartbeat watchdog.
    Client(std::string url, int sendPriorityCount);
    Client(std::string url, int sendPriorityCount, GameServer settings);
    // `heartbeatClock`: the watchdog's time; tests give one they move by hand.
    Client(std::string url, int sendPriorityCount, GameServer settings,
           std::shared_ptr<HeartbeatWatchdog::Clock> heartbeatClock);
    ~Client() override;
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    const std::string& Url() const { return url_; }
    // The socket's state; Connecting while a connection attempt runs (its
    // handshake included); Closed with neither, and only once the client is
    // done with the last connection (Closing until then).
    platform::WebSocketState ReadyState() const override;
    // The last handshake's result while a connection is held.
    std::optional<Handshake> HandshakeResult() const;
    // Main thread: the current connection's "open" went through a dispatch.
    // The socket reads Open a little before that, while "open" still waits.
    bool OpenDispatched() const override { return openDispatched_; }

    // Main thread. Starts a connection attempt and returns at once: the
    // handshake request and the socket's opening run on the connect worker,
    // and the outcome (ConnectionOpened or HandshakeError) is raised by a
    // later dispatch. Does nothing unless ReadyState is Closed.
    void Connect() override;
    void Disconnect() override { Close(); }
    // Any thread: abandons an attempt under way, drops the socket and the
    // frames not yet sent, keeps the received messages, and queues
    // ConnectionClosed.
    void Close();
    // Main thread only, never from a handler of this client. Cancels an
    // attempt under way and ends the client's threads. No event.
    void Dispose() override;

    [[nodiscard]] bool AddOn(const std::string& eventName, MessageHandler handler) override;
    [[nodiscard]] bool AddOn(const std::string& eventName, const std::string& endPoint,
                             MessageHandler handler) override;
    void RemoveOn(const std::string& eventName) override;
    void RemoveOn(const std::string& eventName, const std::string& endPoint) override;
    void RemoveOn(const IMessage& message) override;

    void SendText(const std::string& text, int priority) override;
    // Queues the message's frame; kinds without a frame queue nothing. A full
    // send queue closes the connection (or, without one, drops the frame),
    // with a log line either way.
    void Send(const IMessage& message, int priority) override;

    int SendingQueueCount() const { return sendingQueue_.Count(); }
    std::size_t SendingQueueBytes() const;
    // Messages waiting for the dispatch, and their bytes; events not counted.
    int ReceivedQueueCount() const { return receivedQueue_.Count(); }
    std::size_t ReceivedQueueBytes() const { return receivedQueue_.Bytes(); }
    // Acknowledgement callbacks whose acknowledgement has not come yet.
    std::size_t AwaitedAcknowledgementCount() const { return registrationManager_.CallbackCount(); }

    // Main thread: dispatches up to `maxDequeuCount` received messages and
    // raises the connection events met on the way (they aren't counted).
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

    void EmitEncoded(const std::string& eventName, MessageBytes args, std::string endPoint, AckCallBack callBack,
                     int priority) override;
    // False when the frame was not queued (a full queue; logged).
    [[nodiscard]] bool QueueFrame(MessageBytes frame);

    void ThreadConnect();
    void RunConnectAttempt(std::uint64_t attempt);
    std::optional<Handshake> RequestHandshake(std::uint64_t attempt);
    // Under webSocketLocker_; the sockets to let go once the lock is released.
    void OpenWebSocketLocked(const std::string& sid, std::vector<std::shared_ptr<platform::WebSocket>>& drop);
    void RetireLocked(std::shared_ptr<platform::WebSocket> socket,
                      std::vector<std::shared_ptr<platform::WebSocket>>& drop);
    // Retires the current socket and forgets the connection and its handshake.
    void DropConnection();
    // Close, but only while `connection` (when given) is still the current one.
    void CloseConnection(std::optional<std::uint64_t> connection);

    std::uint64_t CurrentConnection() const;
    void OnSocketOpen(std::uint64_t connection);
    void OnSocketMessage(std::uint64_t connection, const MessageBytes& frame);
    void OnSocketError(std::uint64_t connection, const std::string& text);
    void OnSocketClose(std::uint64_t connection);
    void OnSocketSent();
    void OnHeartbeatTimerCallback(std::uint64_t connection);
    void RestartWatchdogLocked(std::uint64_t connection);
    void SetOpened(bool opened);
    void ThreadDequeuSendMessages();
    void Dispatch(const IMessage& message);
    void RaiseSignal(ReceivedQueue::Signal signal);

    const std::string url_;
    const std::optional<ServerAddress> address_;
    const GameServer settings_;

    PriorityQueue<MessageBytes> sendingQueue_;  // changed under senderMutex_
    ReceivedQueue receivedQueue_;
    RegistrationManager registrationManager_;
    // Bad frames are logged through it, on the watchdog's clock.
    MessageDecoder::Complaints frameComplaints_;

    // Lock order: webSocketLocker_, then senderMutex_, the received queue's
    // lock, the watchdog's, the retired sockets' and the log's.
    mutable std::mutex webSocketLocker_;
    std::shared_ptr<platform::WebSocket> webSocket_;  // guarded by webSocketLocker_
    std::uint64_t connection_ = 0;                    // guarded by webSocketLocker_; 0: none
    std::uint64_t lastConnection_ = 0;                // guarded by webSocketLocker_
    std::optional<Handshake> handshakeResult_;        // guarded by webSocketLocker_
    std::uint64_t attempt_ = 0;                       // guarded by webSocketLocker_; 0: none runs
    std::uint64_t lastAttempt_ = 0;                   // guarded by webSocketLocker_
    // attempt_ as the handshake request's cancel test reads it.
    std::atomic<std::uint64_t> liveAttempt_{0};

    // The connect worker's hand-over.
    std::mutex connectMutex_;
    std::condition_variable connectWake_;
    std::uint64_t pendingAttempt_ = 0;  // guarded by connectMutex_
    bool connectStopping_ = false;      // guarded by connectMutex_

    // The opened signal and the sender's wake-ups.
    mutable std::mutex senderMutex_;
    std::condition_variable senderWake_;
    std::size_t sendingBytes_ = 0;  // guarded by senderMutex_
    bool opened_ = false;           // guarded by senderMutex_
    std::uint64_t openEpoch_ = 0;   // guarded by senderMutex_; bumped on every change
    std::uint64_t sentEpoch_ = 0;   // guarded by senderMutex_; bumped when the socket wrote
    bool stopping_ = false;         // guarded by senderMutex_

    std::shared_ptr<HandlerGate> gate_ = std::make_shared<HandlerGate>();
    std::shared_ptr<Retired> retired_ = std::make_shared<Retired>();
    std::atomic<bool> disposed_{false};
    bool openDispatched_ = false;  // main thread only
    std::unique_ptr<HeartbeatWatchdog> heartbeatTimer_;
    std::thread connectTask_;
    std::thread dequeuSendingQueueTask_;
};

}  // namespace tarnvale
