/*
 * Runs the client's socket and decoder against a real game server process and checks the frame
 * format in both directions: what the client encodes, as the server parses it, and what the server
 * sends, as the decoder reads it. SetUp connects and waits until both ends report the open. After
 * that, frames come in through OnFrame, which queues or answers each one and then counts it under
 * mutex_. A test waits for that count, or for an event the server reports, before it looks at the
 * results.
 */
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/AckMessage.h"
#include "net/DisconnectMessage.h"
#include "net/ErrorMessage.h"
#include "net/EventMessage.h"
#include "net/HeartbeatMessage.h"
#include "net/MessageDecoder.h"
#include "platform/engine/Log.h"
#include "platform/engine/Static.h"
#include "platform/net/WebSocket.h"
#include "tests/support/GameServerProcess.h"
#include "tests/support/HexText.h"
#include "tests/support/LogCaptureTest.h"

namespace tarnvale {
namespace {

using namespace std::chrono_literals;
using test::GameServerProcess;
using test::ToHex;
using Json = GameServerProcess::Json;
using Bytes = MessageBytes;

// A socket to the loopback game server whose receive path is the client's:
// each frame decoded on the socket's thread and queued at its priority,
// heartbeats answered at once.
class GameServerFramesTest : public test::LogCaptureTest {
protected:
    // The sid is allowed before the socket connects with it, and the handlers are set before
    // ConnectAsync so that no early open, frame or close is missed.
    void SetUp() override {
        LogCaptureTest::SetUp();
        ASSERT_TRUE(server_.IsRunning()) << server_.StartError();
        ASSERT_TRUE(server_.AllowSid("frames"));
        socket_ = platform::WebSocket::Create(server_.WebSocketUrl("frames"));
        socket_->SetOnOpen([this] { Note([this] { opened_ = true; }); });
        socket_->SetOnMessage([this](const Bytes& frame, bool) { OnFrame(frame); });
        socket_->SetOnError([this](const std::string& text) { Note([this, text] { errors_.push_back(text); }); });
        socket_->SetOnClose([this](const platform::WebSocketCloseInfo&) { Note([this] { closed_ = true; }); });
        socket_->ConnectAsync();
        ASSERT_TRUE(Wait([this] { return opened_ || closed_; }) && opened_);
        ASSERT_TRUE(server_.WaitFor("open", 10s).has_value());
    }

    // GoogleTest runs this even when SetUp stopped at a failed assertion, so socket_ may still be
    // null. The socket is let go here because members are destroyed in reverse order: mutex_ and
    // changed_, which its handlers use, would otherwise go before it.
    void TearDown() override {
        if (socket_) {
            socket_->SetOnMessage(nullptr);
            socket_->Close();
            socket_.reset();
        }
        LogCaptureTest::TearDown();
    }

    void OnFrame(const Bytes& frame) {
        auto decoded = MessageDecoder::Decode(frame);
        if (decoded.action == MessageDecoder::Action::Heartbeat) {
            socket_->Send(HeartbeatMessage::EncodedToBytes());
        } else if (decoded.action == MessageDecoder::Action::Queue) {
            MessageDecoder::QueueReceived(received_, decoded.message);
        }
        // Counted last and whatever the action, so a waiter that sees n frames knows that n have
        // been dealt with. The lock in Note also makes the queued messages visible to the test's
        // thread.
        Note([this] { ++frames_; });
    }

    // The change is made under the lock, or a waiter between its check and its sleep could miss
    // the wake-up. The notify comes after the lock is released, so the woken thread can take it.
    template <class F>
    void Note(F&& change) {
        {
            std::lock_guard lock(mutex_);
            change();
        }
        changed_.notify_all();
    }

    // Returns false if done still fails after 10 s. The predicate runs with mutex_ held, so it may
    // read the flags directly but must not call Note.
    bool Wait(const std::function<bool()>& done) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 10s, done);
    }
    bool WaitFrames(int n) {
        return Wait([this, n] { return frames_ >= n; });
    }

    GameServerProcess server_;
    std::shared_ptr<platform::WebSocket> socket_;
    PriorityQueue<std::shared_ptr<IMessage>> received_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool opened_ = false;
    bool closed_ = false;
    int frames_ = 0;
    std::vector<std::string> errors_;
};

