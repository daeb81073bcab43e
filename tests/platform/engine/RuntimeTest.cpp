/*
 * Checks what a runtime sets up, carries over and discards, often by restarting it within one test
 * and asking the static engine accessors again. The fixture supplies the runtime, the data folder,
 * the captured log and the stepping of frames, so time moves only when a test calls Step. What the
 * tests expect to outlive a restart is the set of saved preferences, so those tests write, restart
 * and then read. The HTTP test also talks to a loopback server and must mix sleeping with
 * stepping, because the transfer runs in real time while its result is delivered by a frame.
 */
#include "platform/engine/Runtime.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Http.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using RuntimeTest = test::SceneFixture;

TEST_F(RuntimeTest, InstallsItsServicesAsCurrent) {
    EXPECT_EQ(&engine::Runtime::Current(), &Runtime());
    EXPECT_EQ(&engine::Random::Current(), &Runtime().Random());
    EXPECT_EQ(&engine::StoredPreferences::Current(), &Runtime().Prefs());
    EXPECT_EQ(engine::Application::DataFolder(), DataDir());
    engine::Log::Warning("through the sink");
    EXPECT_TRUE(LogCapture().Contains("through the sink"));
}

// Compares the first draw after each start, so the restart has to put the generator back to its
// seed. The wide range makes a match by chance unlikely.
TEST_F(RuntimeTest, SameSeedGivesTheSameDraws) {
    const int first = engine::Random::Range(0, 1000000);
    RestartRuntime();
    EXPECT_EQ(engine::Random::Range(0, 1000000), first);
}

TEST_F(RuntimeTest, FreshRuntimeStartsFromAnEmptyWorldAndClock) {
    engine::GameObject::Create("O");
    engine::Time::SetTimeScale(3);
    // Five frames move the counter off zero, so the 0 expected below can only come from the
    // restart.
    Step(5);
    RestartRuntime();
    EXPECT_EQ(engine::Time::FrameCount(), 0);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(engine::SceneManager::ActiveScene().ObjectCount(), 0);
    EXPECT_FALSE(engine::SceneManager::IsRegistered("Anything"));
}

class Subscriber : public engine::Component {
public:
    // Static, so it outlives the component; a handler left behind would still hold the this
    // pointer of a destroyed Subscriber.
    static inline engine::StaticEvent<void()> OnPing;
    int pings = 0;

protected:
    void OnCreate() override {
        Listen(OnPing, [this] { ++pings; });
    }
};

TEST_F(RuntimeTest, ListenTokensGoWithTheirComponent) {
    // A baseline, since tokens may already be held elsewhere; only the difference counts.
    const int tokens = engine::Subscription::LiveTokens();
    auto& s = engine::GameObject::Create("S").AddComponent<Subscriber>();
    EXPECT_EQ(engine::Subscription::LiveTokens(), tokens + 1);
    Subscriber::OnPing.Raise();
    EXPECT_EQ(s.pings, 1);
    engine::DestroyNow(&s.GetGameObject());
    EXPECT_EQ(engine::Subscription::LiveTokens(), tokens);
    EXPECT_FALSE(Subscriber::OnPing.Raise());
}

TEST_F(RuntimeTest, PreferencesSavedByOneRuntimeAreReadByTheNext) {
    engine::StoredPreferences::SetInt("goldCount", 250);
    engine::StoredPreferences::SetString("LastSelectHero", "Bear");
    ASSERT_TRUE(engine::StoredPreferences::Save());
    // Set after Save, so it must be lost. This also shows that a restart does not save by itself.
    engine::StoredPreferences::SetInt("unsaved", 1);
    RestartRuntime();  // same data folder
    EXPECT_EQ(engine::StoredPreferences::GetInt("goldCount"), 250);
    EXPECT_EQ(engine::StoredPreferences::GetString("LastSelectHero"), "Bear");
    EXPECT_FALSE(engine::StoredPreferences::HasKey("unsaved"));
}

