#include "profile/PreloadCSVConfigsManager.h"

#include <algorithm>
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
    return engine::Application::DataFolder() / (std::string(last) + extension);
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

// The bytes as UTF-8 text when they are clean text: no broken bytes (the
// decoder would quietly replace them) and no NUL.
std::optional<std::string> CleanText(std::span<const std::uint8_t> bytes) {
    const bool wideBom = StartsWith(bytes, {0xFF, 0xFE}) || StartsWith(bytes, {0xFE, 0xFF}) ||
                         StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF});
    if (!wideBom) {
        auto text = bytes;
        if (StartsWith(text, {0xEF, 0xBB, 0xBF})) text = text.subspan(3);
        const std::string_view view(reinterpret_cast<const char*>(text.data()), text.size());
        if (!platform::Crypto::Utf8ToUtf16Le(view)) return std::nullopt;
    }
    std::string text = TextFormat::DecodeText(bytes);
    if (text.find('\0') != std::string::npos) return std::nullopt;
    return text;
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The header row of clean text, when it has a field that is not empty.
std::optional<CsvRow> HeaderRow(CsvFileReader& reader) {
    CsvRow header;
    if (!reader.ReadRow(header)) return std::nullopt;
    for (const auto& field : header) {
        if (!field.empty()) return header;
    }
    return std::nullopt;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view lowerNeedle) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::search(text.begin(), text.end(), lowerNeedle.begin(), lowerNeedle.end(),
                       [&](char a, char b) { return lower(a) == b; }) != text.end();
}

// A sign-in or error page served with status 200 is markup, never a table:
// its first visible character opens a tag, or it holds a document tag. No
// table cell of ours starts with "<" or holds these tags.
std::optional<std::string> MarkupSign(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size()) {
        if (text.substr(first).starts_with("\xEF\xBB\xBF")) {
            first += 3;
        } else if (text[first] == ' ' || text[first] == '\t' || text[first] == '\r' || text[first] == '\n') {
            ++first;
        } else {
            break;
        }
    }
    if (first < text.size() && text[first] == '<') return std::string("it starts with '<'");
    for (const std::string_view tag : {"<!doctype", "<html", "<head>", "<body", "<script", "<?xml"}) {
        if (ContainsIgnoringCase(text, tag)) return "it holds \"" + std::string(tag) + "\"";
    }
    return std::nullopt;
}

}  // namespace

bool PreloadCSVConfigsManager::IsTable(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return false;
    const auto text = CleanText(bytes);
    if (!text) return false;
    CsvFileReader reader(AsBytes(*text));
    return HeaderRow(reader).has_value();
}

std::optional<std::string> PreloadCSVConfigsManager::TableFault(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return std::string("it is empty");
    const auto text = CleanText(bytes);
    if (!text) return std::string("it is not clean text");
    if (auto markup = MarkupSign(*text)) return "it is markup: " + *markup;
    CsvFileReader reader(AsBytes(*text));
    const auto header = HeaderRow(reader);
    if (!header) return std::string("it has no header row");
    // The reader's own field rules hold (a trailing comma adds no field).
    CsvRow row;
    std::size_t number = 1;
    while (reader.ReadRow(row)) {
        ++number;
        if (row.size() != header->size()) {
            return "row " + std::to_string(number) + " has " + std::to_string(row.size()) + " fields, the header " +
                   std::to_string(header->size());
        }
    }
    // An empty line ends the table for every reader: rows after it would be
    // lost without a word, so only more empty lines may follow.
    while (const auto line = reader.ReadLine()) {
        if (!line->empty()) return "line " + std::to_string(number + 1) + " is empty inside the table";
    }
    return std::nullopt;
}

std::optional<std::string> PreloadCSVConfigsManager::DownloadFault(std::span<const std::uint8_t> bytes,
                                                                   bool lengthAnnounced) {
    if (auto fault = TableFault(bytes)) return fault;
    if (lengthAnnounced) return std::nullopt;  // a sized body cut short fails in the HTTP layer
    // Clean text by now (TableFault checked): a wide encoding's line break reads as one here too.
    const auto text = CleanText(bytes);
    if (!text || !text->ends_with('\n')) return std::string("it does not end with a line break: cut short");
    return std::nullopt;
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
                // A plain file that will not go is logged; its content is cached already.
                (void)engine::Files::Delete(plain);
            } else {
                Console::Warning(kClassName, "LoadCsvFile( " + std::string(fileName) + " )",
                                 "could not cache the placed table; it stays in the data folder");
            }
            return std::move(*bytes);
        }
        Console::Warning(kClassName, "LoadCsvFile( " + std::string(fileName) + " )", "cannot read", plain.string());
    }

    const auto cache = DataFile(last, kCacheExtension);
    // A cache write cut short by a kill leaves its temporary file: it goes now.
    engine::Files::RemoveStaleTemporaries(cache);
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
        LoadFromWWWManager::LoadDataRequest(fileName,
                                            [fileName](const std::vector<std::uint8_t>& bytes, bool lengthAnnounced) {
                                                OnTableDownloaded(fileName, bytes, lengthAnnounced);
                                            });
    }
}

void PreloadCSVConfigsManager::OnTableDownloaded(const std::string& fileName, const std::vector<std::uint8_t>& bytes,
                                                 bool lengthAnnounced) {
    const std::string operation = "refresh( " + fileName + " )";
    if (bytes.empty()) {
        Console::Warning(kClassName, operation, "the download is empty; the cached table stays");
        return;
    }
    if (const auto fault = DownloadFault(bytes, lengthAnnounced)) {
        Console::Warning(kClassName, operation, "the download is not a table (" + *fault + "); the cached table stays");
        return;
    }
    // SaveCsvFile logs why it could not cache; the cached table stays then.
    (void)SaveCsvFile(fileName, bytes);
}

}  // namespace tarnvale
