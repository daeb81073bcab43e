#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "profile/IStorageData.h"
#include "records/codec/ValueRecords.h"

namespace tarnvale {

// The record-backed form of the profile: one ProtoValuesRoot in
// "<name>.data" in the data folder. Keys are enciphered with a key bound to
// the device, numbers masked with random offsets, texts enciphered. Nothing
// in the game opens one but TXTStorageData::GetProtoCopy.
class ProtoStorageData final : public IStorageData {
public:
    ProtoStorageData();
    explicit ProtoStorageData(std::string_view fileName);
    // With a source, a store without a file shares the source's table.
    ProtoStorageData(std::string_view fileName, ProtoStorageData* storageSource);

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

    bool RootChanged() const { return rootChanged_; }
    const std::string& CurrentFileName() const { return currentFileName_; }

protected:
    bool SetEncodedObject(std::string_view key, std::string_view typeName, StorageBytes bytes) override;
    std::optional<StorageBytes> GetEncodedObject(std::string_view key, std::string_view typeName) override;

private:
    void Open(std::string_view fileName, ProtoStorageData* storageSource);
    static std::optional<std::filesystem::path> CurrentFullFileName(std::string_view fileName);
    [[nodiscard]] bool SaveRoot(const std::string& fileName);

    template <class R>
    void SetRecord(std::string_view key, const R& record);
    template <class R>
    std::optional<R> GetRecord(std::string_view key, const char* operation);
    template <class R, class T>
    T GetValue(std::string_view key, T missing, const char* operation);
    template <class R, class T>
    T GetOrStoreValue(std::string_view key, T defaultValue, const char* operation);

    ProtoValuesRoot root_;
    bool rootChanged_ = false;
    std::string currentFileName_;
    bool writeRefused_ = false;
};

}  // namespace tarnvale
