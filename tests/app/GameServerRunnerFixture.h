#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/GameServerHosts.h"
#include "tests/support/GameServerProcess.h"
#include "tests/support/SettingsServerProcess.h"
#include "tests/support/TempDirectory.h"

namespace tarnvale::test {

// The runner against the loopback game server, which it finds through a
// loopback settings server's host list. Each test writes its settings.json
// into `dir_` and scripts the game server's side.
class GameServerRunnerFixture : public ::testing::Test {
protected:
    explicit GameServerRunnerFixture(const std::string& label) : temp_(label), servedDir_(label + "-hosts") {}

    void SetUp() override {
        ASSERT_TRUE(game_.IsRunning()) << game_.StartError();
        settingsServer_ = ServeGameServerHost(game_, served_);
        ASSERT_TRUE(settingsServer_->IsRunning()) << settingsServer_->Failure();
    }

    GameServerProcess game_;
    TempDirectory temp_;
    const std::filesystem::path dir_ = temp_.Path();
    TempDirectory servedDir_;
    const std::filesystem::path served_ = servedDir_.Path() / "served";
    std::unique_ptr<SettingsServerProcess> settingsServer_;
};

}  // namespace tarnvale::test
