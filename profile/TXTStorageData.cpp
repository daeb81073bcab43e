/*
 * Keeps a profile as a sorted table of typed values in memory and saves it as one enciphered line
 * of text. Opening a profile decodes its file, or starts from another store's table when no file
 * decodes. Setters, and getters given a default for a missing key, change the table and mark it
 * changed; Flush and FlushAndCloneTo carry it to disk. Saving writes entries as escaped "key :
 * value : type" and enciphers the whole, and loading undoes those steps in reverse. An entry whose
 * value does not restore is carried along as text, so the next save writes it back.
 */
#include "profile/TXTStorageData.h"

#include <charconv>
#include <system_error>

#include "foundation/tools/Console.h"
#include "foundation/tools/Extension.h"
#include "foundation/tools/TextFormat.h"
#include "platform/crypto/Crypto.h"
#include "platform/engine/Files.h"
#include "profile/ProtoStorageData.h"
#include "profile/StorageFiles.h"
#include "profile/TextCryptography.h"

namespace tarnvale {

namespace {

using platform::Crypto;

constexpr const char* kClass = "TXTStorageData";
constexpr const char* kDefaultFileName = "Preferences";
constexpr const char* kExtension = ".qvtxt";
// A file with this extension is taken in by HasFile: its first line is enciphered into the file
// with the extension above, and the plain one is then deleted.
constexpr const char* kPlainExtension = ".txt";
// The spaces belong to the separators. Escaping puts a backslash between the space and the sign,
// so " ; " inside a text is written as " \; " and no longer matches.
constexpr std::string_view kEntrySeparator = " ; ";
constexpr std::string_view kPartSeparator = " : ";

// Type names written to the file. The first five are the ones every reader
// of the format restores; the others are our own additions, which an older
// reader skips while still reading the rest of the file.
constexpr std::string_view kStringType = TextFormat::TypeName<std::string>();
constexpr std::string_view kIntType = TextFormat::TypeName<std::int32_t>();
constexpr std::string_view kLongType = TextFormat::TypeName<std::int64_t>();
constexpr std::string_view kBoolType = TextFormat::TypeName<bool>();
constexpr std::string_view kFloatType = TextFormat::TypeName<float>();
constexpr std::string_view kDoubleType = TextFormat::TypeName<double>();
constexpr std::string_view kBytesType = TextFormat::TypeName<StorageBytes>();
// These names are part of the file format. After a change to one, entries saved under the old name
// no longer restore to their kind and are kept as plain text instead.
constexpr std::string_view kVector2Type = "tarnvale.Vector2";
constexpr std::string_view kVector3Type = "tarnvale.Vector3";
constexpr std::string_view kVector4Type = "tarnvale.Vector4";
constexpr std::string_view kQuaternionType = "tarnvale.Quaternion";
constexpr std::string_view kColorType = "tarnvale.Color";
// Stands before the bracketed numbers of a colour, as in "RGBA(1, 0.5, 0, 1)".
constexpr std::string_view kColorPrefix = "RGBA";

// Joins several lambdas into one visitor, so std::visit picks the branch by the type held. There
// is no catch-all branch: a new kind in Value that no lambda accepts stops the build at each
// visit.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Lets Overloaded{...} work out its lambda types; compilers without deduction for aggregates need
// this guide.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Splits "key : value : type" in place; the count is of every piece, so a
// malformed entry can say how many it had.
std::size_t SplitEntry(std::string_view entry, std::string_view separator, std::string_view (&parts)[3]) {
    // Counting goes on after the third piece, though only three are stored: "a : b : c : d" gives
    // 4 with a, b and c in parts. An empty entry gives 1, so the count is at least 1.
    std::size_t count = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = entry.find(separator, start);
        if (count < 3) {
            parts[count] = entry.substr(start, at == std::string_view::npos ? at : at - start);
        }
        ++count;
        if (at == std::string_view::npos) {
            return count;
        }
        start = at + separator.size();
    }
}

// The shortest text that reads back as exactly the same number. Only our
// added kinds use it; the five basic kinds keep their own text forms.
template <class T>
void AppendExact(T value, std::string& out) {
    // The shortest form of a float or double takes far less than 64 characters, so the error code
    // of to_chars is not looked at.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Writes 1 and 2.5 as "(1, 2.5)". ParseFloats splits on the same ", ", so the two must change
// together.
void AppendFloats(std::span<const float> values, std::string& out) {
    out += '(';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            out += ", ";
        }
        AppendExact(values[i], out);
    }
    out += ')';
}

