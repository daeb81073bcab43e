#include "profile/ProtoStorageData.h"

#include "foundation/tools/Console.h"
#include "platform/engine/Files.h"
#include "profile/StorageFiles.h"
#include "records/codec/ProtoLoader.h"

namespace tarnvale {

namespace {

constexpr const char* kClass = "ProtoStorageData";
constexpr const char* kDefaultFileName = "Storage";
constexpr const char* kExtension = ".data";

}  // namespace

ProtoStorageData::ProtoStorageData() { Open(kDefaultFileName, nullptr); }

ProtoStorageData::ProtoStorageData(std::string_view fileName) { Open(fileName, nullptr); }

ProtoStorageData::ProtoStorageData(std::string_view fileName, ProtoStorageData* storageSource) {
    Open(fileName, storageSource);
}

void ProtoStorageData::Open(std::string_view fileName, ProtoStorageData* storageSource) {
    currentFileName_ = std::string(fileName);
    const auto file = CurrentFullFileName(fileName);
    // A save cut short by a kill leaves its temporary file: it goes now.
    if (file) {
        engine::Files::RemoveStaleTemporaries(*file);
    }
    if (file && HasFile(fileName)) {
        const auto& path = *file;
        const auto bytes = engine::Files::ReadAllBytes(path);
        if (bytes) {
            auto root = ProtoLoader::Deserialize<ProtoValuesRoot>(*bytes);
            if (root) {
                root_ = std::move(*root);
                if (!root_.storage) {
                    root_.storage = MakeProto<ProtoStorageMap>();
                }
                rootChanged_ = false;
                return;
            }
            Console::Error(kClass, "Open()", "storage file does not decode:", path.string(), root.Error().message);
        } else {
            Console::Error(kClass, "Open()", "storage file cannot be read:", path.string());
        }
        writeRefused_ = !StorageFiles::SetAside(kClass, path);
    }
    root_ = storageSource != nullptr ? ProtoValuesRoot::SharingWith(storageSource->root_) : ProtoValuesRoot{};
    rootChanged_ = true;
}

std::optional<std::filesystem::path> ProtoStorageData::CurrentFullFileName(std::string_view fileName) {
    return StorageFiles::PathInDataFolder(kClass, fileName, kExtension);
}

bool ProtoStorageData::HasFile(std::string_view fileName) {
    const auto path = CurrentFullFileName(fileName);
    return path && engine::Files::Exists(*path);
}

bool ProtoStorageData::IsCurrentFileNameEqual(std::string_view fileName) const { return currentFileName_ == fileName; }

void ProtoStorageData::DestroyFile() {
    if (const auto path = CurrentFullFileName(currentFileName_)) {
        // Delete logs a file that will not go; there is nothing more to undo.
        (void)engine::Files::Delete(*path);
    }
}

bool ProtoStorageData::SaveRoot(const std::string& fileName) {
    const auto path = CurrentFullFileName(fileName);
    if (!path) {
        return false;
    }
    if (writeRefused_ && fileName == currentFileName_) {
        Console::Error(kClass, "Flush()", "not writing over the unreadable file", path->string());
        return false;
    }
    const auto bytes = ProtoLoader::Serialize(root_);
    if (!bytes) {
        Console::Error(kClass, "Flush()", "could not encode the storage:", bytes.Error().message);
        return false;
    }
    if (!engine::Files::WriteAtomic(*path, std::span<const std::uint8_t>(*bytes))) {
        Console::Error(kClass, "Flush()", "could not write", path->string());
        return false;
    }
    return true;
}

// A failed write leaves the root marked changed, so the next Flush tries again.
void ProtoStorageData::Flush() {
    if (rootChanged_ && SaveRoot(currentFileName_)) {
        rootChanged_ = false;
    }
}

void ProtoStorageData::FlushAndCloneTo(std::string_view destinationFileName) {
    if (!CurrentFullFileName(destinationFileName)) {
        return;
    }
    // A failed flush of the old file is logged; the clone below still carries the root.
    (void)SaveRoot(currentFileName_);
    currentFileName_ = std::string(destinationFileName);
    writeRefused_ = false;
    // The clone replaces an older file of the new name in one rename.
    if (SaveRoot(currentFileName_)) {
        rootChanged_ = false;
    }
}

bool ProtoStorageData::HasKey(std::string_view key) const { return root_.HasKey(key); }

void ProtoStorageData::SetBytes(std::string_view key, std::span<const std::uint8_t> value) {
    auto status = root_.SetItem(key, StorageBytes(value.begin(), value.end()));
    if (!status) {
        Console::Error(kClass, "SetBytes()", "key not stored:", status.Error().message);
        return;
    }
    rootChanged_ = true;
}

template <class R>
void ProtoStorageData::SetRecord(std::string_view key, const R& record) {
    auto bytes = ProtoLoader::Serialize(record);
    if (!bytes) {
        Console::Error(kClass, "Set()", "value not stored:", bytes.Error().message);
        return;
    }
    SetBytes(key, *bytes);
}

bool ProtoStorageData::SetEncodedObject(std::string_view key, std::string_view, StorageBytes bytes) {
    SetBytes(key, bytes);
    return true;
}

std::optional<StorageBytes> ProtoStorageData::GetEncodedObject(std::string_view key, std::string_view) {
    return GetBytes(key);
}

// A value record whose fields were all zero or false is stored as no bytes
// at all: a present key then decodes from nothing, which gives the right value.
template <class R>
std::optional<R> ProtoStorageData::GetRecord(std::string_view key, const char* operation) {
    if (!root_.HasKey(key)) {
        return std::nullopt;
    }
    const auto bytes = root_.Item(key).value_or(StorageBytes{});
    auto record = ProtoLoader::Deserialize<R>(bytes);
    if (!record) {
        Console::Error(kClass, operation, "value does not decode:", record.Error().message);
        return std::nullopt;
    }
    return std::move(*record);
}

void ProtoStorageData::SetString(std::string_view key, std::string_view value) {
    ProtoStringValue record(value);
    if (!record.value) {
        Console::Error(kClass, "SetString()", "text could not be enciphered; not stored");
        return;
    }
    SetRecord(key, record);
}
void ProtoStorageData::SetInt(std::string_view key, std::int32_t value) { SetRecord(key, ProtoIntValue(value)); }
void ProtoStorageData::SetLong(std::string_view key, std::int64_t value) { SetRecord(key, ProtoLongValue(value)); }
void ProtoStorageData::SetFloat(std::string_view key, float value) { SetRecord(key, ProtoFloatValue(value)); }
void ProtoStorageData::SetDouble(std::string_view key, double value) { SetRecord(key, ProtoDoubleValue(value)); }
void ProtoStorageData::SetBool(std::string_view key, bool value) { SetRecord(key, ProtoBoolValue(value)); }
void ProtoStorageData::SetVector2(std::string_view key, engine::Vector2 value) {
    SetRecord(key, ProtoVector2Value(value));
}
void ProtoStorageData::SetVector3(std::string_view key, engine::Vector3 value) {
    SetRecord(key, ProtoVector3Value(value));
}
void ProtoStorageData::SetVector4(std::string_view key, engine::Vector4 value) {
    SetRecord(key, ProtoVector4Value(value));
}
void ProtoStorageData::SetQuaternion(std::string_view key, engine::Quaternion value) {
    SetRecord(key, ProtoQuaternionValue(value));
}
void ProtoStorageData::SetColor(std::string_view key, engine::Color value) { SetRecord(key, ProtoColorValue(value)); }

std::optional<StorageBytes> ProtoStorageData::GetBytes(std::string_view key) {
    if (!root_.HasKey(key)) {
        return std::nullopt;
    }
    return root_.Item(key).value_or(StorageBytes{});
}
StorageBytes ProtoStorageData::GetBytes(std::string_view key, std::span<const std::uint8_t> defaultValue) {
    if (auto bytes = GetBytes(key)) {
        return std::move(*bytes);
    }
    SetBytes(key, defaultValue);
    return StorageBytes(defaultValue.begin(), defaultValue.end());
}

std::optional<std::string> ProtoStorageData::GetString(std::string_view key) {
    const auto record = GetRecord<ProtoStringValue>(key, "GetString()");
    if (!record) {
        return std::string();
    }
    auto text = record->Value();
    if (!text) {
        Console::Error(kClass, "GetString()", "text does not decipher:", text.Error().message);
        return std::string();
    }
    return std::move(*text);
}
std::string ProtoStorageData::GetString(std::string_view key, std::string_view defaultValue) {
    if (!root_.HasKey(key)) {
        SetString(key, defaultValue);
        return std::string(defaultValue);
    }
    return *GetString(key);
}

namespace {

template <class R>
auto ValueOf(const R& record) {
    if constexpr (requires { record.Value(); }) {
        return record.Value();
    } else {
        // The geometry records hold their components in a nested record.
        return record.value ? record.value->ToEngine() : R().value->ToEngine();
    }
}

}  // namespace

template <class R, class T>
T ProtoStorageData::GetValue(std::string_view key, T missing, const char* operation) {
    const auto record = GetRecord<R>(key, operation);
    return record ? ValueOf(*record) : missing;
}

template <class R, class T>
T ProtoStorageData::GetOrStoreValue(std::string_view key, T defaultValue, const char* operation) {
    if (!root_.HasKey(key)) {
        SetRecord(key, R(defaultValue));
        return defaultValue;
    }
    return GetValue<R>(key, defaultValue, operation);
}

std::int32_t ProtoStorageData::GetInt(std::string_view key) { return GetValue<ProtoIntValue>(key, 0, "GetInt()"); }
std::int32_t ProtoStorageData::GetInt(std::string_view key, std::int32_t defaultValue) {
    return GetOrStoreValue<ProtoIntValue>(key, defaultValue, "GetInt()");
}
std::int64_t ProtoStorageData::GetLong(std::string_view key) {
    return GetValue<ProtoLongValue>(key, std::int64_t{0}, "GetLong()");
}
std::int64_t ProtoStorageData::GetLong(std::string_view key, std::int64_t defaultValue) {
    return GetOrStoreValue<ProtoLongValue>(key, defaultValue, "GetLong()");
}
float ProtoStorageData::GetFloat(std::string_view key) { return GetValue<ProtoFloatValue>(key, 0.0f, "GetFloat()"); }
float ProtoStorageData::GetFloat(std::string_view key, float defaultValue) {
    return GetOrStoreValue<ProtoFloatValue>(key, defaultValue, "GetFloat()");
}
double ProtoStorageData::GetDouble(std::string_view key) { return GetValue<ProtoDoubleValue>(key, 0.0, "GetDouble()"); }
double ProtoStorageData::GetDouble(std::string_view key, double defaultValue) {
    return GetOrStoreValue<ProtoDoubleValue>(key, defaultValue, "GetDouble()");
}
bool ProtoStorageData::GetBool(std::string_view key) { return GetValue<ProtoBoolValue>(key, false, "GetBool()"); }
bool ProtoStorageData::GetBool(std::string_view key, bool defaultValue) {
    return GetOrStoreValue<ProtoBoolValue>(key, defaultValue, "GetBool()");
}
engine::Vector2 ProtoStorageData::GetVector2(std::string_view key) {
    return GetValue<ProtoVector2Value>(key, engine::Vector2(0.0f), "GetVector2()");
}
engine::Vector2 ProtoStorageData::GetVector2(std::string_view key, engine::Vector2 defaultValue) {
    return GetOrStoreValue<ProtoVector2Value>(key, defaultValue, "GetVector2()");
}
engine::Vector3 ProtoStorageData::GetVector3(std::string_view key) {
    return GetValue<ProtoVector3Value>(key, engine::Vector3(0.0f), "GetVector3()");
}
engine::Vector3 ProtoStorageData::GetVector3(std::string_view key, engine::Vector3 defaultValue) {
    return GetOrStoreValue<ProtoVector3Value>(key, defaultValue, "GetVector3()");
}
engine::Vector4 ProtoStorageData::GetVector4(std::string_view key) {
    return GetValue<ProtoVector4Value>(key, engine::Vector4(0.0f), "GetVector4()");
}
engine::Vector4 ProtoStorageData::GetVector4(std::string_view key, engine::Vector4 defaultValue) {
    return GetOrStoreValue<ProtoVector4Value>(key, defaultValue, "GetVector4()");
}
engine::Quaternion ProtoStorageData::GetQuaternion(std::string_view key) {
    return GetValue<ProtoQuaternionValue>(key, ProtoQuaternion().ToEngine(), "GetQuaternion()");
}
engine::Quaternion ProtoStorageData::GetQuaternion(std::string_view key, engine::Quaternion defaultValue) {
    return GetOrStoreValue<ProtoQuaternionValue>(key, defaultValue, "GetQuaternion()");
}
engine::Color ProtoStorageData::GetColor(std::string_view key) {
    return GetValue<ProtoColorValue>(key, ProtoColor().ToEngine(), "GetColor()");
}
engine::Color ProtoStorageData::GetColor(std::string_view key, engine::Color defaultValue) {
    return GetOrStoreValue<ProtoColorValue>(key, defaultValue, "GetColor()");
}

void ProtoStorageData::DeleteKey(std::string_view key) {
    if (root_.TryRemoveKey(key)) {
        rootChanged_ = true;
    }
}

void ProtoStorageData::DeleteAll() {
    if (root_.TryRemoveAllKey()) {
        rootChanged_ = true;
    }
}

}  // namespace tarnvale
