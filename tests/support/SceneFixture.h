#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "tests/support/TempDirectory.h"

namespace tarnvale::test {

// A fresh engine runtime per test, with its own data folder, the log
// captured, and a check at the end that no subscription outlived the test.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Override to adjust the options before the runtime is made.
    virtual void Configure(engine::RuntimeOptions& /*options*/) {}

    engine::Runtime& Runtime() { return *runtime_; }
    engine::CaptureLogSink& LogCapture() { return log_; }
    const std::filesystem::path& DataDir() const { return dataDir_.Path(); }

    void Step(int frames = 1) { runtime_->RunFrames(frames); }
    int RunFor(float seconds) { return runtime_->RunFor(seconds); }
    // Runs frames until `done` holds, for peers and worker threads that answer
    // in real time; false once `timeout` of real time has passed.
    bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // Ends the runtime now (destroy handlers run); the leak check still
    // runs at tear-down. Used by tests that restart the engine.
    void EndRuntime();
    void RestartRuntime();

private:
    void MakeRuntime();

    // Declared first so that it outlives a runtime still saving on its way out.
    TempDirectory dataDir_{"scene"};
    engine::CaptureLogSink log_;
    std::unique_ptr<engine::Runtime> runtime_;
    int tokensAtStart_ = 0;
};

}  // namespace tarnvale::test