// "(x, y, ...)" with exactly `count` numbers.
bool ParseFloats(std::string_view text, std::size_t count, float* out) {
    // The size is tested first because front() and back() need a text that is not empty.
    if (text.size() < 2 || text.front() != '(' || text.back() != ')') {
        return false;
    }
    const auto parts = Extension::SplitAll(text.substr(1, text.size() - 2), ", ");
    if (parts.size() != count) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const auto value = TextFormat::ParseFloat(parts[i]);
        if (!value) {
            return false;
        }
        // Numbers are stored as they parse, so a false result can leave out partly filled; callers
        // read it only after true.
        out[i] = *value;
    }
    return true;
}

}  // namespace

TXTStorageData::TXTStorageData() { Open(kDefaultFileName, nullptr); }

TXTStorageData::TXTStorageData(std::string_view fileName) { Open(fileName, nullptr); }

TXTStorageData::TXTStorageData(std::string_view fileName, const TXTStorageData* preferenceSource) {
    Open(fileName, preferenceSource);
}

// A file that decodes wins over preferenceSource. Without one the table starts as a copy of the
// source's, or empty, and both stores go their own way from there.
void TXTStorageData::Open(std::string_view fileName, const TXTStorageData* preferenceSource) {
    currentFileName_ = std::string(fileName);
    const auto file = CurrentFullFileName(fileName);
    // A save cut short by a kill leaves its temporary file: it goes now.
    if (file) {
        engine::Files::RemoveStaleTemporaries(*file);
    }
    // HasFile comes before the read because it may first create or replace this very file from a
    // plain one.
    if (file && HasFile(fileName)) {
        const auto& path = *file;
        const auto line = engine::Files::ReadFirstLine(path);
        Table table;
        if (line && DeserializeFromString(*line, table)) {
            playerPrefsHashtable_ = std::move(table);
            hashTableChanged_ = false;
            return;
        }
        Console::Error(kClass, "Open()", "profile file does not decode:", path.string());
        // When the file cannot be moved, the store still works in memory, but WriteTable refuses
        // this name so that the player's data stays on disk.
        writeRefused_ = !StorageFiles::SetAside(kClass, path);
    }
    if (preferenceSource != nullptr) {
        playerPrefsHashtable_ = preferenceSource->playerPrefsHashtable_;
    }
    // Nothing on disk matches the table yet, so the first Flush writes the file even if no value
    // was set.
    hashTableChanged_ = true;
}

std::optional<std::filesystem::path> TXTStorageData::CurrentFullFileName(std::string_view fileName) {
    return StorageFiles::PathInDataFolder(kClass, fileName, kExtension);
}

// Does more than look: a plain file of this name is enciphered over the profile file and deleted,
// so it takes the place of an earlier profile. Callers rely on this step, even where they ignore
// the result.
bool TXTStorageData::HasFile(std::string_view fileName) {
    const auto enciphered = CurrentFullFileName(fileName);
    if (!enciphered) {
        return false;
    }
    auto plain = *enciphered;
    // Only the last extension is replaced, so dots in the profile name survive: "slot.1.qvtxt"
    // becomes "slot.1.txt".
    plain.replace_extension(kPlainExtension);
    if (engine::Files::Exists(plain)) {
        auto line = engine::Files::ReadFirstLine(plain);
        // A text editor may put a UTF-8 byte order mark in front; left there, it would become part
        // of the first key.
        if (line && line->starts_with("\xEF\xBB\xBF")) {
            line->erase(0, 3);
        }
        // A '\r' from a Windows line end would stick to the type name of the last entry, and that
        // entry would then not restore to its kind.
        if (line && !line->empty() && line->back() == '\r') {
            line->pop_back();
        }
        // A line that could not be read gives no cipher, so the plain file stays where it is and
        // the next call tries again.
        const auto cipher = line ? TextCryptography::Encrypt(*line) : std::nullopt;
        // The plain file goes only once its enciphered copy is safely on disk.
        if (cipher && engine::Files::WriteAtomic(*enciphered, *cipher + "\n")) {
            // A plain file that will not go is logged; the enciphered copy is what is read.
            (void)engine::Files::Delete(plain);
        } else {
            Console::Error(kClass, "HasFile()", "could not encipher the plain profile", plain.string());
        }
    }
    // The answer is about the enciphered file alone. If the plain one could not be taken in, an
    // earlier enciphered profile still counts.
    return engine::Files::Exists(*enciphered);
}

