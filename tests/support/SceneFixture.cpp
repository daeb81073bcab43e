/*
 * Gives each test its own engine runtime, steps it on demand and checks at the end that no
 * subscription leaked. SetUp counts live tokens before building the runtime, and TearDown destroys
 * the runtime before comparing.
 */
#include "tests/support/SceneFixture.h"

#include <thread>

#include "platform/engine/Event.h"

namespace tarnvale::test {

void SceneFixture::SetUp() {
    tokensAtStart_ = engine::Subscription::LiveTokens();
    MakeRuntime();
}

void SceneFixture::MakeRuntime() {
    engine::RuntimeOptions options;
    options.dataDir = dataDir_.Path();
#ifdef TARNVALE_TEST_DATA_ROOT
    options.resourcesRoot = TARNVALE_TEST_DATA_ROOT;
#endif  // otherwise the engine's own default: the same bundled folder
    options.logSink = &log_;
    // Runs after the defaults are filled in, so it can override them before the options are moved
    // away.
    Configure(options);
    runtime_ = std::make_unique<engine::Runtime>(std::move(options));
}

void SceneFixture::EndRuntime() { runtime_.reset(); }

void SceneFixture::RestartRuntime() {
    // Destroys the old runtime first; assigning directly would build the new one while the old
    // still lived.
    runtime_.reset();
    MakeRuntime();
}

void SceneFixture::TearDown() {
    runtime_.reset();
    EXPECT_EQ(engine::Subscription::LiveTokens(), tokensAtStart_)
        << "a subscription outlived its test (a token kept beyond the runtime)";
}

bool SceneFixture::StepUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the deadline, so one that already holds succeeds without a
    // step, even with a zero timeout.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace tarnvale::test
