#pragma once

#include <filesystem>
#include <fstream>
#include <memory>

#include "net/RequestManager.h"
#include "tests/support/GameServerProcess.h"
#include "tests/support/SettingsServerProcess.h"

namespace tarnvale::test {

// A settings server whose host list names this game server for the client's
// request version, serving from `served`.
inline std::unique_ptr<SettingsServerProcess> ServeGameServerHost(const GameServerProcess& game,
                                                                  const std::filesystem::path& served) {
    std::filesystem::create_directories(served);
    std::ofstream(served / "hosts.csv", std::ios::binary)
        << "version,address\n"
        << RequestManager::REQUEST_MANAGER_VERSION << "," << game.BaseUrl() << "\n";
    return std::make_unique<SettingsServerProcess>(served);
}

}  // namespace tarnvale::test
