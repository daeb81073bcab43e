/*
 * Holds one process-wide JSON tree of settings, guarded by a mutex, and reads typed values from it
 * by dotted path. The first read or override loads the files; from then on the tree in memory
 * answers until Load or Reset replaces it. Overrides change that tree only and are never written
 * to disk.
 */
#include "platform/engine/Settings.h"

#include <limits>
#include <mutex>

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace tarnvale::engine {

namespace {

using nlohmann::json;

// The mutex is recursive because a getter holds it while EnsureLoaded calls Load, which locks it
// again; a plain mutex would deadlock there.
struct SettingsState {
    std::recursive_mutex mutex;
    bool loaded = false;
    json root = json::object();
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

// `required` decides only whether a missing file is logged; a malformed one is logged either way.
// A top level that is valid JSON but not an object, such as an array, counts as malformed, since
// merging works on keys.
std::optional<json> ReadSettingsFile(const std::filesystem::path& file, bool required) {
    const auto text = Files::ReadAllText(file);
    if (!text) {
        if (required) {
            Log::Warning("Settings: " + file.string() + " not found");
        }
        return std::nullopt;
    }
    json parsed = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("Settings: " + file.string() + " is malformed and ignored");
        return std::nullopt;
    }
    return parsed;
}

// Objects merge key by key; anything else replaces what was there.
void Overlay(json& target, const json& overlay) {
    for (auto it = overlay.begin(); it != overlay.end(); ++it) {
        auto existing = target.find(it.key());
        // {"a": {"x": 1, "y": 2}} overlaid with {"a": {"y": 3}} gives {"a": {"x": 1, "y": 3}}.
        // Arrays are replaced whole, and a null is stored as null instead of removing the key.
        if (existing != target.end() && existing->is_object() && it->is_object()) {
            Overlay(*existing, *it);
        } else {
            target[it.key()] = *it;
        }
    }
}

// Call with the state's mutex held.
void EnsureLoaded(SettingsState& state) {
    if (state.loaded) {
        return;
    }
#ifdef TARNVALE_DATA_ROOT
    const std::filesystem::path resources = TARNVALE_DATA_ROOT;
#else
    const std::filesystem::path resources = "data";
#endif
    Settings::Load(resources, Application::DataFolder());
}

// For "a.b" the first turn steps into "a" and the second returns the value at "b". A scalar in the
// middle of the path ends the search with nullptr. The pointer leads into `root`, so it is good
// only while the tree stays unchanged, which is why the getters copy the value out under the lock.
const json* Find(const json& root, std::string_view dottedPath) {
    const json* node = &root;
    while (true) {
        const auto dot = dottedPath.find('.');
        const std::string_view key = dottedPath.substr(0, dot);
        if (!node->is_object()) {
            return nullptr;
        }
        const auto it = node->find(key);
        if (it == node->end()) {
            return nullptr;
        }
        node = &*it;
        if (dot == std::string_view::npos) {
            return node;
        }
        dottedPath.remove_prefix(dot + 1);
    }
}

}  // namespace

void Settings::Load(const std::filesystem::path& resourcesRoot, const std::filesystem::path& dataDir) {
    json root = ReadSettingsFile(resourcesRoot / kFileName, true).value_or(json::object());
    if (!dataDir.empty()) {
        if (auto overlay = ReadSettingsFile(dataDir / kFileName, false)) {
            Overlay(root, *overlay);
        }
    }
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.root = std::move(root);
    // Set even when no file could be read, so later reads work on an empty tree instead of trying
    // the disk each time.
    state.loaded = true;
}

std::optional<std::string> Settings::GetString(std::string_view dottedPath) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    EnsureLoaded(state);
    const json* value = Find(state.root, dottedPath);
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    return value->get<std::string>();
}

std::optional<int> Settings::GetInt(std::string_view dottedPath) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    EnsureLoaded(state);
    const json* value = Find(state.root, dottedPath);
    if (value == nullptr || !value->is_number_integer()) {
        return std::nullopt;
    }
    // The parser stores non-negative integers as unsigned, so they are compared as such first:
    // read as signed, a value above the 64-bit signed range could turn negative and slip past the
    // check below. 3000000000 gives an empty result, not a wrapped int.
    if (value->is_number_unsigned()) {
        const auto v = value->get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return std::nullopt;
        }
        return static_cast<int>(v);
    }
    const auto v = value->get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(v);
}

std::optional<bool> Settings::GetBool(std::string_view dottedPath) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    EnsureLoaded(state);
    const json* value = Find(state.root, dottedPath);
    if (value == nullptr || !value->is_boolean()) {
        return std::nullopt;
    }
    return value->get<bool>();
}

std::optional<double> Settings::GetDouble(std::string_view dottedPath) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    EnsureLoaded(state);
    const json* value = Find(state.root, dottedPath);
    // Integers count too: a stored 3 reads as 3.0, whereas GetInt refuses 3.0.
    if (value == nullptr || !value->is_number()) {
        return std::nullopt;
    }
    return value->get<double>();
}

const nlohmann::json& Settings::Root() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    EnsureLoaded(state);
    return state.root;
}

// Loads first, so that a later read does not load the files over the new value. A non-object met
// on the path is replaced: setting "a.b" where "a" is 5 drops the 5 and leaves {"a": {"b":
// value}}.
void Settings::Override(std::string_view dottedPath, nlohmann::json value) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    EnsureLoaded(state);
    json* node = &state.root;
    while (true) {
        const auto dot = dottedPath.find('.');
        const std::string key(dottedPath.substr(0, dot));
        if (!node->is_object()) {
            *node = json::object();
        }
        if (dot == std::string_view::npos) {
            (*node)[key] = std::move(value);
            return;
        }
        // A missing key is created here as null, which the next turn makes an object.
        node = &(*node)[key];
        dottedPath.remove_prefix(dot + 1);
    }
}

void Settings::Reset() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.root = json::object();
    state.loaded = false;
}

}  // namespace tarnvale::engine
