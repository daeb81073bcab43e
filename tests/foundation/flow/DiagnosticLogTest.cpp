/*
 * Checks where a diagnostic line ends up: in the sink when one is set, otherwise in the game's
 * log. The sink outlives a single test, so the fixture remembers the one it found and puts it
 * back.
 */
#include "foundation/flow/DiagnosticLog.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/MemoryManager.h"
#include "platform/engine/GameObject.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

// Static, because the sink is a free function with no object to collect into; SetUp therefore
// empties it before each test.
std::vector<std::string>& DiagnosticLines() {
    static std::vector<std::string> lines;
    return lines;
}

// Stores a copy, since the viewed text may be gone by the time the test reads it.
void CollectDiagnosticLine(std::string_view line) { DiagnosticLines().emplace_back(line); }

class DiagnosticLogTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        built_ = DiagnosticLog::CurrentSink();
        DiagnosticLines().clear();
    }
    // The build's own wiring comes back, whatever the test set.
    void TearDown() override {
        DiagnosticLog::SetSink(built_);
        SceneFixture::TearDown();
    }
    DiagnosticLog::Sink built_ = nullptr;
};

TEST_F(DiagnosticLogTest, ALineGoesToTheOnScreenLogWhenThereIsOneElseToTheGamesLog) {
    DiagnosticLog::SetSink(nullptr);
    DiagnosticLog::Write("zoom 1.5");
    EXPECT_TRUE(LogCapture().Contains("zoom 1.5"));
    DiagnosticLog::SetSink(&CollectDiagnosticLine);
    DiagnosticLog::Write("zoom 2");
    EXPECT_EQ(DiagnosticLines(), std::vector<std::string>{"zoom 2"});
    EXPECT_FALSE(LogCapture().Contains("zoom 2")) << "not both";
}

TEST_F(DiagnosticLogTest, ALowMemoryNoticeGoesThroughTheSameHook) {
    DiagnosticLog::SetSink(&CollectDiagnosticLine);
    MemoryManager& memory = engine::GameObject::Create("Memory").AddComponent<MemoryManager>();
    memory.MemoryWarning("low memory");
    ASSERT_EQ(DiagnosticLines().size(), 1u);
    // A result of 0 means the line begins with this text; what follows the space is left open.
    EXPECT_EQ(DiagnosticLines()[0].rfind("low memory ", 0), 0u) << DiagnosticLines()[0];
}

}  // namespace
}  // namespace tarnvale
