#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "profile/IStorageData.h"

namespace tarnvale {

class ProtoStorageData;

// The profile in use: an in-memory table saved as one enciphered line in
// "<name>.qvtxt" in the data folder.
class TXTStorageData final : public IStorageData {
public:
    static constexpr std::size_t CAPACITY_FOR_BUILDER = 1000000;
    static constexpr char PARAMETERS_SEPERATOR = ';';
    static constexpr char KEY_VALUE_SEPERATOR = ':';

    TXTStorageData();
    explicit TXTStorageData(std::string_view fileName);
    TXTStorageData(std::string_view fileName, const TXTStorageData* preferenceSource);

    // True when "<name>.qvtxt" exists, after turning a plain "<name>.txt"
    // into it.
    static bool HasFile(std::string_view fileName);

    bool IsCurrentFileNameEqual(std::string_view fileName) const override;
    void DestroyFile() override;
    void Flush() override;
    void FlushAndCloneTo(std::string_view destinationFileName) override;
    bool HasKey(std::string_view key) const override;

    void SetBytes(std::string_view key, std::span<const std::uint8_t> value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetLong(std::string_view key, std::int64_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetDouble(std::string_view key, double value) override;
    void SetBool(std::string_view key, bool value) override;
    void SetVector2(std::string_view key, engine::Vector2 value) override;
    void SetVector3(std::string_view key, engine::Vector3 value) override;
    void SetVector4(std::string_view key, engine::Vector4 value) override;
    void SetQuaternion(std::string_view key, engine::Quaternion value) override;
    void SetColor(std::string_view key, engine::Color value) override;

    std::optional<StorageBytes> GetBytes(std::string_view key) override;
    StorageBytes GetBytes(std::string_view key, std::span<const std::uint8_t> defaultValue) override;
    std::optional<std::string> GetString(std::string_view key) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    std::int32_t GetInt(std::string_view key) override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override;
    std::int64_t GetLong(std::string_view key) override;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) override;
    float GetFloat(std::string_view key) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    double GetDouble(std::string_view key) override;
    double GetDouble(std::string_view key, double defaultValue) override;
    bool GetBool(std::string_view key) override;
    bool GetBool(std::string_view key, bool defaultValue) override;
    engine::Vector2 GetVector2(std::string_view key) override;
    engine::Vector2 GetVector2(std::string_view key, engine::Vector2 defaultValue) override;
    engine::Vector3 GetVector3(std::string_view key) override;
    engine::Vector3 GetVector3(std::string_view key, engine::Vector3 defaultValue) override;
    engine::Vector4 GetVector4(std::string_view key) override;
    engine::Vector4 GetVector4(std::string_view key, engine::Vector4 defaultValue) override;
    engine::Quaternion GetQuaternion(std::string_view key) override;
    engine::Quaternion GetQuaternion(std::string_view key, engine::Quaternion defaultValue) override;
    engine::Color GetColor(std::string_view key) override;
    engine::Color GetColor(std::string_view key, engine::Color defaultValue) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    // A record-backed store under the same name holding every entry of the
    // twelve value kinds; absent when the store has no name.
    std::unique_ptr<ProtoStorageData> GetProtoCopy() const;

    bool HashTableChanged() const { return hashTableChanged_; }
    const std::string& CurrentFileName() const { return currentFileName_; }

    // Each value kind, so that a value keeps its kind in the table.
    struct Vector2Value {
        engine::Vector2 value;
    };
    struct Vector3Value {
        engine::Vector3 value;
    };
    struct Vector4Value {
        engine::Vector4 value;
    };
    struct QuaternionValue {
        engine::Quaternion value;
    };
    struct ColorValue {
        engine::Color value;
    };
    // A record set through SetObject, or an entry read from the file that
    // does not restore (an unknown type name, a number that does not
    // parse): kept as written so that a save never drops it.
    struct TextValue {
        std::string typeName;
        std::string text;
    };
    using Value = std::variant<StorageBytes, std::string, std::int32_t, std::int64_t, float, double, bool, Vector2Value,
                               Vector3Value, Vector4Value, QuaternionValue, ColorValue, TextValue>;

protected:
    bool SetEncodedObject(std::string_view key, std::string_view typeName, StorageBytes bytes) override;
    std::optional<StorageBytes> GetEncodedObject(std::string_view key, std::string_view typeName) override;

private:
    using Table = std::map<std::string, Value, std::less<>>;

    void Open(std::string_view fileName, const TXTStorageData* preferenceSource);
    void Put(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key, const char* operation) const;
    template <class T>
    T GetOrStore(std::string_view key, T defaultValue, const char* operation);

    [[nodiscard]] bool WriteTable(const std::string& fileName);
    [[nodiscard]] bool SerializeToString(std::string& out) const;
    // False when the line does not decode at all (the caller sets the file aside).
    bool DeserializeFromString(std::string_view line, Table& table) const;
    static void EscapeNonSeperators(std::string_view text, std::string& out);
    static std::string DeEscapeNonSeperators(std::string_view text);
    static std::optional<Value> GetTypeValue(std::string_view typeName, const std::string& value);
    static void AppendTextForm(const Value& value, std::string& out);
    static std::string_view TypeNameOf(const Value& value);

    static std::optional<std::filesystem::path> CurrentFullFileName(std::string_view fileName);

    Table playerPrefsHashtable_;
    bool hashTableChanged_ = false;
    std::string currentFileName_;
    // Set when an unreadable file could not be moved aside: it is then never
    // written over.
    bool writeRefused_ = false;
};

}  // namespace tarnvale
