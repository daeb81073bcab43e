// The client's connection events as the game's components see them: raised
// by the per-frame dispatch on the main thread, so a component that listens
// can die with its scene at any moment without a race or a late call.
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "net/Client.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Static.h"
#include "platform/engine/Time.h"
#include "tests/support/GameServerProcess.h"
#include "tests/support/ManualWatchdogClock.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using engine::SceneManager;
using platform::WebSocketState;
using test::GameServerProcess;
using Json = GameServerProcess::Json;

// The client the scene's components talk to, and the journal they write.
struct Online {
    static inline engine::Static<Client*> client{nullptr};
    static inline engine::Static<std::vector<std::string>*> journal{nullptr};
    static void Note(const std::string& line) {
        journal.Get()->push_back(line + " @" + std::to_string(engine::Time::FrameCount()));
    }
};

// Dispatches once per frame, as the game's connection component does.
class ClientPump final : public engine::Component {
protected:
    void OnUpdate() override { Online::client.Get()->DequeuReceivedMessages(20); }
};

// A screen that shows the connection's state.
class ConnectionListener final : public engine::Component {
protected:
    void OnCreate() override {
        Client& client = *Online::client.Get();
        Listen(client.ConnectionOpened, [this](IClient&) { Online::Note(Name() + " opened"); });
        Listen(client.ConnectionClosed, [this](IClient&) { Online::Note(Name() + " closed"); });
    }
    void OnDestroy() override { Online::Note(Name() + " destroyed"); }
};

class ClientSceneTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(server_.IsRunning()) << server_.StartError();
        client_ = std::make_unique<Client>(server_.BaseUrl(), 3, GameServer{}, clock_);
        Online::client = client_.get();
        Online::journal = &journal_;
        SceneManager::Register(
            "OnlineScreen", [](engine::Scene&) { GameObject::Create("Listener").AddComponent<ConnectionListener>(); });
        SceneManager::Register("OfflineScreen", [](engine::Scene&) { GameObject::Create("Nothing"); });
        auto& pump = GameObject::Create("Pump");
        pump.AddComponent<ClientPump>();
        engine::KeepAcrossScenes(pump);
        // The test's own view, beside the components'.
        subscriptions_.push_back(client_->ConnectionOpened.Subscribe([this](IClient&) { Seen("opened"); }));
        subscriptions_.push_back(client_->ConnectionClosed.Subscribe([this](IClient&) { Seen("closed"); }));
        subscriptions_.push_back(client_->MessageReceived.Subscribe(
            [this](IClient&, const IMessage& m) { Seen("message " + m.EventName()); }));
    }

    void TearDown() override {
        client_.reset();
        subscriptions_.clear();
        SceneFixture::TearDown();
    }

    void Seen(const std::string& what) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread_) << what;
        seen_.push_back(what);
        Online::Note("test " + what);
    }

    // Frames on the virtual clock while the real one lets the sockets work.

    void LoadScene(const std::string& name) {
        auto op = SceneManager::LoadSceneAsync(name);
        ASSERT_TRUE(op);
        ASSERT_TRUE(StepUntil([&op] { return op->IsDone(); }));
    }

    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& s : seen_) {
            n += s == what ? 1 : 0;
        }
        return n;
    }

    GameServerProcess server_;
    std::shared_ptr<test::ManualWatchdogClock> clock_ = std::make_shared<test::ManualWatchdogClock>();
    std::unique_ptr<Client> client_;
    std::vector<engine::Subscription> subscriptions_;
    std::vector<std::string> journal_;
    std::vector<std::string> seen_;
    const std::thread::id mainThread_ = std::this_thread::get_id();
};

// The journal's lines for one listener, without their frame numbers.
std::vector<std::string> LinesOf(const std::vector<std::string>& journal, const std::string& who) {
    std::vector<std::string> lines;
    for (const auto& line : journal) {
        if (line.rfind(who + " ", 0) == 0) {
            lines.push_back(line.substr(0, line.find(" @")));
        }
    }
    return lines;
}

TEST_F(ClientSceneTest, EventsArriveInTheFrameAfterAndInOrderWithTheMessages) {
    LoadScene("OnlineScreen");
    const int connectFrame = engine::Time::FrameCount();
    client_->Connect();
    EXPECT_TRUE(seen_.empty());  // nothing raised inside Connect
    ASSERT_TRUE(StepUntil([this] { return Count("opened") > 0; }));
    EXPECT_GT(engine::Time::FrameCount(), connectFrame);

    ASSERT_TRUE(server_.Run(Json{{"cmd", "event"}, {"name", "hello"}}));
    ASSERT_TRUE(server_.Run(Json{{"cmd", "drop"}}));
    // Closed by the socket's thread, between frames: nobody hears it yet.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (client_->ReadyState() != WebSocketState::Closed && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(client_->ReadyState(), WebSocketState::Closed);
    EXPECT_EQ(Count("closed"), 0);
    const int droppedFrame = engine::Time::FrameCount();
    Step();
    EXPECT_EQ(seen_, (std::vector<std::string>{"opened", "message open", "message hello", "closed"}));
    const std::string closedAt = " @" + std::to_string(droppedFrame + 1);
    EXPECT_NE(std::find(journal_.begin(), journal_.end(), "Listener closed" + closedAt), journal_.end());
    EXPECT_EQ(LinesOf(journal_, "Listener"), (std::vector<std::string>{"Listener opened", "Listener closed"}));
}

TEST_F(ClientSceneTest, AListenerDestroyedWithItsSceneWhileTheServerDropsIsNeverCalledAfter) {
    // The drop and the scene switch meet in a different frame each round.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        LoadScene("OnlineScreen");
        const int opened = Count("opened");
        client_->Connect();
        ASSERT_TRUE(StepUntil([&] { return Count("opened") > opened; }));
        const int closed = Count("closed");

        auto op = SceneManager::LoadSceneAsync("OfflineScreen");
        ASSERT_TRUE(op);
        Step(round % (SceneManager::kLoadFrames + 2));
        ASSERT_TRUE(server_.Send(Json{{"cmd", "drop"}}));
        ASSERT_TRUE(StepUntil([&] { return op->IsDone() && Count("closed") > closed; }));
        EXPECT_EQ(SceneManager::ActiveSceneName(), "OfflineScreen");

        // Opened, maybe closed (when the close came first), then destroyed, and
        // never anything after its destruction.
        const auto lines = LinesOf(journal_, "Listener");
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.back(), "Listener destroyed");
        EXPECT_EQ(lines.front(), "Listener opened");
        EXPECT_LE(lines.size(), 3u);
        journal_.clear();
        ASSERT_TRUE(StepUntil([this] { return client_->ReadyState() == WebSocketState::Closed; }));
    }
    // Nobody listens any more; the client's events still reach the test.
    client_->Connect();
    ASSERT_TRUE(StepUntil([&] { return Count("opened") == 7; }));
    EXPECT_TRUE(LinesOf(journal_, "Listener").empty());
}

}  // namespace
}  // namespace tarnvale