bool TXTStorageData::IsCurrentFileNameEqual(std::string_view fileName) const { return currentFileName_ == fileName; }

// Removes only the file. The table and its changed mark stay as they are, so a later Flush writes
// the file again if the table is marked changed.
void TXTStorageData::DestroyFile() {
    if (const auto path = CurrentFullFileName(currentFileName_)) {
        // Delete logs a file that will not go; there is nothing more to undo.
        (void)engine::Files::Delete(*path);
    }
}

// Writes the table whether or not it is marked changed, and leaves the mark to the caller, who
// clears it on true.
bool TXTStorageData::WriteTable(const std::string& fileName) {
    const auto path = CurrentFullFileName(fileName);
    if (!path) {
        return false;
    }
    if (writeRefused_ && fileName == currentFileName_) {
        Console::Error(kClass, "Flush()", "not writing over the unreadable profile", path->string());
        return false;
    }
    std::string line;
    // The whole line is built and enciphered before the file is touched, so a failure here leaves
    // the last saved profile in place.
    if (!SerializeToString(line)) {
        return false;
    }
    line += '\n';
    if (!engine::Files::WriteAtomic(*path, line)) {
        Console::Error(kClass, "Flush()", "could not write", path->string());
        return false;
    }
    return true;
}

// A failed write leaves the table marked changed, so the next Flush tries again.
void TXTStorageData::Flush() {
    // The mark is tested first, so a Flush with nothing new does no enciphering and no disk work.
    if (hashTableChanged_ && WriteTable(currentFileName_)) {
        hashTableChanged_ = false;
    }
}

// Saves the table under the current name, then makes the new name the current one and saves it
// there too. From then on changes go to the new file, and the old one keeps the state of this
// moment.
void TXTStorageData::FlushAndCloneTo(std::string_view destinationFileName) {
    // The name is checked before any state changes, so a refused name leaves the store on its old
    // file.
    if (!engine::Files::IsPlainFileName(destinationFileName)) {
        Console::Error(kClass, "FlushAndCloneTo()", "refused profile name", std::string(destinationFileName),
                       "(not a plain file name)");
        return;
    }
    // A failed flush of the old file is logged; the clone below still carries the table.
    (void)WriteTable(currentFileName_);
    currentFileName_ = std::string(destinationFileName);
    writeRefused_ = false;
    // Migrates a plain file of the new name first, so it cannot come back
    // later over the clone; the clone then replaces the file in one rename.
    HasFile(destinationFileName);
    if (WriteTable(currentFileName_)) {
        hashTableChanged_ = false;
    }
}

// Looks up by string_view without building a std::string, which needs the table's comparator to
// stay transparent. The other lookups here need the same.
bool TXTStorageData::HasKey(std::string_view key) const { return playerPrefsHashtable_.contains(key); }

// All setters, and getters that store a default, end here. The new value may be of another kind
// than the old one, and setting an equal value still marks the table changed.
void TXTStorageData::Put(std::string_view key, Value value) {
    // One search: a new key goes in at the place the search found.
    auto it = playerPrefsHashtable_.lower_bound(key);
    // lower_bound gives the first key that is not less than the one sought. With "a" and "c" in
    // the table, "b" finds "c"; the keys differ, so "b" goes in just before it.
    if (it == playerPrefsHashtable_.end() || it->first != key) {
        playerPrefsHashtable_.emplace_hint(it, std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    hashTableChanged_ = true;
}

// Copies the bytes, so the caller's buffer need not outlive the call.
void TXTStorageData::SetBytes(std::string_view key, std::span<const std::uint8_t> value) {
    Put(key, StorageBytes(value.begin(), value.end()));
}
void TXTStorageData::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }
void TXTStorageData::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }
void TXTStorageData::SetLong(std::string_view key, std::int64_t value) { Put(key, value); }
void TXTStorageData::SetFloat(std::string_view key, float value) { Put(key, value); }
void TXTStorageData::SetDouble(std::string_view key, double value) { Put(key, value); }
void TXTStorageData::SetBool(std::string_view key, bool value) { Put(key, value); }
// The wrapper type picks the kind inside Value, and with it the type name written to the file. It
// also keeps a Vector4, a Quaternion and a Color apart, though each holds four floats.
void TXTStorageData::SetVector2(std::string_view key, engine::Vector2 value) { Put(key, Vector2Value{value}); }
void TXTStorageData::SetVector3(std::string_view key, engine::Vector3 value) { Put(key, Vector3Value{value}); }
void TXTStorageData::SetVector4(std::string_view key, engine::Vector4 value) { Put(key, Vector4Value{value}); }
void TXTStorageData::SetQuaternion(std::string_view key, engine::Quaternion value) { Put(key, QuaternionValue{value}); }
void TXTStorageData::SetColor(std::string_view key, engine::Color value) { Put(key, ColorValue{value}); }

