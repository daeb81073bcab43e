#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/Static.h"

namespace tarnvale::test {

// For tests without a runtime: class-level state back to its start and the
// log captured, released again at the end.
class LogCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetStatics();
        engine::Log::SetSink(&log_);
    }
    void TearDown() override { engine::Log::SetSink(nullptr); }

    engine::CaptureLogSink log_;
};

}  // namespace tarnvale::test
