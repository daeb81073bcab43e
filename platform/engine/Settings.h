#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tarnvale::engine {

// The game's settings: settings.json of the bundled data folder, overlaid key
// by key by settings.json in the player's data folder when there is one.
// Built-in keys (ciphers, tokens) live here, never in code.
class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    // A missing or malformed file is logged and left out.
    static void Load(const std::filesystem::path& resourcesRoot, const std::filesystem::path& dataDir);

    // Values by dotted path ("ciphers.profileKey"); empty when the path is
    // missing or holds another type. Loads the defaults first if needed.
    static std::optional<std::string> GetString(std::string_view dottedPath);
    static std::optional<int> GetInt(std::string_view dottedPath);
    static std::optional<bool> GetBool(std::string_view dottedPath);
    static std::optional<double> GetDouble(std::string_view dottedPath);
    static const nlohmann::json& Root();

    // For tests: sets a value, creating the objects on its path.
    static void Override(std::string_view dottedPath, nlohmann::json value);
    // Forgets everything; the next read loads the defaults again.
    static void Reset();
};

}  // namespace tarnvale::engine
