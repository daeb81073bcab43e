#include "tests/support/SceneFixture.h"

#include <atomic>
#include <cctype>
#include <string>

#include <unistd.h>

#include "platform/engine/Event.h"

namespace tarnvale::test {
namespace {
std::atomic<int> g_folderCounter{0};
}  // namespace

void SceneFixture::SetUp() {
    tokensAtStart_ = engine::Subscription::LiveTokens();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        std::string(info ? info->test_suite_name() : "test") + "." + (info ? info->name() : "case");
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '.') ch = '_';
    }
    dataDir_ = std::filesystem::temp_directory_path() / ("tarnvale-" + std::to_string(::getpid()) + "-" +
                                                         std::to_string(g_folderCounter++) + "-" + name);
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    MakeRuntime();
}

void SceneFixture::MakeRuntime() {
    engine::RuntimeOptions options;
    options.dataDir = dataDir_;
#ifdef TARNVALE_TEST_DATA_ROOT
    options.resourcesRoot = TARNVALE_TEST_DATA_ROOT;
#endif  // otherwise the engine's own default: the same bundled folder
    options.logSink = &log_;
    Configure(options);
    runtime_ = std::make_unique<engine::Runtime>(std::move(options));
}

void SceneFixture::EndRuntime() {
    runtime_.reset();
}

void SceneFixture::RestartRuntime() {
    runtime_.reset();
    MakeRuntime();
}

void SceneFixture::TearDown() {
    runtime_.reset();
    EXPECT_EQ(engine::Subscription::LiveTokens(), tokensAtStart_)
        << "a subscription outlived its test (a token kept beyond the runtime)";
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

}  // namespace tarnvale::test
