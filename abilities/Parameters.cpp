/*
 * Keeps ability numbers as text and turns them into typed values, display lines and JSON. A bag is
 * two parallel vectors: the value at an index belongs to the key at that index, so a change to one
 * needs the same change to the other. Getters find the key, parse its text on each call and fall
 * back to a default, while reading from JSON checks the texts beforehand and throws. One table of
 * rows drives the names, labels, formatting and that check.
 */
#include "abilities/Parameters.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "profile/LocalizationExtentions.h"
#include "units/Hero.h"

namespace tarnvale {

namespace {

// How a key's text is parsed and shown: Plain as a number, Percent times 100, Whole truncated to
// an int, List as several percentages.
enum class InfoKind { Plain, Percent, Whole, List };

struct KeyRow {
    ParameterEnum key;
    std::string_view name;
    std::string_view label;
    InfoKind kind;
    // Fallback that the display uses for Plain and Percent keys. It repeats the default of the
    // matching typed getter, so change both together or the screen and the game will disagree.
    float defaultValue;
};

// Row order must equal the enumeration's numeric order, because RowOf indexes by the key's number
// instead of searching. The labels are lookup keys for localized text, so their spelling has to
// match the entries there.
constexpr std::array<KeyRow, kParameterEnumCount> kRows{{
    {ParameterEnum::TIME, "TIME", "Abilities_Parameters_time", InfoKind::Plain, 0},
    {ParameterEnum::COOLDOWN, "COOLDOWN", "Abilities_Parameters_cooldown", InfoKind::Plain, 0},
    {ParameterEnum::STUN_TIME, "STUN_TIME", "Abilities_Parameters_stunTime", InfoKind::Plain, 0},
    {ParameterEnum::DURATION, "DURATION", "Abilities_Parameters_duration", InfoKind::Plain, 0},
    {ParameterEnum::RADIUS, "RADIUS", "Abilities_Parameters_radius", InfoKind::Plain, 0},
    {ParameterEnum::ARMOR_COEF, "ARMOR_COEF", "Abilities_Parameters_armorCoef", InfoKind::Percent, 1},
    {ParameterEnum::DAMAGE_COEF, "DAMAGE_COEF", "Abilities_Parameters_damageCoef", InfoKind::Percent, 1},
    {ParameterEnum::TARGET_DAMAGE_COEF, "TARGET_DAMAGE_COEF", "Abilities_Parameters_targetDamageCoef",
     InfoKind::Percent, 1},
    {ParameterEnum::AROUND_DAMAGE_COEF, "AROUND_DAMAGE_COEF", "Abilities_Parameters_aroundDamageCoef",
     InfoKind::Percent, 1},
    {ParameterEnum::NUMBER_SHOT_DAMAGE_COEF, "NUMBER_SHOT_DAMAGE_COEF", "Abilities_Parameters_numberShorDamageCoef",
     InfoKind::List, 1},
    {ParameterEnum::ATTACK_SPEED_COEF, "ATTACK_SPEED_COEF", "Abilities_Parameters_attackSpeedCoef",
     InfoKind::Percent, 1},
    {ParameterEnum::CRITICAL_CHANCE_COEF, "CRITICAL_CHANCE_COEF", "Abilities_Parameters_criticalChanceCoef",
     InfoKind::Percent, 0},
    {ParameterEnum::SLOWDOWN_MOVE_COEF, "SLOWDOWN_MOVE_COEF", "Abilities_Parameters_slowdownMoveCoef",
     InfoKind::Percent, 1},
    {ParameterEnum::DAMAGE, "DAMAGE", "Abilities_Parameters_damage", InfoKind::Plain, 0},
    {ParameterEnum::DAMAGE_PER_SECOND, "DAMAGE_PER_SECOND", "Abilities_Parameters_damagePerSecond", InfoKind::Plain,
     0},
    {ParameterEnum::MANA_COST, "MANA_COST", "Abilities_Parameters_manaCost", InfoKind::Whole, 0},
    {ParameterEnum::ENEMY_COUNT, "ENEMY_COUNT", "Abilities_Parameters_enemyCount", InfoKind::Whole, 0},
    {ParameterEnum::MOVE_SPEED_COEF, "MOVE_SPEED_COEF", "Abilities_Parameters_moveSpeedCoef", InfoKind::Percent, 0},
    {ParameterEnum::MAGIC_RESIST_COEF, "MAGIC_RESIST_COEF", "Abilities_Parameters_magicResistCoef",
     InfoKind::Percent, 1},
    {ParameterEnum::PHYSICS_RESIST_COEF, "PHYSICS_RESIST_COEF", "Abilities_Parameters_physicsResistCoef",
     InfoKind::Percent, 1},
}};

const KeyRow* RowOf(ParameterEnum key) {
    // A negative key turns into a huge unsigned index, so the one comparison below rejects both
    // ends of the range.
    const auto index = static_cast<std::size_t>(key);
    if (index >= kRows.size()) return nullptr;
    return &kRows[index];
}

// A list value: the pieces between commas, each a number.
std::optional<std::vector<float>> ParseList(std::string_view text) {
    std::vector<float> out;
    // An empty text means no elements; without this exit the loop would hand an empty piece to the
    // number parser.
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // For "1,1.5" the first piece runs from 0 up to the comma at 1, then start becomes 2 and
        // the last piece takes the rest. One piece that fails to parse rejects the whole list.
        const std::string_view piece = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        const auto number = TextFormat::ParseFloat(piece);
        if (!number) return std::nullopt;
        out.push_back(*number);
        if (comma == std::string_view::npos) return out;
        start = comma + 1;
    }
}

// Whole numbers may also be written with a point ("15.0"): the value reads truncated.
std::optional<int> ParseWhole(std::string_view text) {
    // The integer parse goes first because a float cannot hold every large whole number: 16777217
    // would come back as 16777216.
    if (const auto whole = TextFormat::ParseInt32(text)) return *whole;
    const auto number = TextFormat::ParseFloat(text);
    // The limit stays under the int maximum of 2147483647, so the cast below cannot overflow.
    // "15.7" passes and reads as 15.
    if (!number || !std::isfinite(*number) || std::fabs(*number) > 2.0e9f) return std::nullopt;
    return static_cast<int>(*number);
}

// Uses the same parsers as the getters, so a text accepted here also reads without an error
// through the getter of its kind.
bool ValueFits(ParameterEnum key, std::string_view text) {
    const KeyRow* row = RowOf(key);
    if (row == nullptr) return false;
    switch (row->kind) {
        case InfoKind::List: return ParseList(text).has_value();
        case InfoKind::Whole: return ParseWhole(text).has_value();
        case InfoKind::Plain:
        case InfoKind::Percent: return TextFormat::ParseFloat(text).has_value();
    }
    return false;
}

}  // namespace

