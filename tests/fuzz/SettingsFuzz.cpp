// Loads arbitrary bytes as a settings file, then lets every reader of a
// setting run on what was loaded: the game server options, the profile and
// stored-text ciphers, the settings server's address. The first byte picks
// the file: 0 the player's own settings over the bundled ones, 1 the bundled
// file itself with no file in the data folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "net/GameServer.h"
#include "platform/engine/Settings.h"
#include "profile/LoadFromWWWManager.h"
#include "profile/TextCryptography.h"
#include "records/codec/ValueRecords.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace tarnvale;

// Every setting the game reads, and a few paths through odd shapes.
constexpr const char* kPaths[] = {"ciphers.storedTextKey",
                                  "ciphers.storedTextIv",
                                  "ciphers.storageKeySuffix",
                                  "profileStorage.desKey",
                                  "profileStorage.desIv",
                                  "firstScene",
                                  "settingsServer.address",
                                  "gameServer.handshakeTimeoutMs",
                                  "gameServer.allowInsecureTransport",
                                  "",
                                  ".",
                                  "ciphers.",
                                  "a.b.c.d"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::FuzzRuntime runtime("settings");
    if (size == 0) return 0;
    const auto overlay = runtime.DataDir() / "overlay";
    const auto bundled = runtime.DataDir() / "bundled";
    std::filesystem::create_directories(overlay);
    std::filesystem::create_directories(bundled);
    const auto content = fuzz::Bytes(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        fuzz::WriteFile(overlay / engine::Settings::kFileName, content);
        engine::Settings::Load(TARNVALE_FUZZ_DATA_ROOT, overlay);
    } else {
        fuzz::WriteFile(bundled / engine::Settings::kFileName, content);
        engine::Settings::Load(bundled, {});
    }

    for (const char* path : kPaths) {
        (void)engine::Settings::GetString(path);
        (void)engine::Settings::GetInt(path);
        (void)engine::Settings::GetBool(path);
        (void)engine::Settings::GetDouble(path);
    }
    (void)engine::Settings::Root().size();

    (void)GameServer::FromSettings();
    if (const auto cipher = TextCryptography::Encrypt(std::string_view("gold : 1 : System.Int32"))) {
        (void)TextCryptography::Decrypt(std::string_view(*cipher));
    }
    (void)ProtoStringValue("Ann").Value();
    (void)ProtoValuesRoot::EncryptKey("Level");
    (void)LoadFromWWWManager::WwwPath();
    (void)LoadFromWWWManager::FileUrl("hero_coefficients.csv", "1");
    return 0;
}
