// Loads arbitrary bytes as the preferences file of a data folder, reads every
// key through the typed getters, saves, and loads the saved file again: what
// a getter gave before the save it gives after.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Preferences.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace tarnvale;

struct Read {
    bool has = false;
    int i = 0;
    float f = 0;
    std::string s;
    bool operator==(const Read& o) const {
        // Bit for bit: a NaN must come back a NaN.
        return has == o.has && i == o.i && (f == o.f || (std::isnan(f) && std::isnan(o.f))) && s == o.s;
    }
};

Read ReadKey(const engine::Preferences& prefs, const std::string& key) {
    return {prefs.HasKey(key), prefs.GetInt(key, -7), prefs.GetFloat(key, -7.5f), prefs.GetString(key, "-")};
}

// The keys to read: those of the file, when it is an object, and a few more.
std::vector<std::string> KeysOf(std::string_view text) {
    std::vector<std::string> keys{"volume", "name", ""};
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_discarded() && parsed.is_object()) {
        for (auto it = parsed.begin(); it != parsed.end() && keys.size() < 64; ++it) keys.push_back(it.key());
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::FuzzRuntime runtime("preferences");
    const auto dir = runtime.DataDir() / "prefs";
    std::filesystem::create_directories(dir);
    fuzz::WriteFile(dir / engine::Preferences::kFileName, fuzz::Bytes(data, size));

    const auto keys = KeysOf(fuzz::Text(fuzz::Bytes(data, size)));
    std::vector<Read> before;
    {
        engine::Preferences prefs(dir);
        for (const auto& key : keys) before.push_back(ReadKey(prefs, key));
        if (!prefs.Save()) fuzz::Fail("the preferences were not saved");
    }
    const engine::Preferences reloaded(dir);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!(ReadKey(reloaded, keys[i]) == before[i]))
            fuzz::Fail("the key \"" + keys[i] + "\" changed through a save");
    }
    return 0;
}