std::string_view ParameterEnumName(ParameterEnum key) {
    const KeyRow* row = RowOf(key);
    return row == nullptr ? std::string_view{} : row->name;
}

// Names match exactly, including case.
std::optional<ParameterEnum> ParseParameterEnum(std::string_view name) {
    for (const KeyRow& row : kRows) {
        if (row.name == name) return row.key;
    }
    return std::nullopt;
}

// Texts are stored unchecked, so a bad one shows up when a getter first parses it.
Parameters::Parameters(std::initializer_list<std::pair<ParameterEnum, std::string>> entries) {
    for (const auto& [key, value] : entries) {
        keys_.push_back(key);
        values_.push_back(value);
    }
}

int Parameters::IndexOf(ParameterEnum key) const {
    // The first match wins, which is why later entries with a repeated key have no effect on the
    // getters.
    const auto found = std::find(keys_.begin(), keys_.end(), key);
    return found == keys_.end() ? -1 : static_cast<int>(found - keys_.begin());
}

float Parameters::GetFloat(ParameterEnum key, float defaultValue) const {
    const int index = IndexOf(key);
    if (index < 0) return defaultValue;
    const std::string& text = values_[static_cast<std::size_t>(index)];
    const auto number = TextFormat::ParseFloat(text);
    // A missing key falls back silently, but a present key with an unreadable text is logged,
    // since that points to bad data.
    if (!number) {
        Console::Error("Parameters", "GetFloat()", ParameterEnumName(key), "is not a number:", text);
        return defaultValue;
    }
    return *number;
}

int Parameters::GetInt(ParameterEnum key, int defaultValue) const {
    const int index = IndexOf(key);
    if (index < 0) return defaultValue;
    const std::string& text = values_[static_cast<std::size_t>(index)];
    const auto number = ParseWhole(text);
    if (!number) {
        Console::Error("Parameters", "GetInt()", ParameterEnumName(key), "is not a whole number:", text);
        return defaultValue;
    }
    return *number;
}

std::vector<float> Parameters::GetFloatArray(ParameterEnum key, const std::vector<float>& defaultValue) const {
    const int index = IndexOf(key);
    if (index < 0) return defaultValue;
    const std::string& text = values_[static_cast<std::size_t>(index)];
    auto list = ParseList(text);
    if (!list) {
        Console::Error("Parameters", "GetFloatArray()", ParameterEnumName(key), "is not a list of numbers:", text);
        return defaultValue;
    }
    return *std::move(list);
}

// The multiplier is read on each call, so the result can change while the bag does not: a text of
// "10" with a multiplier of 0.8 gives 8.
float Parameters::Cooldown() const { return Hero::coolDownCoef.Get() * GetFloat(ParameterEnum::COOLDOWN, 0); }

int Parameters::ManaCost() const {
    // The text is made whole before scaling and the product is truncated again: "15" with a
    // multiplier of 0.5 gives 7.5 and costs 7.
    const float scaled = Hero::manaCostCoef.Get() * static_cast<float>(GetInt(ParameterEnum::MANA_COST, 0));
    return static_cast<int>(std::trunc(scaled));
}