TEST_F(GameServerFramesTest, OurEventFramesDecodeWithProtobufjs) {
    // The payload contains + and :, which also occur in frame headers, to show that the header's
    // parsing stops before the payload.
    const Bytes tricky{0x2B, 0x3A, 0x2B, 0x08, 0x01};
    const std::vector<EventMessage> sent{
        EventMessage("abc", Bytes{0x08, 0x01}, "", nullptr, 1),
        EventMessage("abc", Bytes{0x08, 0x01}, "", nullptr, 0),
        EventMessage("a+b:c", tricky, "", nullptr, 1),
        EventMessage(
            "asked", Bytes{}, "", [](const std::optional<Bytes>&) {}, 0),
    };
    for (const auto& message : sent) {
        ASSERT_TRUE(socket_->Send(*message.GetEncoded()));
    }
    ASSERT_TRUE(server_.WaitForCount("frame", sent.size(), 10s));
    const auto frames = server_.EventsOf("frame");

    EXPECT_TRUE(frames[0].at("binary").get<bool>());
    // The bytes 35 3a 3a 3a are the text 5:::, followed by field 1 (0a, length 3, abc), field 2
    // (12, length 2, 08 01) and field 3 (18) with the priority 1.
    EXPECT_EQ(frames[0].at("hex"), "353a3a3a0a03616263120208011801");
    EXPECT_EQ(frames[0].at("envelope"), (Json{{"name", "abc"}, {"argsHex", "0801"}, {"priority", 1}}));
    // Priority 0 is left off the wire, as proto3 does with default values, and the server still
    // reads it back as 0.
    EXPECT_EQ(frames[1].at("envelope"), (Json{{"name", "abc"}, {"argsHex", "0801"}, {"priority", 0}}));
    EXPECT_EQ(frames[1].at("hex"),
              "353a3a3a0a03616263120208"
              "01");  // no field 3
    EXPECT_EQ(frames[2].at("envelope"), (Json{{"name", "a+b:c"}, {"argsHex", ToHex(tricky)}, {"priority", 1}}));
    // The callback gives this message an id, where the first two frames have nothing between their
    // colons.
    EXPECT_EQ(frames[3].at("id"), "1+");
    EXPECT_EQ(frames[3].at("envelope").at("name"), "asked");
    EXPECT_EQ(frames[3].at("envelope").at("argsHex"), "");
}

TEST_F(GameServerFramesTest, ServerEventsQueueByTheirEnvelopePriority) {
    for (const auto& [name, priority] : std::vector<std::pair<std::string, int>>{
             {"low", 0}, {"high", 2}, {"middle", 1}, {"tooHigh", 3}, {"negative", -1}, {"high2", 2}}) {
        ASSERT_TRUE(server_.Run(Json{{"cmd", "event"}, {"name", name}, {"argsHex", "082b"}, {"priority", priority}}));
    }
    ASSERT_TRUE(WaitFrames(6));
    std::vector<std::string> order;
    while (auto message = received_.Dequeue()) {
        order.push_back(message->EventName());
        EXPECT_EQ(message->GetData(), (Bytes{0x08, 0x2B}));
    }
    // Higher priorities come out first and equal ones in order of arrival: high2 was sent last but
    // follows high and precedes middle.
    EXPECT_EQ(order, (std::vector<std::string>{"high", "high2", "middle", "low"}));
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log_.Contains("Priority out of range, message dropped: priority 3 name tooHigh"));
    EXPECT_TRUE(log_.Contains("Priority out of range, message dropped: priority -1 name negative"));
}

TEST_F(GameServerFramesTest, HousekeepingFramesFromTheServerDecode) {
    ASSERT_TRUE(server_.Run(Json{{"cmd", "disconnect"}}));
    ASSERT_TRUE(server_.Run(Json{{"cmd", "disconnect"}, {"endpoint", "/chat"}}));
    ASSERT_TRUE(server_.Run(Json{{"cmd", "error"}, {"reason", "unauthorized"}, {"advice", "reconnect"}}));
    ASSERT_TRUE(server_.Run(Json{{"cmd", "ack"}, {"id", 7}, {"name", "a+b"}, {"argsHex", "2b2b"}, {"priority", 1}}));
    ASSERT_TRUE(server_.Run(Json{{"cmd", "unknown"}, {"frame", "9::what"}}));
    ASSERT_TRUE(WaitFrames(5));

    std::vector<std::shared_ptr<IMessage>> messages;
    while (auto message = received_.Dequeue()) {
        messages.push_back(message);
    }
    // Five frames were counted, but the unknown one is only logged. The assertion also guards the
    // indexing below.
    ASSERT_EQ(messages.size(), 4u);
    // The ack's envelope priority 1 puts it first.
    const auto& ack = static_cast<const AckMessage&>(*messages[0]);
    EXPECT_EQ(ack.Type(), MessageTypes::Ack);
    EXPECT_EQ(ack.Id(), 7);
    EXPECT_EQ(ack.GetData(), (Bytes{0x2B, 0x2B}));
    EXPECT_EQ(messages[1]->Type(), MessageTypes::Disconnect);
    EXPECT_EQ(messages[1]->EndPoint(), "");
    EXPECT_EQ(messages[2]->EndPoint(), "/chat");
    const auto& error = static_cast<const ErrorMessage&>(*messages[3]);
    EXPECT_EQ(error.Reason(), "unauthorized");
    EXPECT_EQ(error.Advice(), "reconnect");
    EXPECT_TRUE(log_.Contains("Client::WebSocketMessageReceived() Unknown message received 9::what"));
}

TEST_F(GameServerFramesTest, AHeartbeatIsAnsweredAndADroppedConnectionReported) {
    ASSERT_TRUE(server_.Run(Json{{"cmd", "heartbeat"}}));
    auto answer = server_.WaitFor("frame", 10s);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->at("hex"), "323a3a");
    EXPECT_TRUE(answer->at("binary").get<bool>());
    EXPECT_EQ(received_.Count(), 0);

    ASSERT_TRUE(server_.Run(Json{{"cmd", "drop"}}));
    // Only closed_ is waited for, so the error count below relies on the error being reported
    // before the close.
    ASSERT_TRUE(Wait([this] { return closed_; }));
    std::lock_guard lock(mutex_);
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_EQ(socket_->ReadyState(), platform::WebSocketState::Closed);
}

}  // namespace
}  // namespace tarnvale
