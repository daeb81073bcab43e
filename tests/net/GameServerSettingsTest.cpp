/*
 * Checks how GameServer::FromSettings reads its values: a setting in range is taken, and one out
 * of range is logged and replaced by the default. The first test uses the bundled settings as they
 * are; the parameterised one overrides a single size key at a time. Overrides outlive the
 * GameServer read from them, so the fixture resets them after each test.
 */
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "net/GameServer.h"
#include "platform/engine/Settings.h"
#include "tests/support/LogCaptureTest.h"

namespace tarnvale {
namespace {

class GameServerSettingsTest : public test::LogCaptureTest {
protected:
    void TearDown() override {
        engine::Settings::Reset();
        LogCaptureTest::TearDown();
    }
};

TEST_F(GameServerSettingsTest, TheBundledSettingsGiveTheDefaults) {
    const GameServer read = GameServer::FromSettings();
    const GameServer defaults;
    EXPECT_EQ(read.handshakeTimeout, defaults.handshakeTimeout);
    EXPECT_EQ(read.handshakeMaxBytes, 16384u);
    EXPECT_FALSE(read.allowInsecureTransport);
    EXPECT_EQ(read.receivedQueueMaxMessages, defaults.receivedQueueMaxMessages);
    EXPECT_EQ(read.receivedQueueMaxBytes, defaults.receivedQueueMaxBytes);
    EXPECT_EQ(read.sendQueueMaxMessages, defaults.sendQueueMaxMessages);
    EXPECT_EQ(read.sendQueueMaxBytes, defaults.sendQueueMaxBytes);
    EXPECT_EQ(read.socketQueueMaxMessages, defaults.socketQueueMaxMessages);
    EXPECT_EQ(read.socketQueueMaxBytes, defaults.socketQueueMaxBytes);
    // An out-of-range bundled value would also end up as the default and pass the comparisons
    // above; only the log tells the two cases apart.
    EXPECT_FALSE(log_.Contains("out of range"));
}

struct SizeSetting {
    const char* key;
    // A pointer to member lets one test body read whichever field belongs to the key.
    std::size_t GameServer::*field;
    // Both values are signed so that a negative setting such as -1 can be tried and shows up as -1
    // in the log.
    int good;
    int bad;
};

class GameServerSizeSettingTest : public GameServerSettingsTest, public ::testing::WithParamInterface<SizeSetting> {};

TEST_P(GameServerSizeSettingTest, InRangeIsTakenOutOfRangeKeepsTheDefault) {
    const auto& c = GetParam();
    engine::Settings::Override(std::string("gameServer.") + c.key, c.good);
    EXPECT_EQ(GameServer::FromSettings().*c.field, static_cast<std::size_t>(c.good));
    EXPECT_FALSE(log_.Contains("out of range"));

    engine::Settings::Override(std::string("gameServer.") + c.key, c.bad);
    // The fallback is the default, not the last good value: handshakeMaxBytes goes from 4096 back
    // to 16384 when it is set to 0.
    EXPECT_EQ(GameServer::FromSettings().*c.field, GameServer{}.*c.field);
    EXPECT_TRUE(log_.Contains(std::string(c.key) + " out of range, default kept: " + std::to_string(c.bad)));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GameServerSizeSettingTest,
    ::testing::Values(SizeSetting{"handshakeMaxBytes", &GameServer::handshakeMaxBytes, 4096, 0},
                      SizeSetting{"receivedQueueMaxMessages", &GameServer::receivedQueueMaxMessages, 500, -1},
                      SizeSetting{"receivedQueueMaxBytes", &GameServer::receivedQueueMaxBytes, 65536, 10},
                      SizeSetting{"sendQueueMaxMessages", &GameServer::sendQueueMaxMessages, 100, 0},
                      SizeSetting{"sendQueueMaxBytes", &GameServer::sendQueueMaxBytes, 1 << 20, 2000000000},
                      SizeSetting{"socketQueueMaxMessages", &GameServer::socketQueueMaxMessages, 256, 8},
                      SizeSetting{"socketQueueMaxBytes", &GameServer::socketQueueMaxBytes, 1 << 19, 4096}),
    [](const auto& param) { return std::string(param.param.key); });

}  // namespace
}  // namespace tarnvale
