#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tarnvale::engine {

// Typed key-value store kept as "preferences.json" in the data folder.
// Each key holds an int, a float or a string; a getter of another type
// than the stored one returns its default.
class Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";

    // Memory only: nothing is read, and Save reports failure.
    Preferences();
    // Loads <dataDir>/preferences.json. A corrupt file is logged and read as
    // empty; it stays on disk until the next Save replaces it.
    explicit Preferences(const std::filesystem::path& dataDir);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, const std::string& defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every key at once (temporary file and rename). While saves are
    // held it only notes that a write is due and answers true.
    [[nodiscard]] bool Save();

    // Held saves let the runner write once per scene switch and at quit
    // instead of on every Save; releasing the hold does not write.
    void HoldSaves(bool hold) { holdSaves_ = hold; }
    bool SavesHeld() const { return holdSaves_; }
    // Whether a Save has not reached the file yet (held, or its write failed).
    bool SaveDue() const { return saveDue_; }
    // Writes now if a held Save is due; true when there was nothing to write.
    [[nodiscard]] bool WriteDueSave();

    const std::optional<std::filesystem::path>& FilePath() const { return file_; }

private:
    void Load();

    [[nodiscard]] bool Write();

    std::optional<std::filesystem::path> file_;
    bool holdSaves_ = false;
    bool saveDue_ = false;
    nlohmann::json values_ = nlohmann::json::object();
};

// Static facade over the current store (installed by the runtime).
class StoredPreferences {
public:
    // nullptr restores a memory-only store.
    static void SetCurrent(Preferences* preferences);
    static Preferences& Current();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, const std::string& defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    [[nodiscard]] static bool Save();
};

}  // namespace tarnvale::engine