// Stores the record as Base64 text with its type name, which is the form an entry of a type
// unknown to GetTypeValue has after loading. GetEncodedObject therefore treats a record just set
// and one read from disk alike.
bool TXTStorageData::SetEncodedObject(std::string_view key, std::string_view typeName, StorageBytes bytes) {
    Put(key, TextValue{std::string(typeName), Crypto::Base64Encode(bytes)});
    return true;
}

std::optional<StorageBytes> TXTStorageData::GetEncodedObject(std::string_view key, std::string_view typeName) {
    const auto it = playerPrefsHashtable_.find(key);
    if (it == playerPrefsHashtable_.end()) {
        // A missing key is an ordinary case and is not logged, unlike an entry that holds
        // something else.
        return std::nullopt;
    }
    const auto* stored = std::get_if<TextValue>(&it->second);
    // The name must match before the bytes are handed out, or they could be decoded as another
    // record type. Renaming a record type thus makes entries saved under its old name unreadable
    // through this call.
    if (stored == nullptr || stored->typeName != typeName) {
        Console::Error(kClass, "GetObject()", "key", it->first, "does not hold a", std::string(typeName));
        return std::nullopt;
    }
    auto bytes = Crypto::Base64Decode(stored->text);
    if (!bytes) {
        Console::Error(kClass, "GetObject()", "key", it->first, "holds no valid record text");
    }
    return bytes;
}

// A read of the wrong kind is the caller's mistake: it is logged and gives
// the missing-key value, and the stored value stays as it is.
template <class T>
const T* TXTStorageData::Find(std::string_view key, const char* operation) const {
    const auto it = playerPrefsHashtable_.find(key);
    if (it == playerPrefsHashtable_.end()) {
        return nullptr;
    }
    // The kind must match exactly, with no conversion between numbers: a key set with SetInt and
    // read with GetLong logs an error and gives 0.
    const T* value = std::get_if<T>(&it->second);
    if (value == nullptr) {
        Console::Error(kClass, operation, "key", it->first, "holds a", std::string(TypeNameOf(it->second)));
    }
    // Points into the table, so it holds only until the entry is replaced or erased; the getters
    // copy the value at once.
    return value;
}

// Reading a missing key stores the default. GetInt("volume", 5) on an empty table puts 5 there and
// marks the table changed, so a later GetInt("volume") gives 5 and the next Flush saves it.
template <class T>
T TXTStorageData::GetOrStore(std::string_view key, T defaultValue, const char* operation) {
    if (!HasKey(key)) {
        Put(key, defaultValue);
        return defaultValue;
    }
    // When the key holds another kind, the default is returned but not stored, so the entry is not
    // lost through a mistaken read.
    const T* value = Find<T>(key, operation);
    return value != nullptr ? *value : defaultValue;
}

// An absent result covers both a missing key and a wrong kind; stored bytes of length zero come
// back as an empty vector.
std::optional<StorageBytes> TXTStorageData::GetBytes(std::string_view key) {
    const auto* value = Find<StorageBytes>(key, "GetBytes()");
    return value != nullptr ? std::optional<StorageBytes>(*value) : std::nullopt;
}
StorageBytes TXTStorageData::GetBytes(std::string_view key, std::span<const std::uint8_t> defaultValue) {
    return GetOrStore(key, StorageBytes(defaultValue.begin(), defaultValue.end()), "GetBytes()");
}

// Unlike the other getters, this one accepts an entry of any kind and gives its text form: an int
// 7 reads as "7" and a stored record as its Base64 text. Nothing is logged for it.
std::optional<std::string> TXTStorageData::GetString(std::string_view key) {
    const auto it = playerPrefsHashtable_.find(key);
    if (it == playerPrefsHashtable_.end()) {
        return std::nullopt;
    }
    if (const auto* text = std::get_if<std::string>(&it->second)) {
        return *text;
    }
    std::string form;
    AppendTextForm(it->second, form);
    return form;
}
std::string TXTStorageData::GetString(std::string_view key, std::string_view defaultValue) {
    if (!HasKey(key)) {
        Put(key, std::string(defaultValue));
        return std::string(defaultValue);
    }
    // The key was just found, and GetString gives a text for any key that is present, so the
    // result can be dereferenced.
    return *GetString(key);
}

