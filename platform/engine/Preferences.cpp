/*
 * Keeps typed preferences in one JSON object in memory and writes them to a file when asked.
 * Getters and setters touch memory alone; Load runs once, from the constructor that takes a
 * folder. Save either writes or, while saves are held, leaves a mark that WriteDueSave acts on
 * later, and both paths end in Write. The static facade passes its calls to an installed store, or
 * to a built-in memory-only one when none is installed.
 */
#include "platform/engine/Preferences.h"

#include <cmath>
#include <limits>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace tarnvale::engine {

namespace {

using nlohmann::json;

// current is borrowed: the installer keeps ownership and must put back nullptr before its store
// goes away. What was set in fallback stays there while another store is installed.
struct PrefsState {
    Preferences fallback;
    Preferences* current = nullptr;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// Parsed non-negative integers are held as unsigned, ones set from an int as signed, so both forms
// are checked. The unsigned test comes first because 18446744073709551615 read as int64 would turn
// into -1 and pass. 2147483648 fails by one.
bool IsStoredInt(const json& value) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
        }
        const auto v = value.get<std::int64_t>();
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    }
    return false;
}

}  // namespace

Preferences::Preferences() = default;

Preferences::Preferences(const std::filesystem::path& dataDir) : file_(dataDir / kFileName) { Load(); }

void Preferences::Load() {
    // A save cut short by a kill leaves its temporary file: it goes now.
    Files::RemoveStaleTemporaries(*file_);
    const auto text = Files::ReadAllText(*file_);
    if (!text) {
        return;
    }
    // Without exceptions a syntax error gives a discarded value. Valid JSON that is not an object,
    // such as a list, is turned away too: the keyed writes rely on values_ being an object.
    json parsed = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("Preferences: " + file_->string() + " is corrupt; starting with no preferences");
        return;
    }
    // Entries of another type are kept, so a save does not drop them; the
    // typed getters just return their defaults for them.
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
        const json& value = it.value();
        if (!IsStoredInt(value) && !value.is_number_float() && !value.is_string()) {
            Log::Warning("Preferences: the key \"" + it.key() + "\" in " + file_->string() +
                         " holds no int, float or string");
        }
    }
    values_ = std::move(parsed);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end() || !IsStoredInt(*it)) {
        return defaultValue;
    }
    return static_cast<int>(it->get<std::int64_t>());
}

// An int under the key does not count: after SetInt(key, 2) this returns the default.
// SetFloat(key, 2) survives a save as a float, since the dump writes 2.0.
float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end() || !it->is_number_float()) {
        return defaultValue;
    }
    return static_cast<float>(it->get<double>());
}

std::string Preferences::GetString(std::string_view key, const std::string& defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end() || !it->is_string()) {
        return defaultValue;
    }
    return it->get<std::string>();
}

void Preferences::SetInt(std::string_view key, int value) { values_[std::string(key)] = value; }

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; such a value would come back as a null.
    if (!std::isfinite(value)) {
        Log::Error("Preferences: refusing a non-finite float for \"" + std::string(key) + "\"");
        return;
    }
    values_[std::string(key)] = static_cast<double>(value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
}

bool Preferences::HasKey(std::string_view key) const { return values_.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
    }
}

void Preferences::DeleteAll() { values_ = json::object(); }

bool Preferences::Save() {
    if (!file_) {
        Log::Warning("Preferences: no data folder; preferences are not saved");
        return false;
    }
    if (holdSaves_) {
        // True here means accepted, not written. The later write takes the values as they are
        // then, including changes made after this call.
        saveDue_ = true;
        return true;
    }
    return Write();
}

// Does not look at the hold, so it writes even while saves are held. Setters do not mark a write
// as due; a Save must have come first.
bool Preferences::WriteDueSave() {
    if (!saveDue_) {
        return true;
    }
    return Write();
}

// Reached only after Save has found file_ set, either directly or through the saveDue_ that Save
// left behind, so file_ can be dereferenced here.
bool Preferences::Write() {
    // A failed write stays due: the next one retries it.
    saveDue_ = true;
    // Strings from outside may hold invalid UTF-8; replace rather than fail the save.
    const std::string text = values_.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    if (!Files::WriteAtomic(*file_, text)) {
        Log::Error("Preferences: saving " + file_->string() + " failed");
        return false;
    }
    saveDue_ = false;
    return true;
}

void StoredPreferences::SetCurrent(Preferences* preferences) { State().current = preferences; }

Preferences& StoredPreferences::Current() {
    auto& state = State();
    return state.current != nullptr ? *state.current : state.fallback;
}

int StoredPreferences::GetInt(std::string_view key, int defaultValue) { return Current().GetInt(key, defaultValue); }
float StoredPreferences::GetFloat(std::string_view key, float defaultValue) {
    return Current().GetFloat(key, defaultValue);
}
std::string StoredPreferences::GetString(std::string_view key, const std::string& defaultValue) {
    return Current().GetString(key, defaultValue);
}
void StoredPreferences::SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
void StoredPreferences::SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
void StoredPreferences::SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
bool StoredPreferences::HasKey(std::string_view key) { return Current().HasKey(key); }
void StoredPreferences::DeleteKey(std::string_view key) { Current().DeleteKey(key); }
void StoredPreferences::DeleteAll() { Current().DeleteAll(); }
bool StoredPreferences::Save() { return Current().Save(); }

}  // namespace tarnvale::engine
