// Every localisation key the game can put on screen has its row in the
// bundled table, with a text in every language the table offers: the keys
// that templates and scenes name in their fields, and those the code names.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/tools/CsvFileReader.h"
#include "foundation/tools/CsvRow.h"
#include "platform/engine/Files.h"

namespace tarnvale {
namespace {

namespace fs = std::filesystem;

// Template and scene fields whose texts are localisation keys (a text or a
// list of texts).
const std::set<std::string> kLocalizedFields{
    "abilityName", "abilityDescription", "parameterName", "description", "heroName", "boostName",  "boostDescription",
    "castName",    "shortInfo",          "messageKey",    "key",         "tipIds",   "fbLoginKey", "fbLogoutKey",
};

// Components where a field of that name is a reference to another object, not a key.
const std::map<std::string, std::set<std::string>> kReferenceFields{
    {"AbilitiesPanelControl", {"description"}},
    {"ShopInventorySlot", {"description"}},
    {"ChooseHeroInventorySlot", {"description"}},
    {"ChooseHeroBagSlot", {"description"}},
    {"ChooseHeroTalentTreePanelControl", {"description"}},
    {"DailyTaskItem", {"description"}},
    {"DailyQuestsPanelControl", {"description"}},
    {"MultiplayerAbilitiesPanelControl", {"description"}},
};

// The suites' own ability kit: its kinds exist only in the tests and no player sees it.
const std::set<std::string> kNotShownTemplates{"templates/Abilities/TestAbilities.json"};

// How the code names its keys: text literals with these prefixes.
const std::vector<std::string_view> kCodeKeyPrefixes{"Abilities_", "DisplayedEffect_", "MS_", "LS_", "GS_"};

// The game's folders; the platform names no key, and the tests and tools are no game.
const std::vector<std::string_view> kGameFolders{
    "abilities", "adventure",    "app",     "combat",  "foundation", "items",  "levels",     "net",
    "online",    "presentation", "profile", "records", "screens",    "social", "statistics", "units"};

using KeySources = std::map<std::string, std::string>;  // key -> where it is named

// `languages[i]` belongs to column i + 2 of each row, because the key and a comment come first.
// `rows` is keyed by the first column.
struct LocalizationTable {
    std::vector<std::string> languages;
    std::map<std::string, CsvRow> rows;
};

// Without a header row the table comes back empty; the caller's check on the number of languages
// then stops the test.
LocalizationTable ReadBundledLocalization() {
    LocalizationTable table;
    CsvFileReader reader(fs::path(TARNVALE_TEST_DATA_ROOT) / "localization.csv");
    CsvRow row;
    if (!reader.ReadRow(row)) return table;
    // The offset is capped at the row's size, so a header with fewer than two columns gives no
    // languages instead of an iterator past the end.
    table.languages.assign(row.begin() + std::min<std::ptrdiff_t>(2, static_cast<std::ptrdiff_t>(row.size())),
                           row.end());
    while (reader.ReadRow(row)) {
        // For a repeated key emplace keeps the first row. The repeat itself is reported by
        // LocalizationTableDataTest.
        if (!row.empty()) table.rows.emplace(row[0], row);
    }
    return table;
}

// Walks the whole document depth first. A key named in several places keeps the first `where` it
// was met with, which is enough to find it from a failure message.
void CollectJsonKeys(const nlohmann::json& node, const std::string& where, KeySources& keys) {
    if (node.is_object()) {
        const auto type = node.find("type");
        // The type is checked to be a string before it is read, since get<std::string>() throws on
        // other JSON types. The exception list covers only fields directly in the object of that
        // type: "description" is skipped in a ShopInventorySlot, but a nested object is judged by
        // its own type.
        const auto references = type != node.end() && type->is_string()
                                    ? kReferenceFields.find(type->get<std::string>())
                                    : kReferenceFields.end();
        for (const auto& [field, value] : node.items()) {
            const bool reference = references != kReferenceFields.end() && references->second.count(field) == 1;
            if (kLocalizedFields.count(field) == 1 && !reference) {
                // An empty text names no key, so a field left blank is not reported as missing.
                if (value.is_string() && !value.get<std::string>().empty())
                    keys.emplace(value.get<std::string>(), where);
                if (value.is_array()) {
                    for (const auto& element : value) {
                        if (element.is_string()) keys.emplace(element.get<std::string>(), where);
                    }
                }
            }
            // Goes down into each value, even one just collected from, because lists and objects
            // may hold further localised fields. Plain values end the recursion.
            CollectJsonKeys(value, where, keys);
        }
    } else if (node.is_array()) {
        for (const auto& element : node) CollectJsonKeys(element, where, keys);
    }
}

KeySources KeysOfTemplatesAndScenes() {
    KeySources keys;
    const fs::path root(TARNVALE_TEST_DATA_ROOT);
    for (const char* folder : {"templates", "scenes"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            // Relative to the data root and with forward slashes on every platform, so that it can
            // match the entries of kNotShownTemplates.
            const std::string where = fs::relative(entry.path(), root).generic_string();
            if (kNotShownTemplates.count(where) == 1) continue;
            // An unreadable file becomes an empty text, which is not valid JSON, so it fails the
            // parse check below instead of being passed over.
            const std::string text = engine::Files::ReadAllText(entry.path()).value_or(std::string{});
            // The last argument turns exceptions off, and a bad file yields a discarded value.
            // That is neither object nor array, so the collector adds nothing from it and the walk
            // goes on to the other files.
            const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
            EXPECT_FALSE(parsed.is_discarded()) << where << " does not parse";
            CollectJsonKeys(parsed, where, keys);
        }
    }
    return keys;
}

// Plain ASCII ranges keep the result independent of the locale and of whether char is signed.
bool IsKeyCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Three bytes are enough, since four hex digits end at FFFF. For 00E9 the middle branch gives C3
// (C0 | 3) and A9 (80 | 29).
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The literal that starts after the quote at `start`, if it is a key: key
// characters and "\uXXXX" escapes (a key may hold a non-Latin letter) up to
// the closing quote.
std::optional<std::string> KeyLiteralAt(std::string_view source, std::size_t start) {
    std::string key;
    // The loop has no step of its own: a key character moves on by one, an escape by six.
    for (std::size_t i = start; i < source.size();) {
        const char c = source[i];
        if (c == '"') return key;
        if (IsKeyCharacter(c)) {
            key += c;
            ++i;
        } else if (c == '\\' && i + 6 <= source.size() && source[i + 1] == 'u') {
            std::uint32_t code = 0;
            for (std::size_t d = i + 2; d < i + 6; ++d) {
                const char h = source[d];
                const int digit = (h >= '0' && h <= '9')   ? h - '0'
                                  : (h >= 'a' && h <= 'f') ? h - 'a' + 10
                                  : (h >= 'A' && h <= 'F') ? h - 'A' + 10
                                                           : -1;
                if (digit < 0) return std::nullopt;
                code = code * 16 + static_cast<std::uint32_t>(digit);
            }
            AppendUtf8(key, code);
            i += 6;
        } else {
            // A blank, a dot, a percent sign or another escape means that the literal is a
            // sentence, a path or a format and not a key.
            return std::nullopt;
        }
    }
    // The text ended before a closing quote.
    return std::nullopt;
}

// Searches the source as plain text, without parsing it, so literals inside comments are found as
// well.
KeySources KeysOfTheCode() {
    KeySources keys;
    const fs::path root(TARNVALE_SOURCE_DIR);
    for (std::string_view folder : kGameFolders) {
        // The directory iterator throws on a folder that does not exist. Skipped folders lower the
        // number of keys, which the minimum in the test watches.
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            const std::string source = engine::Files::ReadAllText(entry.path()).value_or(std::string{});
            const std::string where = fs::relative(entry.path(), root).generic_string();
            for (std::string_view prefix : kCodeKeyPrefixes) {
                // The quote is part of the search text, so a prefix counts only at the start of a
                // literal and not in the middle of one.
                const std::string opening = "\"" + std::string(prefix);
                for (std::size_t at = source.find(opening); at != std::string::npos;
                     at = source.find(opening, at + 1)) {
                    // `at` is the position of the quote, so the literal's text starts one further
                    // on. Literals that are not keys are dropped here.
                    if (auto key = KeyLiteralAt(source, at + 1)) keys.emplace(*key, where);
                }
            }
        }
    }
    return keys;
}

// Pairs a way of collecting keys with the least it must find, so one test body serves both
// sources.
struct KeySourceCase {
    const char* name;
    std::function<KeySources()> collect;
    // At least this many keys are found, so that a broken walk cannot pass.
    std::size_t atLeast;
};

class LocalizationKeysDataTest : public ::testing::TestWithParam<KeySourceCase> {};

// Gathers the failures in two lists before comparing, so a single run names each missing row and
// each missing translation.
TEST_P(LocalizationKeysDataTest, EveryKeyHasARowWithATextInEveryLanguage) {
    const LocalizationTable table = ReadBundledLocalization();
    // Fatal, because with an unread table each key would be listed as missing and hide the real
    // cause.
    ASSERT_GE(table.languages.size(), 2u) << "English and at least one more language";
    const KeySources keys = GetParam().collect();
    EXPECT_GE(keys.size(), GetParam().atLeast);

    std::vector<std::string> missing;
    std::vector<std::string> untranslated;
    for (const auto& [key, where] : keys) {
        const auto found = table.rows.find(key);
        if (found == table.rows.end()) {
            missing.push_back(key + " (" + where + ")");
            continue;
        }
        for (std::size_t i = 0; i < table.languages.size(); ++i) {
            const std::size_t column = i + 2;
            // The size is checked before the field is read, so a short row counts as untranslated.
            // For the second language i is 1 and the column 3, so the row needs at least four
            // fields.
            if (found->second.size() <= column || found->second[column].empty())
                untranslated.push_back(key + " in " + table.languages[i]);
        }
    }
    // Comparing with an empty vector makes GoogleTest print the offending entries and not just
    // their number.
    EXPECT_EQ(missing, std::vector<std::string>{}) << missing.size() << " keys have no row";
    EXPECT_EQ(untranslated, std::vector<std::string>{});
}

// The minimums are lower bounds, not exact counts: new keys need no change here, while a walk that
// finds too little fails.
INSTANTIATE_TEST_SUITE_P(Sources, LocalizationKeysDataTest,
                         ::testing::Values(KeySourceCase{"TemplatesAndScenes", KeysOfTemplatesAndScenes, 150},
                                           KeySourceCase{"Code", KeysOfTheCode, 40}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Checks the table by itself, including rows whose keys neither collector finds.
TEST(LocalizationTableDataTest, EveryRowHasATextInEveryLanguageAndNoKeyRepeats) {
    CsvFileReader reader(fs::path(TARNVALE_TEST_DATA_ROOT) / "localization.csv");
    CsvRow row;
    ASSERT_TRUE(reader.ReadRow(row));
    const std::size_t columns = row.size();
    ASSERT_GE(columns, 4u) << "key, comment and two languages";
    std::set<std::string> seen;
    // Counts rows as the reader returns them, with the header as 1.
    int line = 1;
    while (reader.ReadRow(row)) {
        ++line;
        // Has to be fatal, as the next lines read row[0].
        ASSERT_FALSE(row.empty());
        EXPECT_TRUE(seen.insert(row[0]).second) << row[0] << " repeats at line " << line;
        // Also fatal: the loop below indexes up to the header's width, which a shorter row does
        // not have.
        ASSERT_EQ(row.size(), columns) << row[0] << " at line " << line;
        for (std::size_t column = 2; column < columns; ++column) EXPECT_FALSE(row[column].empty()) << row[0];
    }
    // Without this a table with a header and no rows would pass, since the loop would check
    // nothing.
    EXPECT_GT(line, 1);
}

}  // namespace
}  // namespace tarnvale