// A stored 0, a missing key and a wrong kind all give 0; HasKey tells a missing key from the rest.
std::int32_t TXTStorageData::GetInt(std::string_view key) {
    const auto* value = Find<std::int32_t>(key, "GetInt()");
    return value != nullptr ? *value : 0;
}
std::int32_t TXTStorageData::GetInt(std::string_view key, std::int32_t defaultValue) {
    return GetOrStore(key, defaultValue, "GetInt()");
}
std::int64_t TXTStorageData::GetLong(std::string_view key) {
    const auto* value = Find<std::int64_t>(key, "GetLong()");
    return value != nullptr ? *value : 0;
}
std::int64_t TXTStorageData::GetLong(std::string_view key, std::int64_t defaultValue) {
    return GetOrStore(key, defaultValue, "GetLong()");
}
float TXTStorageData::GetFloat(std::string_view key) {
    const auto* value = Find<float>(key, "GetFloat()");
    return value != nullptr ? *value : 0.0f;
}
float TXTStorageData::GetFloat(std::string_view key, float defaultValue) {
    return GetOrStore(key, defaultValue, "GetFloat()");
}
double TXTStorageData::GetDouble(std::string_view key) {
    const auto* value = Find<double>(key, "GetDouble()");
    return value != nullptr ? *value : 0.0;
}
double TXTStorageData::GetDouble(std::string_view key, double defaultValue) {
    return GetOrStore(key, defaultValue, "GetDouble()");
}
bool TXTStorageData::GetBool(std::string_view key) {
    const auto* value = Find<bool>(key, "GetBool()");
    return value != nullptr && *value;
}
bool TXTStorageData::GetBool(std::string_view key, bool defaultValue) {
    return GetOrStore(key, defaultValue, "GetBool()");
}
engine::Vector2 TXTStorageData::GetVector2(std::string_view key) {
    const auto* value = Find<Vector2Value>(key, "GetVector2()");
    return value != nullptr ? value->value : engine::Vector2(0.0f);
}
engine::Vector2 TXTStorageData::GetVector2(std::string_view key, engine::Vector2 defaultValue) {
    return GetOrStore(key, Vector2Value{defaultValue}, "GetVector2()").value;
}
engine::Vector3 TXTStorageData::GetVector3(std::string_view key) {
    const auto* value = Find<Vector3Value>(key, "GetVector3()");
    return value != nullptr ? value->value : engine::Vector3(0.0f);
}
engine::Vector3 TXTStorageData::GetVector3(std::string_view key, engine::Vector3 defaultValue) {
    return GetOrStore(key, Vector3Value{defaultValue}, "GetVector3()").value;
}
engine::Vector4 TXTStorageData::GetVector4(std::string_view key) {
    const auto* value = Find<Vector4Value>(key, "GetVector4()");
    return value != nullptr ? value->value : engine::Vector4(0.0f);
}
engine::Vector4 TXTStorageData::GetVector4(std::string_view key, engine::Vector4 defaultValue) {
    return GetOrStore(key, Vector4Value{defaultValue}, "GetVector4()").value;
}
// Falls back to (0, 0, 0, 1), the identity rotation, because four zeros would not be a rotation at
// all.
engine::Quaternion TXTStorageData::GetQuaternion(std::string_view key) {
    const auto* value = Find<QuaternionValue>(key, "GetQuaternion()");
    return value != nullptr ? value->value : engine::MakeQuaternion(0.0f, 0.0f, 0.0f, 1.0f);
}
engine::Quaternion TXTStorageData::GetQuaternion(std::string_view key, engine::Quaternion defaultValue) {
    return GetOrStore(key, QuaternionValue{defaultValue}, "GetQuaternion()").value;
}
// Falls back to opaque white, not to zeros, which would be fully transparent black.
engine::Color TXTStorageData::GetColor(std::string_view key) {
    const auto* value = Find<ColorValue>(key, "GetColor()");
    return value != nullptr ? value->value : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
}
engine::Color TXTStorageData::GetColor(std::string_view key, engine::Color defaultValue) {
    return GetOrStore(key, ColorValue{defaultValue}, "GetColor()").value;
}

void TXTStorageData::DeleteKey(std::string_view key) {
    const auto it = playerPrefsHashtable_.find(key);
    // The table is marked changed only if something was removed, so deleting a missing key causes
    // no write at the next Flush.
    if (it != playerPrefsHashtable_.end()) {
        playerPrefsHashtable_.erase(it);
        hashTableChanged_ = true;
    }
}