// Writes a preference from its quit / pause handler, as game code does
// without saving.
class LastWords : public engine::Component {
protected:
    void OnApplicationQuit() override { engine::StoredPreferences::SetString("currentLanguage", "French"); }
    void OnApplicationPause(bool paused) override { engine::StoredPreferences::SetInt("pausedLast", paused ? 1 : 0); }
};

TEST_F(RuntimeTest, QuittingSavesThePreferencesWithTheHandlersWrites) {
    engine::GameObject::Create("Game").AddComponent<LastWords>();
    engine::StoredPreferences::SetInt("Spent_gold", 40);
    // The quit handler writes currentLanguage during this call, so the save has to follow the
    // handlers; saving first would keep the gold and lose the language.
    Runtime().SendApplicationQuit();
    RestartRuntime();
    EXPECT_EQ(engine::StoredPreferences::GetInt("Spent_gold"), 40);
    EXPECT_EQ(engine::StoredPreferences::GetString("currentLanguage"), "French");
}

TEST_F(RuntimeTest, PausingSavesThePreferencesResumingDoesNot) {
    engine::GameObject::Create("Game").AddComponent<LastWords>();
    engine::StoredPreferences::SetInt("Spent_gold", 40);
    Runtime().SendApplicationPause(true);
    // Differs from the 40 saved by the pause, so reading 40 after the restart proves that resuming
    // wrote nothing.
    engine::StoredPreferences::SetInt("Spent_gold", 55);
    Runtime().SendApplicationPause(false);
    RestartRuntime();
    EXPECT_EQ(engine::StoredPreferences::GetInt("Spent_gold"), 40);
    // The pause saved 1, while resuming set 0 in memory only. The default of -1 tells a missing
    // key from both.
    EXPECT_EQ(engine::StoredPreferences::GetInt("pausedLast", -1), 1);
    EXPECT_FALSE(engine::StoredPreferences::HasKey("currentLanguage"));
}

// Results of an HTTP GET come back through the frame loop, on the main
// thread, in a later frame; frames keep running while it is under way.
TEST_F(RuntimeTest, HttpResultArrivesOnTheMainThreadInALaterFrame) {
    test::LoopbackHttpServer server;
    ASSERT_TRUE(server.IsListening());
    server.Handle("/slow", {.body = "hello", .holdAfterBytes = 0});
    const auto mainThread = std::this_thread::get_id();
    int deliveredFrame = -1;
    engine::HttpResponse response;
    bool onMain = false;
    const int askedFrame = engine::Time::FrameCount();
    // The callback writes to the locals above without a lock, which relies on it running on this
    // thread; onMain checks that.
    auto request = engine::Http::Get(server.Url("/slow"), 1024, [&](const engine::HttpResponse& r) {
        response = r;
        deliveredFrame = engine::Time::FrameCount();
        onMain = std::this_thread::get_id() == mainThread;
    });
    ASSERT_NE(request, nullptr);
    // Waits up to 5 seconds (500 times 10 ms) without stepping, so the request must reach the
    // server without the help of frames.
    for (int i = 0; i < 500 && server.RequestCount("/slow") == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(server.RequestCount("/slow"), 1);
    // The server holds the body back until released: frames that waited for
    // it would never come back.
    Step(3);
    EXPECT_EQ(deliveredFrame, -1);
    EXPECT_FALSE(request->IsDone());
    server.ReleaseHeld();
    // Each sleep is followed by a frame because delivery happens inside Step. The bound turns a
    // lost result into a failed assertion instead of a hang.
    for (int i = 0; i < 500 && deliveredFrame < 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Step();
    }
    ASSERT_GT(deliveredFrame, askedFrame);
    EXPECT_TRUE(onMain);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello");
    EXPECT_TRUE(response.error.empty());
    EXPECT_TRUE(request->IsDone());
}

}  // namespace
}  // namespace tarnvale
