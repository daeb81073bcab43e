/*
 * Sends lines through the static Log functions and reads them back from a capturing sink that the
 * fixture installs. Log has one sink at a time: while a sink is set it gets the lines, and with
 * none set an error goes to stderr. The last test writes from several threads at once and checks
 * that no line is lost, torn or out of order within its thread.
 */
#include "platform/engine/Log.h"

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace tarnvale::engine {
namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetSink(&capture_); }
    // The sink is a member of the fixture and dies with it, so Log must let go of the pointer
    // first.
    void TearDown() override { Log::SetSink(nullptr); }

    CaptureLogSink capture_;
};

TEST_F(LogTest, FacadeWritesEachLevelToTheInstalledSink) {
    Log::Message("loading level");
    Log::Warning("slow frame");
    Log::Error("missing template EnemyModels/Skeleton");
    Log::Write(LogLevel::Warning, "second warning");

    const auto lines = capture_.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].level, LogLevel::Message);
    EXPECT_EQ(lines[0].text, "loading level");
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_EQ(lines[2].text, "missing template EnemyModels/Skeleton");
    EXPECT_EQ(capture_.Count(LogLevel::Message), 1);
    EXPECT_EQ(capture_.Count(LogLevel::Warning), 2);
    EXPECT_EQ(capture_.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture_.Contains("EnemyModels/Skel"));
    EXPECT_FALSE(capture_.Contains("Bear"));

    capture_.Clear();
    EXPECT_TRUE(capture_.Lines().empty());
    EXPECT_EQ(capture_.Count(LogLevel::Warning), 0);
}

TEST_F(LogTest, UninstalledSinkReceivesNothingMore) {
    Log::Message("before");
    Log::SetSink(nullptr);
    ::testing::internal::CaptureStderr();
    Log::Error("after");
    // Also ends the capture of stderr, so it comes before the checks, whose own output should not
    // be swallowed.
    const std::string err = ::testing::internal::GetCapturedStderr();
    Log::SetSink(&capture_);

    EXPECT_TRUE(capture_.Contains("before"));
    EXPECT_FALSE(capture_.Contains("after"));
    EXPECT_NE(err.find("after"), std::string::npos);
    EXPECT_NE(err.find("Error"), std::string::npos);
}

TEST_F(LogTest, LinesFromManyThreadsArriveWhole) {
    constexpr int kThreads = 6;
    constexpr int kLines = 400;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) {
                Log::Warning("thread " + std::to_string(t) + " line " + std::to_string(i));
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Read only after all threads are joined, when the full 6 * 400 = 2400 lines must be there.
    const auto lines = capture_.Lines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLines));
    // For each thread, the line number expected next. Lines of different threads may interleave
    // freely.
    std::vector<int> next(kThreads, 0);
    for (const auto& line : lines) {
        int thread = -1;
        int index = -1;
        // Both numbers must parse, so a line broken up by another thread fails here.
        ASSERT_EQ(std::sscanf(line.text.c_str(), "thread %d line %d", &thread, &index), 2) << line.text;
        ASSERT_GE(thread, 0);
        // The range checks must stop the test on failure, because the value is used as an index
        // into next.
        ASSERT_LT(thread, kThreads);
        // Each thread's lines keep their order.
        EXPECT_EQ(index, next[thread]++);
    }
}

}  // namespace
}  // namespace tarnvale::engine