void TXTStorageData::DeleteAll() {
    if (!playerPrefsHashtable_.empty()) {
        playerPrefsHashtable_.clear();
        hashTableChanged_ = true;
    }
}

// Opens a ProtoStorageData under the same profile name and sets the entries in it one by one, or
// gives null when this store has no name. Entries held as TextValue, records among them, are left
// out of the copy.
std::unique_ptr<ProtoStorageData> TXTStorageData::GetProtoCopy() const {
    if (currentFileName_.empty()) {
        return nullptr;
    }
    auto copy = std::make_unique<ProtoStorageData>(currentFileName_);
    for (const auto& entry : playerPrefsHashtable_) {
        // A plain reference, not a structured binding: clang 14 cannot capture those.
        const std::string& key = entry.first;
        std::visit(Overloaded{
                       [&](const StorageBytes& v) { copy->SetBytes(key, v); },
                       [&](const std::string& v) { copy->SetString(key, v); },
                       [&](std::int32_t v) { copy->SetInt(key, v); },
                       [&](std::int64_t v) { copy->SetLong(key, v); },
                       [&](float v) { copy->SetFloat(key, v); },
                       [&](double v) { copy->SetDouble(key, v); },
                       [&](bool v) { copy->SetBool(key, v); },
                       [&](const Vector2Value& v) { copy->SetVector2(key, v.value); },
                       [&](const Vector3Value& v) { copy->SetVector3(key, v.value); },
                       [&](const Vector4Value& v) { copy->SetVector4(key, v.value); },
                       [&](const QuaternionValue& v) { copy->SetQuaternion(key, v.value); },
                       [&](const ColorValue& v) { copy->SetColor(key, v.value); },
                       [&](const TextValue&) {},
                   },
                   entry.second);
    }
    return copy;
}

// For a TextValue the view points into the value itself, so it must be used before that entry
// changes. The other names are constants.
std::string_view TXTStorageData::TypeNameOf(const Value& value) {
    return std::visit(Overloaded{
                          [](const StorageBytes&) { return kBytesType; },
                          [](const std::string&) { return kStringType; },
                          [](std::int32_t) { return kIntType; },
                          [](std::int64_t) { return kLongType; },
                          [](float) { return kFloatType; },
                          [](double) { return kDoubleType; },
                          [](bool) { return kBoolType; },
                          [](const Vector2Value&) { return kVector2Type; },
                          [](const Vector3Value&) { return kVector3Type; },
                          [](const Vector4Value&) { return kVector4Type; },
                          [](const QuaternionValue&) { return kQuaternionType; },
                          [](const ColorValue&) { return kColorType; },
                          [](const TextValue& v) { return std::string_view(v.typeName); },
                      },
                      value);
}

// GetTypeValue is the way back from these texts, so a change to one form needs the same change
// there. The text is appended unescaped; SerializeToString does the escaping.
void TXTStorageData::AppendTextForm(const Value& value, std::string& out) {
    std::visit(Overloaded{
                   [&](const StorageBytes& v) { out += Crypto::Base64Encode(v); },
                   [&](const std::string& v) { out += v; },
                   [&](std::int32_t v) { out += std::to_string(v); },
                   [&](std::int64_t v) { out += std::to_string(v); },
                   [&](float v) { out += TextFormat::FloatText(v); },
                   [&](double v) { AppendExact(v, out); },
                   [&](bool v) { out += TextFormat::BoolText(v); },
                   [&](const Vector2Value& v) {
                       const float parts[] = {v.value.x, v.value.y};
                       AppendFloats(parts, out);
                   },
                   [&](const Vector3Value& v) {
                       const float parts[] = {v.value.x, v.value.y, v.value.z};
                       AppendFloats(parts, out);
                   },
                   [&](const Vector4Value& v) {
                       const float parts[] = {v.value.x, v.value.y, v.value.z, v.value.w};
                       AppendFloats(parts, out);
                   },
                   [&](const QuaternionValue& v) {
                       // The order x, y, z, w must match the order in which GetTypeValue hands the
                       // four numbers to MakeQuaternion.
                       const float parts[] = {v.value.x, v.value.y, v.value.z, v.value.w};
                       AppendFloats(parts, out);
                   },
                   [&](const ColorValue& v) {
                       const float parts[] = {v.value.r, v.value.g, v.value.b, v.value.a};
                       out += kColorPrefix;
                       AppendFloats(parts, out);
                   },
                   [&](const TextValue& v) { out += v.text; },
               },
               value);
}