void Parameters::Clear() {
    keys_.clear();
    values_.clear();
}

void Parameters::CopyFrom(const Parameters& source) {
    keys_ = source.keys_;
    values_ = source.values_;
}

void Parameters::SetValues(const Parameters& source) {
    // Read the source by index first: merging a bag into itself must see it unchanged.
    std::vector<std::pair<ParameterEnum, std::string>> incoming;
    for (std::size_t i = 0; i < source.keys_.size(); ++i) {
        // Looks the key up again instead of using i, so a key repeated in the source delivers its
        // first value each time.
        const int first = source.IndexOf(source.keys_[i]);
        incoming.emplace_back(source.keys_[i], source.values_[static_cast<std::size_t>(first)]);
    }
    for (auto& [key, value] : incoming) {
        // Has to be searched anew for each entry, because an insertion at the front shifts the
        // positions found before.
        const int index = IndexOf(key);
        if (index >= 0) {
            values_[static_cast<std::size_t>(index)] = std::move(value);
        } else {
            // Both vectors insert at the same place to keep the pairs aligned. Merging TIME,
            // DAMAGE, RADIUS into a bag that holds just TIME gives RADIUS, DAMAGE, TIME.
            keys_.insert(keys_.begin(), key);
            values_.insert(values_.begin(), std::move(value));
        }
    }
}

// Builds the localized label, a colour tag, the value and the closing tag. A key outside the table
// gives an empty string, while an absent key still gives a line with its default.
std::string Parameters::GetParameterInfo(ParameterEnum key) const {
    const KeyRow* row = RowOf(key);
    if (row == nullptr) return {};
    std::string text;
    std::string close = "[-]";
    switch (row->kind) {
        case InfoKind::Plain:
            // Cooldown, like the mana cost below, goes through its scaling getter so the player
            // sees the effective number, not the stored one.
            text = TextFormat::FloatText(key == ParameterEnum::COOLDOWN ? Cooldown() : GetFloat(key, row->defaultValue));
            break;
        case InfoKind::Percent:
            // A coefficient of 1.25 is shown as 125 percent.
            text = TextFormat::FloatText(GetFloat(key, row->defaultValue) * 100.0f);
            close = "%[-]";
            break;
        case InfoKind::Whole:
            text = std::to_string(key == ParameterEnum::MANA_COST ? ManaCost() : GetInt(key, 0));
            break;
        case InfoKind::List: {
            // Each element adds its own separator, so the loop after this one strips the last
            // slash. Elements 1 and 1.5 appear as 100 and 150 percent with a slash between them.
            for (float element : NumberShotDamageCoef()) text += TextFormat::FloatText(element * 100.0f) + "% /";
            while (!text.empty() && text.back() == '/') text.pop_back();
            break;
        }
    }
    return LocalizationExtentions::Localized(row->label) + ": " + ADDITIONAL_PARAMATER_COLOR_HEX + text + close;
}

std::string Parameters::Info() const {
    std::string info;
    // A repeated key gets a line for each occurrence, all with the first value.
    for (ParameterEnum key : keys_) info += GetParameterInfo(key) + "\n";
    while (!info.empty() && info.back() == '\n') info.pop_back();
    return info;
}

void to_json(nlohmann::json& j, const Parameters& bag) {
    nlohmann::json keys = nlohmann::json::array();
    for (ParameterEnum key : bag.Keys()) keys.push_back(std::string(ParameterEnumName(key)));
    j = nlohmann::json{{"keys", std::move(keys)}, {"values", bag.Values()}};
}

// Throws on the first problem, including a missing "keys" or "values" field.
void from_json(const nlohmann::json& j, Parameters& bag) {
    const auto names = j.at("keys").get<std::vector<std::string>>();
    const auto values = j.at("values").get<std::vector<std::string>>();
    if (names.size() != values.size()) {
        throw nlohmann::json::other_error::create(501, "a bag needs one value per key", &j);
    }
    // Entries collect in a local bag that replaces the target at the very end, so a throw halfway
    // leaves the target as it was.
    Parameters read;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto key = ParseParameterEnum(names[i]);
        if (!key) throw nlohmann::json::other_error::create(501, "unknown parameter key " + names[i], &j);
        // Duplicates are refused here, unlike in the list constructor, because a second value
        // would be silently ignored by the getters.
        if (read.IsContains(*key)) throw nlohmann::json::other_error::create(501, "key written twice " + names[i], &j);
        if (!ValueFits(*key, values[i])) {
            throw nlohmann::json::other_error::create(501, "value of " + names[i] + " is not a number", &j);
        }
        read.keys_.push_back(*key);
        read.values_.push_back(values[i]);
    }
    bag = std::move(read);
}

}  // namespace tarnvale
