#include "profile/PreloadCSVConfigsManager.h"

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/tools/CsvFileReader.h"
#include "foundation/tools/TextFormat.h"
#include "platform/crypto/Crypto.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "profile/LoadFromWWWManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PreloadCSVConfigsManager::Settings, fileNames)
TARNVALE_REGISTER_COMPONENT(PreloadCSVConfigsManager);

namespace {

constexpr const char* kClassName = "PreloadCSVConfigsManager";
constexpr const char* kSaveClassName = "PreferencesLoader";

std::string_view LastPart(std::string_view fileName) {
    const auto slash = fileName.rfind('/');
    return slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
}

// The table's name in the data folder, when it is one we may build a file
// name from: letters, digits, "_", ".", "-" and blanks, no "..".
bool IsDataFileName(std::string_view last) {
    if (last.empty() || last.size() > 120 || last.find("..") != std::string_view::npos) return false;
    for (const char c : last) {
        const auto u = static_cast<unsigned char>(c);
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' ||
                        u == '.' || u == '-' || u == ' ';
        if (!ok) return false;
    }
    return true;
}

std::filesystem::path DataFile(std::string_view last, const char* extension) {
    return engine::Application::PersistentDataPath() / (std::string(last) + extension);
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> prefix) {
    if (bytes.size() < prefix.size()) return false;
    std::size_t i = 0;
    for (const auto b : prefix) {
        if (bytes[i++] != b) return false;
    }
    return true;
}

// The bundled table, or nothing.
std::vector<std::uint8_t> BundledTable(std::string_view fileName) {
    auto bytes = engine::Resources::LoadBytes(fileName);
    if (!bytes) return {};
    return std::move(*bytes);
}

}  // namespace

bool PreloadCSVConfigsManager::IsTable(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return false;
    const bool wideBom = StartsWith(bytes, {0xFF, 0xFE}) || StartsWith(bytes, {0xFE, 0xFF}) ||
                         StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF});
    if (!wideBom) {
        // The decoder would quietly replace broken bytes; a table is clean text.
        auto text = bytes;
        if (StartsWith(text, {0xEF, 0xBB, 0xBF})) text = text.subspan(3);
        const std::string_view view(reinterpret_cast<const char*>(text.data()), text.size());
        if (!platform::Crypto::Utf8ToUtf16Le(view)) return false;
    }
    if (TextFormat::DecodeText(bytes).find('\0') != std::string::npos) return false;
    CsvFileReader reader(bytes);
    CsvRow header;
    if (!reader.ReadRow(header)) return false;
    for (const auto& field : header) {
        if (!field.empty()) return true;
    }
    return false;
}

std::vector<std::uint8_t> PreloadCSVConfigsManager::LoadCsvFile(std::string_view fileName) {
    const std::string_view last = LastPart(fileName);
    if (!IsDataFileName(last)) {
        Console::Warning(kClassName, "LoadCsvFile( " + std::string(fileName) + " )",
                         "the name is not usable in the data folder; reading the bundled table");
        return BundledTable(fileName);
    }

    // A plain table placed in the data folder is taken into the cache once.
    const auto plain = DataFile(last, kPlainExtension);
    if (engine::Files::Exists(plain)) {
        if (auto bytes = engine::Files::ReadAllBytes(plain)) {
            // The plain file goes only once its content is safe in the cache
            // (an empty one holds nothing to lose).
            if (bytes->empty() || SaveCsvFile(fileName, *bytes)) {
                engine::Files::Delete(plain);
            } else {
                Console::Warning(kClassName, "LoadCsvFile( " + std::string(fileName) + " )",
                                 "could not cache the placed table; it stays in the data folder");
            }
            return std::move(*bytes);
        }
        Console::Warning(kClassName, "LoadCsvFile( " + std::string(fileName) + " )", "cannot read", plain.string());
    }

    const auto cache = DataFile(last, kCacheExtension);
    if (engine::Files::Exists(cache)) {
        const auto cipher = engine::Files::ReadAllBytes(cache);
        std::optional<std::vector<std::uint8_t>> bytes;
        if (cipher) bytes = Cryptography::DecryptToBytes(*cipher);
        // A cache that is cut short or enciphered under another key must not
        // reach the readers; the bundled table serves until the next download.
        if (bytes && IsTable(*bytes)) return std::move(*bytes);
        Console::Warning(kClassName, "LoadCsvFile( " + std::string(fileName) + " )", "the cache",
                         cache.filename().string(), "does not decipher to a table; reading the bundled table");
    }

    return BundledTable(fileName);
}

bool PreloadCSVConfigsManager::SaveCsvFile(std::string_view fileName, std::span<const std::uint8_t> data) {
    const std::string operation = "SaveCsvFile( " + std::string(fileName) + ", data )";
    if (data.empty()) {
        Console::DebugWarning(kSaveClassName, operation, "Data is empty");
        return false;
    }
    const std::string_view last = LastPart(fileName);
    if (!IsDataFileName(last)) {
        Console::Warning(kSaveClassName, operation, "the name is not usable in the data folder");
        return false;
    }
    const auto cipher = Cryptography::EncryptToBytes(data);
    if (!cipher) {
        Console::Warning(kSaveClassName, operation, "the table could not be enciphered");
        return false;
    }
    // Atomic: a reader, or a crash, sees the old cache or the new one, never half of one.
    if (!engine::Files::WriteAtomic(DataFile(last, kCacheExtension), std::span<const std::uint8_t>(*cipher))) {
        Console::Warning(kSaveClassName, operation, "the cache could not be written");
        return false;
    }
    Console::DebugLog(kSaveClassName, operation, "Save done");
    return true;
}

void PreloadCSVConfigsManager::OnStart() {
    // Nothing waits for these: each answer only replaces the cache, for the next read.
    for (const auto& fileName : fileNames_) {
        LoadFromWWWManager::LoadDataRequest(
            fileName, [fileName](const std::vector<std::uint8_t>& bytes) { OnTableDownloaded(fileName, bytes); });
    }
}

void PreloadCSVConfigsManager::OnTableDownloaded(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
    const std::string operation = "refresh( " + fileName + " )";
    if (bytes.empty()) {
        Console::Warning(kClassName, operation, "the download is empty; the cached table stays");
        return;
    }
    if (!IsTable(bytes)) {
        Console::Warning(kClassName, operation, "the download is not a table with a header row; the cached table stays");
        return;
    }
    SaveCsvFile(fileName, bytes);
}

}  // namespace tarnvale