void TXTStorageData::EscapeNonSeperators(std::string_view text, std::string& out) {
    // Whole runs at a time: most keys and values hold no separator at all.
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Backslashes already in the text are not doubled. "\:" is written as "\\:", and reading
        // drops just the one backslash next to the sign, which gives "\:" back.
        if (text[at] == KEY_VALUE_SEPERATOR || text[at] == PARAMETERS_SEPERATOR) {
            out.append(text.substr(start, at - start));
            out += '\\';
            // The sign itself opens the next run. For "a:b;c" the runs are "a", ":b" and ";c",
            // joined by backslashes into "a\:b\;c".
            start = at;
        }
    }
    out.append(text.substr(start));
}

// One pass gives the same text as replacing every "\:" and then every "\;":
// dropping the backslash of "\:" leaves a ":" behind it, which never forms a
// new "\;".
std::string TXTStorageData::DeEscapeNonSeperators(std::string_view text) {
    std::size_t at = text.find('\\');
    if (at == std::string_view::npos) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    while (at != std::string_view::npos) {
        // A backslash at the very end has nothing after it; it is treated as followed by another
        // backslash, so it matches no separator and is kept.
        const char next = at + 1 < text.size() ? text[at + 1] : '\\';
        if (next == KEY_VALUE_SEPERATOR || next == PARAMETERS_SEPERATOR) {
            out.append(text.substr(start, at - start));
            // Skips the backslash but keeps the sign after it as the start of the next run; the
            // search goes on behind that sign.
            start = at + 1;
            at = text.find('\\', at + 2);
        } else {
            // Moves on by one character only, since the next one may be the backslash that counts:
            // in "\\:" the first is kept and the second is dropped.
            at = text.find('\\', at + 1);
        }
    }
    out.append(text.substr(start));
    return out;
}

// Sets out only on success. An empty table gives an empty text, which is still enciphered and
// reads back as an empty profile.
bool TXTStorageData::SerializeToString(std::string& out) const {
    std::string entries;
    entries.reserve(CAPACITY_FOR_BUILDER);
    std::string valueText;
    bool first = true;
    for (const auto& [key, value] : playerPrefsHashtable_) {
        // The separator goes between entries and not after the last, where the reader would see
        // one more, empty entry and log it as malformed.
        if (!first) {
            entries += kEntrySeparator;
        }
        first = false;
        EscapeNonSeperators(key, entries);
        entries += kPartSeparator;
        // Texts are escaped straight from the table, without a copy.
        if (const auto* text = std::get_if<std::string>(&value)) {
            EscapeNonSeperators(*text, entries);
        } else if (const auto* kept = std::get_if<TextValue>(&value)) {
            EscapeNonSeperators(kept->text, entries);
        } else {
            // One buffer serves all entries, so it must be emptied before each value is appended.
            valueText.clear();
            AppendTextForm(value, valueText);
            EscapeNonSeperators(valueText, entries);
        }
        entries += kPartSeparator;
        // A kept entry's type name comes from outside: escaped like the rest,
        // so a ";" in it cannot split the entry on the next read.
        EscapeNonSeperators(TypeNameOf(value), entries);
    }
    auto cipher = TextCryptography::Encrypt(entries);
    if (!cipher) {
        Console::Error(kClass, "SerializeToString()", "the profile could not be enciphered");
        return false;
    }
    out = std::move(*cipher);
    return true;
}

