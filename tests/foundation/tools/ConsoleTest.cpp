#include "foundation/tools/Console.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::LogLevel;

class ConsoleTest : public test::SceneFixture {
protected:
    std::vector<engine::CaptureLogSink::Line> Lines() { return LogCapture().Lines(); }
};

TEST_F(ConsoleTest, JoinsPartsWithOneBlankAndWritesNullForAbsentParts) {
    Console::Log('a', nullptr, 3);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Message);
    EXPECT_EQ(lines[0].text, "a null 3");
}

TEST_F(ConsoleTest, EachPrintingOperationUsesItsLevel) {
    Console::Log("m", 1.5f, true);
    Console::Warning();
    Console::Error("No singleton component", "GameManager", "found in the scene.");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "m 1.5 True");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[1].text, "");
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_EQ(lines[2].text, "No singleton component GameManager found in the scene.");
}

TEST_F(ConsoleTest, InternalFormTakesItsSeparatorAndDropsUnknownLevels) {
    Console::Log(LogEnum::Warning, '|', "x", std::optional<int>(), "y");
    Console::Log(static_cast<LogEnum>(7), ' ', "dropped");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_EQ(lines[0].text, "x|null|y");
}

TEST_F(ConsoleTest, DebugFamilyPrintsNothing) {
    Console::DebugLog("a", 1);
    Console::DebugWarning("b");
    Console::DebugError("c", nullptr);
    Console::DebugLog(LogEnum::Error, ' ', "d");
    Console::Assert(false, "e");
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ConsoleTest, ColourHelpersJoinWithoutMarkup) {
    EXPECT_EQ(Console::SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1), '|', "x", "y"), "x|y");
    EXPECT_EQ(Console::SetRedColor("a", 2), "a 2");
    EXPECT_EQ(Console::SetGrayColor(), "");
    EXPECT_EQ(Console::ColorToHex({0x0A, 0xFF, 0x00, 0x80}), "#0AFF00");
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ConsoleTest, SetInstallsOneConsoleAndUnSetRemovesIt) {
    Console::Set();
    Console::Set();
    EXPECT_TRUE(Console::IsSet());
    Console::UnSet();
    EXPECT_FALSE(Console::IsSet());
    Console::UnSet();  // nothing installed: nothing happens
    EXPECT_FALSE(Console::IsSet());
}

TEST_F(ConsoleTest, AnInstalledConsolePassesLinesOnAndUnSetPutsTheEarlierSinkBack) {
    Console::Set();
    Console::Log("through", "console");
    Console::UnSet();
    Console::Log("after");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u) << "the test's capture must stay installed across Set and UnSet";
    EXPECT_EQ(lines[0].text, "through console");
    EXPECT_EQ(lines[1].text, "after");
}

}  // namespace
}  // namespace tarnvale
