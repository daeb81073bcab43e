#include "net/Client.h"

#include <algorithm>

#include "net/HeartbeatMessage.h"
#include "net/MessageDecoder.h"
#include "net/TextMessage.h"
#include "platform/engine/Http.h"
#include "platform/net/RedactedUrl.h"

namespace tarnvale {

namespace {

using platform::RedactedUrl;
using platform::WebSocket;
using platform::WebSocketState;

bool IsLive(WebSocketState state) { return state == WebSocketState::Connecting || state == WebSocketState::Open; }

std::string Amount(std::size_t count, const char* what, std::size_t bytes) {
    return "(" + std::to_string(count) + " " + what + ", " + std::to_string(bytes) + " bytes)";
}

}  // namespace

bool Client::HandlerGate::Enter() {
    std::lock_guard lock(mutex);
    if (closed) {
        return false;
    }
    ++active;
    return true;
}

void Client::HandlerGate::Leave() {
    {
        std::lock_guard lock(mutex);
        --active;
    }
    left.notify_all();
}

void Client::HandlerGate::CloseAndWait() {
    std::unique_lock lock(mutex);
    closed = true;
    left.wait(lock, [this] { return active == 0; });
}

Client::Client(std::string url, int sendPriorityCount)
    : Client(std::move(url), sendPriorityCount, GameServer::FromSettings()) {}

Client::Client(std::string url, int sendPriorityCount, GameServer settings)
    : Client(std::move(url), sendPriorityCount, settings, HeartbeatWatchdog::SteadyClock()) {}

Client::Client(std::string url, int sendPriorityCount, GameServer settings,
               std::shared_ptr<HeartbeatWatchdog::Clock> heartbeatClock)
    : url_(std::move(url)),
      address_(ServerAddress::Parse(url_)),
      settings_(settings),
      sendingQueue_(sendPriorityCount),
      receivedQueue_(sendPriorityCount, settings.receivedQueueMaxMessages, settings.receivedQueueMaxBytes),
      frameComplaints_(heartbeatClock) {
    heartbeatTimer_ = std::make_unique<HeartbeatWatchdog>(
        [this](std::uint64_t connection) { OnHeartbeatTimerCallback(connection); }, std::move(heartbeatClock));
    connectTask_ = std::thread([this] { ThreadConnect(); });
    dequeuSendingQueueTask_ = std::thread([this] { ThreadDequeuSendMessages(); });
}

Client::~Client() { Dispose(); }

WebSocketState Client::ReadyState() const {
    std::lock_guard lock(webSocketLocker_);
    if (webSocket_) {
        // A socket that ended but whose end the client hasn't handled yet
        // (its handler is on the way) is still closing, as far as callers go.
        const auto state = webSocket_->ReadyState();
        return state == WebSocketState::Closed ? WebSocketState::Closing : state;
    }
    return attempt_ != 0 ? WebSocketState::Connecting : WebSocketState::Closed;
}

std::optional<Handshake> Client::HandshakeResult() const {
    std::lock_guard lock(webSocketLocker_);
    return handshakeResult_;
}

std::uint64_t Client::CurrentConnection() const {
    std::lock_guard lock(webSocketLocker_);
    return connection_;
}

std::size_t Client::SendingQueueBytes() const {
    std::lock_guard lock(senderMutex_);
    return sendingBytes_;
}

// ---- connecting -------------------------------------------------------------

void Client::Connect() {
    if (disposed_) {
        return;
    }
    if (!address_ || (!address_->IsSecure() && !address_->IsLoopback() && !settings_.allowInsecureTransport)) {
        // Nothing to try: refused here, reported by the next dispatch.
        if (!address_) {
            Console::Error("Client::Connect() Not a game server address:", RedactedUrl(url_));
        } else {
            // Sign-in data and tokens ride in the events: no clear text off this machine.
            Console::Error("Client::Connect() Refused an unencrypted connection to", RedactedUrl(url_),
                           "(use https, or allow insecure transport in the gameServer settings)");
        }
        Console::Error("Client::Connect() Error initializing handshake with", RedactedUrl(url_));
        std::lock_guard lock(webSocketLocker_);
        handshakeResult_.reset();
        receivedQueue_.PushSignal(ReceivedQueue::Signal::HandshakeError);
        return;
    }
    std::uint64_t attempt = 0;
    {
        std::lock_guard lock(webSocketLocker_);
        // A socket still held is connecting, open, or ended with its close
        // on the way: the next attempt waits for that close.
        if (attempt_ != 0 || webSocket_) {
            return;
        }
        attempt_ = ++lastAttempt_;
        liveAttempt_.store(attempt_);
        attempt = attempt_;
    }
    SetOpened(false);
    {
        std::lock_guard lock(connectMutex_);
        pendingAttempt_ = attempt;
    }
    connectWake_.notify_all();
}

void Client::ThreadConnect() {
    std::unique_lock lock(connectMutex_);
    while (true) {
        connectWake_.wait(lock, [this] { return connectStopping_ || pendingAttempt_ != 0; });
        if (connectStopping_) {
            return;
        }
        const std::uint64_t attempt = std::exchange(pendingAttempt_, 0);
        lock.unlock();
        RunConnectAttempt(attempt);
        lock.lock();
    }
}

void Client::RunConnectAttempt(std::uint64_t attempt) {
    std::optional<Handshake> handshake = RequestHandshake(attempt);
    const bool usable = handshake && !handshake->HadError() && Handshake::IsUsableSid(handshake->SID);
    std::vector<std::shared_ptr<WebSocket>> drop;
    {
        std::lock_guard lock(webSocketLocker_);
        if (attempt_ != attempt) {
            return;  // abandoned by Close or Dispose: nothing to report
        }
        attempt_ = 0;
        liveAttempt_.store(0);
        handshakeResult_ = handshake;
        if (usable) {
            Console::DebugLog("Client::Connect() Handshake getted: connection timeout -", handshake->ConnectionTimeout,
                              ", heartbeat timeout -", handshake->HeartbeatTimeout);
            OpenWebSocketLocked(handshake->SID, drop);
        } else {
            // Logged before it is queued, so whoever sees the event finds the line.
            Console::Error("Client::Connect() Error initializing handshake with", RedactedUrl(url_),
                           handshake && handshake->HadError() ? handshake->ErrorMessage : std::string());
            receivedQueue_.PushSignal(ReceivedQueue::Signal::HandshakeError);
        }
    }
    drop.clear();  // outside the lock: a socket's destructor may wait
}

std::optional<Handshake> Client::RequestHandshake(std::uint64_t attempt) {
    const engine::HttpResponse response =
        engine::Http::GetBlocking(address_->HandshakeUrl(), settings_.handshakeTimeout, settings_.handshakeMaxBytes,
                                  [this, attempt] { return liveAttempt_.load() != attempt; });
    if (!response.error.empty()) {
        Handshake failed;
        failed.ErrorMessage = response.error;
        return failed;
    }
    if (response.body.empty()) {
        Handshake failed;
        failed.ErrorMessage = "Did not receive handshake string from server";
        return failed;
    }
    auto handshake = Handshake::LoadFromString(response.body);
    if (handshake && !Handshake::IsUsableHeartbeat(handshake->HeartbeatTimeout)) {
        // Without a working watchdog a silent server would never be closed.
        handshake->ErrorMessage = "Unusable heartbeat timeout: the watchdog period would be " +
                                  std::to_string(handshake->HeartbeatTimeout) + " s";
    }
    return handshake;
}

void Client::RetireLocked(std::shared_ptr<WebSocket> socket, std::vector<std::shared_ptr<WebSocket>>& drop) {
    socket->SetOnOpen(nullptr);
    socket->SetOnMessage(nullptr);
    socket->SetOnError(nullptr);
    socket->SetOnSent(nullptr);
    WebSocket* raw = socket.get();
    socket->SetOnClose([retired = std::weak_ptr<Retired>(retired_), raw](const platform::WebSocketCloseInfo&) {
        auto keeper = retired.lock();
        if (!keeper) {
            return;
        }
        std::shared_ptr<WebSocket> self;
        {
            std::lock_guard lock(keeper->mutex);
            auto it = std::find_if(keeper->sockets.begin(), keeper->sockets.end(),
                                   [raw](const auto& s) { return s.get() == raw; });
            if (it != keeper->sockets.end()) {
                self = std::move(*it);
                keeper->sockets.erase(it);
            }
        }
        // Let go on the socket's own thread: it ends by itself.
    });
    if (IsLive(socket->ReadyState())) {
        socket->CloseAsync();
    }
    if (socket->ReadyState() == WebSocketState::Closed) {
        // Already closed: its close event may be past, so don't keep it.
        drop.push_back(std::move(socket));
        return;
    }
    std::lock_guard lock(retired_->mutex);
    retired_->sockets.push_back(std::move(socket));
}

void Client::OpenWebSocketLocked(const std::string& sid, std::vector<std::shared_ptr<WebSocket>>& drop) {
    if (webSocket_) {
        RetireLocked(std::move(webSocket_), drop);
        webSocket_.reset();
    }
    const std::uint64_t connection = ++lastConnection_;
    platform::WebSocketOptions options;
    options.maxQueuedMessages = settings_.socketQueueMaxMessages;
    options.maxQueuedBytes = settings_.socketQueueMaxBytes;
    auto socket = WebSocket::Create(address_->WebSocketUrl(sid), options);
    // The handlers hold the gate, not the client: a late raise finds it closed.
    auto gate = gate_;
    socket->SetOnOpen([this, gate, connection] {
        if (gate->Enter()) {
            OnSocketOpen(connection);
            gate->Leave();
        }
    });
    socket->SetOnMessage([this, gate, connection](const WebSocket::Bytes& frame, bool) {
        if (gate->Enter()) {
            OnSocketMessage(connection, frame);
            gate->Leave();
        }
    });
    socket->SetOnError([this, gate, connection](const std::string& text) {
        if (gate->Enter()) {
            OnSocketError(connection, text);
            gate->Leave();
        }
    });
    // The server may close without an error; that ends the connection too.
    socket->SetOnClose([this, gate, connection](const platform::WebSocketCloseInfo&) {
        if (gate->Enter()) {
            OnSocketClose(connection);
            gate->Leave();
        }
    });
    socket->SetOnSent([this, gate] {
        if (gate->Enter()) {
            OnSocketSent();
            gate->Leave();
        }
    });
    webSocket_ = socket;
    connection_ = connection;
    socket->ConnectAsync();
}

// ---- socket events (socket thread) -------------------------------------------

void Client::OnSocketOpen(std::uint64_t connection) {
    std::lock_guard lock(webSocketLocker_);
    if (connection_ != connection) {
        return;
    }
    RestartWatchdogLocked(connection);
    SetOpened(true);
    receivedQueue_.PushSignal(ReceivedQueue::Signal::Opened);
    // Behind whatever is already waiting: the request layer learns of the
    // connection in dispatch order. Never refused: one per connection.
    receivedQueue_.PushAlways(std::make_shared<EventMessage>("open"), 0);
}

void Client::OnSocketMessage(std::uint64_t connection, const MessageBytes& frame) {
    auto decoded = MessageDecoder::Decode(frame, &frameComplaints_);
    switch (decoded.action) {
        case MessageDecoder::Action::Heartbeat: {
            std::shared_ptr<WebSocket> socket;
            {
                std::lock_guard lock(webSocketLocker_);
                if (connection_ != connection || !webSocket_) {
                    return;
                }
                // Before the answer leaves, so the watchdog has moved by the
                // time the server sees it.
                RestartWatchdogLocked(connection);
                socket = webSocket_;
            }
            // Straight on the socket, ahead of the frames in the send queue.
            if (socket->ReadyState() == WebSocketState::Open) {
                // A refused answer means the socket is closing; its close event closes the client.
                (void)socket->Send(HeartbeatMessage::EncodedToBytes());
            }
            return;
        }
        case MessageDecoder::Action::Drop: return;
        case MessageDecoder::Action::Queue: break;
    }
    if (!decoded.message ||
        !MessageDecoder::HasQueueablePriority(*decoded.message, receivedQueue_.PriorityCount(), &frameComplaints_)) {
        return;
    }
    const bool closesClient =
        decoded.message->Type() == MessageTypes::Disconnect && decoded.message->EndPoint().empty();
    const int priority = decoded.message->Priority();
    bool full = false;
    {
        std::lock_guard lock(webSocketLocker_);
        if (connection_ != connection) {
            return;
        }
        full = !receivedQueue_.Push(decoded.message, priority, frame.size());
        if (full) {
            // A server sending faster than the frames drain: rather a new
            // connection than memory without end.
            Console::Error("Client::WebSocketMessageReceived() The received queue is full",
                           Amount(static_cast<std::size_t>(receivedQueue_.Count()), "messages", receivedQueue_.Bytes()),
                           ": the connection is closed");
        }
    }
    if (full || closesClient) {
        CloseConnection(connection);
    }
}

void Client::OnSocketError(std::uint64_t connection, const std::string& text) {
    if (CurrentConnection() != connection) {
        return;
    }
    Console::Error("Client::WebSocketError() Exception:", text);
    CloseConnection(connection);
}

void Client::OnSocketClose(std::uint64_t connection) {
    if (CurrentConnection() != connection) {
        return;
    }
    Console::Log("Client::WebSocketClosed() The server closed the connection");
    CloseConnection(connection);
}

void Client::OnSocketSent() {
    {
        std::lock_guard lock(senderMutex_);
        ++sentEpoch_;
    }
    senderWake_.notify_all();
}

// ---- heartbeat ----------------------------------------------------------------

void Client::RestartWatchdogLocked(std::uint64_t connection) {
    if (connection_ != connection || !handshakeResult_) {
        return;
    }
    heartbeatTimer_->Restart(std::chrono::seconds(handshakeResult_->HeartbeatTimeout), connection);
}

void Client::OnHeartbeatTimerCallback(std::uint64_t connection) {
    if (CurrentConnection() != connection) {
        return;
    }
    // A server that stopped beating is gone: close, so the request layer
    // sees Closed and reconnects.
    Console::Error("Client::OnHeartbeatTimerCallback() Heartbeat timeout");
    CloseConnection(connection);
}

// ---- closing ------------------------------------------------------------------

void Client::DropConnection() {
    std::vector<std::shared_ptr<WebSocket>> drop;
    {
        std::lock_guard lock(webSocketLocker_);
        if (webSocket_) {
            RetireLocked(std::move(webSocket_), drop);
            webSocket_.reset();
        }
        connection_ = 0;
        handshakeResult_.reset();
    }
    // Sockets already closed are let go here, outside the lock.
}

void Client::CloseConnection(std::optional<std::uint64_t> connection) {
    std::vector<std::shared_ptr<WebSocket>> drop;
    {
        // One step under the socket lock: nothing of a newer connection can
        // slip in between, and the event lands after the connection's messages.
        std::lock_guard lock(webSocketLocker_);
        if (connection && connection_ != *connection) {
            return;
        }
        heartbeatTimer_->Stop();
        attempt_ = 0;
        liveAttempt_.store(0);
        if (webSocket_) {
            RetireLocked(std::move(webSocket_), drop);
            webSocket_.reset();
        }
        connection_ = 0;
        handshakeResult_.reset();
        {
            std::lock_guard senderLock(senderMutex_);
            sendingQueue_.Clear();
            sendingBytes_ = 0;
            opened_ = false;
            ++openEpoch_;
        }
        receivedQueue_.PushSignal(ReceivedQueue::Signal::Closed);
    }
    senderWake_.notify_all();
}

void Client::Close() {
    if (disposed_) {
        return;
    }
    Console::DebugLog("Client::Close() Close client");
    CloseConnection(std::nullopt);
}

void Client::Dispose() {
    if (disposed_.exchange(true)) {
        return;
    }
    // The watchdog first: its callback closes, and it must not fire later.
    heartbeatTimer_->Dispose();
    // An attempt under way is cancelled (its handshake request stops within
    // a fraction of a second) and opens nothing.
    {
        std::lock_guard lock(webSocketLocker_);
        attempt_ = 0;
        liveAttempt_.store(0);
    }
    {
        std::lock_guard lock(connectMutex_);
        connectStopping_ = true;
    }
    connectWake_.notify_all();
    if (connectTask_.joinable()) {
        connectTask_.join();
    }
    DropConnection();
    // Socket handlers still running finish before anything they touch goes.
    gate_->CloseAndWait();
    {
        std::lock_guard lock(senderMutex_);
        stopping_ = true;
        ++openEpoch_;
    }
    senderWake_.notify_all();
    if (dequeuSendingQueueTask_.joinable()) {
        dequeuSendingQueueTask_.join();
    }
    registrationManager_.Dispose();
    {
        std::lock_guard lock(senderMutex_);
        sendingQueue_.Dispose();
        sendingBytes_ = 0;
    }
    receivedQueue_.Clear();
    // Sockets still closing: each waits (bounded) for its close here.
    std::vector<std::shared_ptr<WebSocket>> closing;
    {
        std::lock_guard lock(retired_->mutex);
        closing.swap(retired_->sockets);
    }
    closing.clear();
    Console::DebugLog("Client::Dispose() Dispose client");
}

// ---- sending --------------------------------------------------------------------

void Client::SetOpened(bool opened) {
    {
        std::lock_guard lock(senderMutex_);
        opened_ = opened;
        ++openEpoch_;
    }
    senderWake_.notify_all();
}

void Client::ThreadDequeuSendMessages() {
    enum class Step { Moved, SocketBusy, NoSocket };
    std::unique_lock lock(senderMutex_);
    while (!stopping_) {
        if (!opened_) {
            const auto epoch = openEpoch_;
            senderWake_.wait_for(lock, kClosedWaitRound, [&] { return stopping_ || openEpoch_ != epoch; });
            continue;
        }
        if (sendingQueue_.Count() == 0) {
            // Nothing to send: sleep until a frame, a close or the end.
            senderWake_.wait(lock, [&] { return stopping_ || !opened_ || sendingQueue_.Count() > 0; });
            continue;
        }
        const auto epoch = openEpoch_;
        const auto sent = sentEpoch_;  // read before looking at the socket: no write completion is missed
        lock.unlock();
        std::shared_ptr<WebSocket> socket;
        {
            std::lock_guard socketLock(webSocketLocker_);
            socket = webSocket_;
        }
        Step step = Step::NoSocket;
        if (socket && socket->ReadyState() == WebSocketState::Open) {
            if (socket->QueuedMessages() < kSocketWindowMessages && socket->QueuedBytes() < kSocketWindowBytes) {
                MessageBytes frame;
                bool taken = false;
                lock.lock();
                taken = sendingQueue_.TryDequeue(frame);
                if (taken) {
                    sendingBytes_ -= std::min(sendingBytes_, frame.size());
                }
                lock.unlock();
                if (taken) {
                    // A socket closed in the meantime loses the frame; its error
                    // or close event closes the client.
                    (void)socket->Send(std::move(frame));
                }
                step = Step::Moved;
            } else {
                step = Step::SocketBusy;
            }
        }
        socket.reset();
        lock.lock();
        if (step == Step::SocketBusy) {
            // The socket tells when it has written something out.
            senderWake_.wait(lock, [&] { return stopping_ || openEpoch_ != epoch || sentEpoch_ != sent; });
        } else if (step == Step::NoSocket) {
            // Open by the signal but not by the socket: its close is on the way.
            senderWake_.wait_for(lock, kClosedWaitRound, [&] { return stopping_ || openEpoch_ != epoch; });
        }
    }
    Console::DebugError("Client::ThreadDequeuSendMessages() Thread done");
}

void Client::EmitEncoded(const std::string& eventName, MessageBytes args, std::string endPoint, AckCallBack callBack,
                         int priority) {
    if (disposed_) {
        return;
    }
    const bool wantsAck = static_cast<bool>(callBack);
    EventMessage message(eventName, std::move(args), std::move(endPoint), std::move(callBack), priority);
    auto frame = message.Data() ? message.GetEncoded() : std::nullopt;
    if (!frame) {
        return;  // the envelope failed to encode; already reported
    }
    // Bound only once queued: no acknowledgement can be dispatched before
    // this call returns, as both run on the main thread.
    if (QueueFrame(std::move(*frame)) && wantsAck) {
        registrationManager_.AddCallBack(message);
    }
}

void Client::SendText(const std::string& text, int priority) { Send(TextMessage(text), priority); }

void Client::Send(const IMessage& message, int /*priority*/) {
    if (disposed_) {
        return;
    }
    if (auto frame = message.GetEncoded()) {
        // A full queue drops the frame and logs it; Send has no caller to tell.
        (void)QueueFrame(std::move(*frame));
    }
}

bool Client::QueueFrame(MessageBytes frame) {
    const std::size_t size = frame.size();
    std::size_t heldFrames = 0;
    std::size_t heldBytes = 0;
    bool full = false;
    {
        std::lock_guard lock(senderMutex_);
        heldFrames = static_cast<std::size_t>(sendingQueue_.Count());
        heldBytes = sendingBytes_;
        full = heldFrames >= settings_.sendQueueMaxMessages || heldBytes >= settings_.sendQueueMaxBytes;
        if (!full) {
            // One level for every frame: they leave in the order sent.
            sendingQueue_.Enqueue(std::move(frame), 0);
            sendingBytes_ += size;
        }
    }
    if (!full) {
        senderWake_.notify_all();
        return true;
    }
    if (ReadyState() != WebSocketState::Closed) {
        // A peer that reads slower than the game writes: start over rather
        // than hold memory without end.
        Console::Error("Client::Send() The send queue is full", Amount(heldFrames, "frames", heldBytes),
                       ": the connection is closed");
        Close();
    } else {
        Console::Error("Client::Send() The send queue is full", Amount(heldFrames, "frames", heldBytes),
                       "and no connection is held: the frame is dropped");
    }
    return false;
}

// ---- dispatch (main thread) --------------------------------------------------------

bool Client::AddOn(const std::string& eventName, MessageHandler handler) {
    return registrationManager_.AddOnEvent(eventName, std::move(handler));
}

bool Client::AddOn(const std::string& eventName, const std::string& endPoint, MessageHandler handler) {
    return registrationManager_.AddOnEvent(eventName, endPoint, std::move(handler));
}

void Client::RemoveOn(const std::string& eventName) { registrationManager_.RemoveOnEvent(eventName); }

void Client::RemoveOn(const std::string& eventName, const std::string& endPoint) {
    registrationManager_.RemoveOnEvent(eventName, endPoint);
}

void Client::RemoveOn(const IMessage& message) { registrationManager_.RemoveOnEvent(message); }

void Client::Dispatch(const IMessage& message) {
    if (message.Type() == MessageTypes::Event && message.EventName() == "open") openDispatched_ = true;
    if (message.Type() == MessageTypes::Ack) {
        registrationManager_.InvokeCallback(message.Id(), message.GetData());
        return;
    }
    if (!message.EventName().empty() && registrationManager_.InvokeOnEvent(message)) {
        return;
    }
    MessageReceived.Raise(*this, message);
}

void Client::RaiseSignal(ReceivedQueue::Signal signal) {
    switch (signal) {
        case ReceivedQueue::Signal::Opened:
            openDispatched_ = false;
            ConnectionOpened.Raise(*this);
            break;
        case ReceivedQueue::Signal::Closed:
            openDispatched_ = false;
            ConnectionClosed.Raise(*this);
            break;
        case ReceivedQueue::Signal::HandshakeError: HandshakeError.Raise(*this); break;
    }
}

int Client::DequeuReceivedMessages(int maxDequeuCount) {
    // A count of bad frames still owed is written even when the garbage stopped.
    frameComplaints_.Flush();
    int taken = 0;
    ReceivedQueue::Entry entry;
    while (taken < maxDequeuCount && receivedQueue_.TryTake(entry)) {
        if (entry.signal) {
            RaiseSignal(*entry.signal);
            continue;
        }
        ++taken;
        if (entry.message) {
            Dispatch(*entry.message);
        }
    }
    return taken;
}

bool Client::DequeuOneReceivedMessage() { return DequeuReceivedMessages(1) == 1; }

int Client::DequeuAllReceivedMessages() {
    int taken = 0;
    while (DequeuOneReceivedMessage()) {
        ++taken;
    }
    return taken;
}

}  // namespace tarnvale
