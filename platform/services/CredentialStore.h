#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Static.h"

namespace tarnvale::platform {

// The device's protected credential storage. Secrets go here, never into the
// plain preferences or a log line. This build keeps them in memory only: they
// last for the run, as a real keychain would keep them for the device.
class CredentialStore {
public:
    static void Set(std::string_view key, std::string_view secret);
    static std::optional<std::string> Get(std::string_view key);
    static bool Has(std::string_view key) { return Get(key).has_value(); }
    static void Delete(std::string_view key);

private:
    static inline engine::Static<std::map<std::string, std::string, std::less<>>> secrets_{};
};

}  // namespace tarnvale::platform
