#include "net/Client.h"

#include <algorithm>
#include <cctype>

#include "net/HeartbeatMessage.h"
#include "net/MessageDecoder.h"
#include "net/TextMessage.h"
#include "platform/engine/Http.h"

namespace tarnvale {

namespace {

using platform::WebSocket;
using platform::WebSocketState;

std::string Lower(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool IsLive(WebSocketState state) { return state == WebSocketState::Connecting || state == WebSocketState::Open; }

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

Client::Client(std::string url, int sendPriorityCount) : Client(std::move(url), sendPriorityCount, GameServer::FromSettings()) {}

Client::Client(std::string url, int sendPriorityCount, GameServer settings)
    : url_(std::move(url)),
      address_(ServerAddress::Parse(url_)),
      settings_(settings),
      sendingQueue_(sendPriorityCount),
      receivedQueue_(sendPriorityCount) {
    heartbeatTimer_ = std::make_unique<HeartbeatWatchdog>([this](std::uint64_t connection) {
        OnHeartbeatTimerCallback(connection);
    });
    dequeuSendingQueueTask_ = std::thread([this] { ThreadDequeuSendMessages(); });
}

Client::~Client() { Dispose(); }

WebSocketState Client::ReadyState() const {
    std::lock_guard lock(webSocketLocker_);
    return webSocket_ ? webSocket_->ReadyState() : WebSocketState::Closed;
}

std::optional<Handshake> Client::HandshakeResult() const {
    std::lock_guard lock(webSocketLocker_);
    return handshakeResult_;
}

std::uint64_t Client::CurrentConnection() const {
    std::lock_guard lock(webSocketLocker_);
    return connection_;
}

// ---- connecting -------------------------------------------------------------

void Client::Connect() {
    std::lock_guard connectionLock(connectionLocker_);
    if (disposed_) {
        return;
    }
    {
        std::lock_guard lock(webSocketLocker_);
        if (webSocket_ && IsLive(webSocket_->ReadyState())) {
            return;
        }
    }
    SetOpened(false);

    std::optional<Handshake> handshake;
    if (!address_) {
        Console::Error("Client::Connect() Not a game server address:", url_);
    } else if (!address_->IsSecure() && !address_->IsLoopback() && !settings_.allowInsecureTransport) {
        // Sign-in data and tokens ride in the events: no clear text off this machine.
        Console::Error("Client::Connect() Refused an unencrypted connection to", url_,
                       "(use https, or allow insecure transport in the gameServer settings)");
    } else {
        handshake = RequestHandshake();
    }

    const bool usable = handshake && !handshake->HadError() && Handshake::IsUsableSid(handshake->SID);
    std::vector<std::shared_ptr<WebSocket>> drop;
    {
        std::lock_guard lock(webSocketLocker_);
        handshakeResult_ = handshake;
        if (usable) {
            Console::DebugLog("Client::Connect() Handshake getted: connection timeout -", handshake->ConnectionTimeout,
                              ", heartbeat timeout -", handshake->HeartbeatTimeout);
            OpenWebSocketLocked(handshake->SID, drop);
        }
    }
    drop.clear();  // outside the lock: a socket's destructor may wait
    if (!usable) {
        Console::Error("Client::Connect() Error initializing handshake with", url_,
                       handshake && handshake->HadError() ? handshake->ErrorMessage : std::string());
        HandshakeError.Raise(*this);
    }
}

std::optional<Handshake> Client::RequestHandshake() {
    const engine::HttpResponse response = engine::Http::GetBlocking(address_->HandshakeUrl(), settings_.handshakeTimeout);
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
    return Handshake::LoadFromString(response.body);
}

void Client::RetireLocked(std::shared_ptr<WebSocket> socket, std::vector<std::shared_ptr<WebSocket>>& drop) {
    socket->SetOnOpen(nullptr);
    socket->SetOnMessage(nullptr);
    socket->SetOnError(nullptr);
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
    auto socket = WebSocket::Create(address_->WebSocketUrl(sid));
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
    webSocket_ = socket;
    connection_ = connection;
    socket->ConnectAsync();
}

// ---- socket events (socket thread) -------------------------------------------

void Client::OnSocketOpen(std::uint64_t connection) {
    if (CurrentConnection() != connection) {
        return;
    }
    RestartWatchdog(connection);
    SetOpened(true);
    ConnectionOpened.Raise(*this);
    // Behind whatever is already waiting: the request layer learns of the
    // connection in dispatch order.
    receivedQueue_.Enqueue(std::make_shared<EventMessage>("open"), 0);
}

void Client::OnSocketMessage(std::uint64_t connection, const MessageBytes& frame) {
    if (CurrentConnection() != connection) {
        return;
    }
    auto decoded = MessageDecoder::Decode(frame);
    switch (decoded.action) {
        case MessageDecoder::Action::Heartbeat: {
            std::shared_ptr<WebSocket> socket;
            {
                std::lock_guard lock(webSocketLocker_);
                if (connection_ == connection) {
                    socket = webSocket_;
                }
            }
            // Straight on the socket, ahead of the queued frames.
            if (socket && socket->ReadyState() == WebSocketState::Open) {
                socket->Send(HeartbeatMessage::EncodedToBytes());
                RestartWatchdog(connection);
            }
            return;
        }
        case MessageDecoder::Action::Drop:
            return;
        case MessageDecoder::Action::Queue:
            break;
    }
    const bool closesClient =
        decoded.message->Type() == MessageTypes::Disconnect && decoded.message->EndPoint().empty();
    MessageDecoder::QueueReceived(receivedQueue_, decoded.message);
    if (closesClient) {
        Close();
    }
}

void Client::OnSocketError(std::uint64_t connection, const std::string& text) {
    if (CurrentConnection() != connection) {
        return;
    }
    Console::Error("Client::WebSocketError() Exception:", text);
    Close();
}

void Client::OnSocketClose(std::uint64_t connection) {
    if (CurrentConnection() != connection) {
        return;
    }
    Console::Log("Client::WebSocketClosed() The server closed the connection");
    Close();
}

// ---- heartbeat ----------------------------------------------------------------

void Client::RestartWatchdog(std::uint64_t connection) {
    std::int32_t seconds = 0;
    {
        std::lock_guard lock(webSocketLocker_);
        if (connection_ != connection || !handshakeResult_) {
            return;
        }
        seconds = handshakeResult_->HeartbeatTimeout;
    }
    heartbeatTimer_->Restart(std::chrono::seconds(seconds), connection);
}

void Client::OnHeartbeatTimerCallback(std::uint64_t connection) {
    if (CurrentConnection() != connection) {
        return;
    }
    // A server that stopped beating is gone: close, so the request layer
    // sees Closed and reconnects.
    Console::Error("Client::OnHeartbeatTimerCallback() Heartbeat timeout");
    Close();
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

void Client::Close() {
    Console::DebugLog("Client::Close() Close client");
    heartbeatTimer_->Stop();
    DropConnection();
    sendingQueue_.Clear();
    SetOpened(false);
    ConnectionClosed.Raise(*this);
}

void Client::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    // The watchdog first: its callback closes, and it must not fire later.
    heartbeatTimer_->Dispose();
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
    sendingQueue_.Dispose();
    receivedQueue_.Dispose();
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

void Client::NotifySender() {
    // Taking the lock orders this after the sender's last look at the queue.
    { std::lock_guard lock(senderMutex_); }
    senderWake_.notify_all();
}

void Client::ThreadDequeuSendMessages() {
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
        lock.unlock();
        std::shared_ptr<WebSocket> socket;
        {
            std::lock_guard socketLock(webSocketLocker_);
            socket = webSocket_;
        }
        bool sent = false;
        if (socket && socket->ReadyState() == WebSocketState::Open) {
            MessageBytes frame;
            if (sendingQueue_.TryDequeue(frame)) {
                // A socket closed in the meantime loses the frame; its error
                // or close event closes the client.
                socket->Send(std::move(frame));
            }
            sent = true;
        }
        socket.reset();
        lock.lock();
        if (!sent) {
            // Open by the signal but not by the socket: its close is on the way.
            senderWake_.wait_for(lock, kClosedWaitRound, [&] { return stopping_ || openEpoch_ != epoch; });
        }
    }
    Console::DebugError("Client::ThreadDequeuSendMessages() Thread done");
}

Client::EmitKind Client::KindOf(const std::string& eventName) {
    const std::string lower = Lower(eventName);
    if (lower == "message") {
        return EmitKind::Text;
    }
    static constexpr std::string_view kReserved[] = {"connect", "disconnect", "open", "close",
                                                     "error",   "retry",      "reconnect"};
    for (const auto reserved : kReserved) {
        if (lower == reserved) {
            return EmitKind::Reserved;
        }
    }
    return EmitKind::Event;
}

void Client::ReportReserved() {
    Console::Error(
        "Client::Emit<T>() Event name is reserved by socket.io, and cannot be used by clients or servers with this "
        "message type");
}

void Client::EmitEncoded(const std::string& eventName, MessageBytes args, std::string endPoint, AckCallBack callBack,
                         int priority) {
    const bool wantsAck = static_cast<bool>(callBack);
    EventMessage message(eventName, std::move(args), std::move(endPoint), std::move(callBack), priority);
    if (!message.Data()) {
        return;  // the envelope failed to encode; already reported
    }
    if (wantsAck) {
        registrationManager_.AddCallBack(message);
    }
    Send(message, priority);
}

void Client::SendText(const std::string& text, int priority) { Send(TextMessage(text), priority); }

void Client::Send(const IMessage& message, int /*priority*/) {
    if (disposed_) {
        return;
    }
    auto frame = message.GetEncoded();
    if (!frame) {
        return;
    }
    // One level for every frame: they leave in the order sent.
    sendingQueue_.Enqueue(std::move(*frame), 0);
    NotifySender();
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
    if (message.Type() == MessageTypes::Ack) {
        registrationManager_.InvokeCallback(message.Id(), message.GetData());
        return;
    }
    if (!message.EventName().empty() && registrationManager_.InvokeOnEvent(message)) {
        return;
    }
    MessageReceived.Raise(*this, message);
}

int Client::DequeuReceivedMessages(int maxDequeuCount) {
    int taken = 0;
    while (taken < maxDequeuCount) {
        std::shared_ptr<IMessage> message;
        if (!receivedQueue_.TryDequeue(message)) {
            break;
        }
        ++taken;
        if (message) {
            Dispatch(*message);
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