// Returns false when the line does not decipher or holds no entry of three parts, and Open then
// sets the file aside. One well-formed entry is enough for true.
bool TXTStorageData::DeserializeFromString(std::string_view line, Table& table) const {
    const auto entries = TextCryptography::Decrypt(line);
    if (!entries) {
        return false;
    }
    // An empty text is what a save after DeleteAll produces, so it counts as a good profile
    // without entries.
    if (entries->empty()) {
        Console::DebugWarning(kClass, "DeserializeFromString()", "SerializedInput is null");
        return true;
    }
    std::size_t wellFormed = 0;
    std::string_view rest = *entries;
    for (bool last = false; !last;) {
        const std::size_t end = rest.find(kEntrySeparator);
        last = end == std::string_view::npos;
        const std::string_view entry = rest.substr(0, end);
        // The rest is moved on before the entry is checked, so skipping a malformed entry cannot
        // lead back to the same one.
        if (!last) {
            rest.remove_prefix(end + kEntrySeparator.size());
        }
        std::string_view parts[3];
        const std::size_t count = SplitEntry(entry, kPartSeparator, parts);
        if (count != 3) {
            Console::DebugWarning(kClass, "DeserializeFromString()", "ParameterContent has", count, "elements");
            continue;
        }
        ++wellFormed;
        // Splitting comes before unescaping. The other way round, a separator inside a value would
        // be bare again and cut the entry in the wrong place.
        std::string valueText = DeEscapeNonSeperators(parts[1]);
        // Our type names hold no separator, so they read the same escaped or not.
        std::string typeName = DeEscapeNonSeperators(parts[2]);
        std::optional<Value> value;
        if (typeName == kStringType) {
            // Strings skip GetTypeValue so that the text can be moved and not copied. Naming the
            // type makes sure the string kind of Value is the one filled.
            value.emplace(std::in_place_type<std::string>, std::move(valueText));
        } else {
            // GetTypeValue takes the text by const reference and leaves it whole, since it is
            // still needed when the value does not restore. An int entry with the text "abc" thus
            // stays as TextValue, keeping its type name.
            value = GetTypeValue(typeName, valueText);
            if (!value) {
                // Kept as written when it does not restore, so a save keeps it too.
                value.emplace(TextValue{std::move(typeName), std::move(valueText)});
            }
        }
        // The file is written in key order, so the end is the right place
        // almost always; a later duplicate still replaces an earlier one.
        table.insert_or_assign(table.end(), DeEscapeNonSeperators(parts[0]), std::move(*value));
    }
    // A wrong key that happens to pass the padding check yields noise with
    // no entry in it: that is an unreadable file, not an empty profile.
    return wellFormed > 0;
}

// Turns a text back into the kind its type name calls for. An absent result means an unknown name
// or a text that does not parse; the caller keeps the entry as text in both cases.
std::optional<TXTStorageData::Value> TXTStorageData::GetTypeValue(std::string_view typeName, const std::string& value) {
    std::optional<Value> result;
    if (typeName == kStringType) {
        result = value;
    } else if (typeName == kIntType) {
        if (const auto v = TextFormat::ParseInt32(value)) result = *v;
    } else if (typeName == kLongType) {
        if (const auto v = TextFormat::ParseInt64(value)) result = *v;
    } else if (typeName == kBoolType) {
        if (const auto v = TextFormat::ParseBool(value)) result = *v;
    } else if (typeName == kFloatType) {
        if (const auto v = TextFormat::ParseFloat(value)) result = *v;
    } else if (typeName == kDoubleType) {
        if (const auto v = TextFormat::ParseDouble(value)) result = *v;
    } else if (typeName == kBytesType) {
        if (auto v = Crypto::Base64Decode(value)) result = std::move(*v);
    } else if (typeName == kVector2Type) {
        float f[2];
        // The array is not initialised, so it may be read only when ParseFloats has filled all of
        // it.
        if (ParseFloats(value, 2, f)) result = Vector2Value{engine::Vector2(f[0], f[1])};
    } else if (typeName == kVector3Type) {
        float f[3];
        if (ParseFloats(value, 3, f)) result = Vector3Value{engine::Vector3(f[0], f[1], f[2])};
    } else if (typeName == kVector4Type) {
        float f[4];
        if (ParseFloats(value, 4, f)) result = Vector4Value{engine::Vector4(f[0], f[1], f[2], f[3])};
    } else if (typeName == kQuaternionType) {
        float f[4];
        if (ParseFloats(value, 4, f)) {
            result = QuaternionValue{engine::MakeQuaternion(f[0], f[1], f[2], f[3])};
        }
    } else if (typeName == kColorType) {
        float f[4];
        // The prefix is tested before it is cut off, as a text shorter than the prefix would make
        // substr throw.
        if (std::string_view(value).starts_with(kColorPrefix) &&
            ParseFloats(std::string_view(value).substr(kColorPrefix.size()), 4, f)) {
            result = ColorValue{engine::Color{f[0], f[1], f[2], f[3]}};
        }
    } else {
        // Records set through SetObject land here too; GetObject decodes them.
        Console::DebugError(kClass, "GetTypeValue()", "Unsupported type:", std::string(typeName));
        return std::nullopt;
    }
    // Unknown names have already returned above, so an empty result here means a known kind with a
    // text that does not fit it.
    if (!result) {
        Console::Error(kClass, "GetTypeValue()", "value does not parse as", std::string(typeName));
    }
    return result;
}

}  // namespace tarnvale
