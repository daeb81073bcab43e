/*
 * Names the single pictures by number and converts between number, name and JSON. The enumeration
 * and the name table describe the same keys and have to change together: turning a key into text
 * uses its value as the index into the table, while parsing searches the table by name. The JSON
 * functions build on these two, so settings that hold a key can be read from scene data by name or
 * by number.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace tarnvale {

// The single pictures the screens show, by key.
enum class UITextures : std::int32_t {
    // Values run from 0 without gaps because each one is also the key's position in
    // kUITexturesNames. A new key takes the next free value at the end, with a matching last row
    // in the table and a larger array size. Renumbering would also change what a number already
    // written in scene data selects.
    LoadingScreen_1 = 0,
    LoadingScreen_2 = 1,
    LoadingScreen_3 = 2,
    GlobalMap = 3,
    GlobalMapBackground = 4,
    // Level n has the value n + 4, so Level_16 is 20.
    Level_1 = 5,
    Level_2 = 6,
    Level_3 = 7,
    Level_4 = 8,
    Level_5 = 9,
    Level_6 = 10,
    Level_7 = 11,
    Level_8 = 12,
    Level_9 = 13,
    Level_10 = 14,
    Level_11 = 15,
    Level_12 = 16,
    Level_13 = 17,
    Level_14 = 18,
    Level_15 = 19,
    Level_16 = 20,
    Chest_1 = 21,
    Chest_2 = 22,
    Chest_3 = 23,
    ChestGlow = 24,
    MultiplayerBackground = 25,
    ComicsImage_1 = 26,
    ComicsImage_2 = 27,
    ComicsImage_3 = 28,
    ComicsImage_4 = 29,
    ComicsImage_5 = 30,
    GlobalMap_Cloud = 31,
    GlobalMap_Clouds_Cloud_beginning = 32,
    GlobalMap_Desert_Island01 = 33,
    GlobalMap_Grass_island01 = 34,
    GlobalMap_Grass_island02 = 35,
    GlobalMap_Grass_island03 = 36,
    GlobalMap_Grass_island04 = 37,
    GlobalMap_Grass_island05 = 38,
    GlobalMap_Grass_island06 = 39,
    // Snow island n has the value n + 39, so the tenth is 49.
    GlobalMap_Snow_island01 = 40,
    GlobalMap_Snow_island02 = 41,
    GlobalMap_Snow_island03 = 42,
    GlobalMap_Snow_island04 = 43,
    GlobalMap_Snow_island05 = 44,
    GlobalMap_Snow_island06 = 45,
    GlobalMap_Snow_island07 = 46,
    GlobalMap_Snow_island08 = 47,
    GlobalMap_Snow_island09 = 48,
    GlobalMap_Snow_island10 = 49,
    Bear_background = 50,
    Crow_background = 51,
    Fox_background = 52,
    Hawk_background = 53,
    Lion_background = 54,
    Salamander_background = 55,
    Snake_background = 56,
    Spider_background = 57,
    Poster_1 = 58,
    Poster_2 = 59,
    // Bonus level n has the value n + 59, so the seventh is 66.
    BonusLevel_1 = 60,
    BonusLevel_2 = 61,
    BonusLevel_3 = 62,
    BonusLevel_4 = 63,
    BonusLevel_5 = 64,
    BonusLevel_6 = 65,
    BonusLevel_7 = 66,
    // Stands apart from the other posters because it takes the next value after the bonus levels.
    // As the highest value, 67, it fixes the table's size at 68.
    Poster_3 = 67,
};

// Every key with its member name, in value order.
inline constexpr std::array<std::pair<UITextures, std::string_view>, 68> kUITexturesNames{{
    {UITextures::LoadingScreen_1, "LoadingScreen_1"},
    {UITextures::LoadingScreen_2, "LoadingScreen_2"},
    {UITextures::LoadingScreen_3, "LoadingScreen_3"},
    {UITextures::GlobalMap, "GlobalMap"},
    {UITextures::GlobalMapBackground, "GlobalMapBackground"},
    {UITextures::Level_1, "Level_1"},
    {UITextures::Level_2, "Level_2"},
    {UITextures::Level_3, "Level_3"},
    {UITextures::Level_4, "Level_4"},
    {UITextures::Level_5, "Level_5"},
    {UITextures::Level_6, "Level_6"},
    {UITextures::Level_7, "Level_7"},
    {UITextures::Level_8, "Level_8"},
    {UITextures::Level_9, "Level_9"},
    {UITextures::Level_10, "Level_10"},
    {UITextures::Level_11, "Level_11"},
    {UITextures::Level_12, "Level_12"},
    {UITextures::Level_13, "Level_13"},
    {UITextures::Level_14, "Level_14"},
    {UITextures::Level_15, "Level_15"},
    {UITextures::Level_16, "Level_16"},
    {UITextures::Chest_1, "Chest_1"},
    {UITextures::Chest_2, "Chest_2"},
    {UITextures::Chest_3, "Chest_3"},
    {UITextures::ChestGlow, "ChestGlow"},
    {UITextures::MultiplayerBackground, "MultiplayerBackground"},
    {UITextures::ComicsImage_1, "ComicsImage_1"},
    {UITextures::ComicsImage_2, "ComicsImage_2"},
    {UITextures::ComicsImage_3, "ComicsImage_3"},
    {UITextures::ComicsImage_4, "ComicsImage_4"},
    {UITextures::ComicsImage_5, "ComicsImage_5"},
    {UITextures::GlobalMap_Cloud, "GlobalMap_Cloud"},
    {UITextures::GlobalMap_Clouds_Cloud_beginning, "GlobalMap_Clouds_Cloud_beginning"},
    {UITextures::GlobalMap_Desert_Island01, "GlobalMap_Desert_Island01"},
    {UITextures::GlobalMap_Grass_island01, "GlobalMap_Grass_island01"},
    {UITextures::GlobalMap_Grass_island02, "GlobalMap_Grass_island02"},
    {UITextures::GlobalMap_Grass_island03, "GlobalMap_Grass_island03"},
    {UITextures::GlobalMap_Grass_island04, "GlobalMap_Grass_island04"},
    {UITextures::GlobalMap_Grass_island05, "GlobalMap_Grass_island05"},
    {UITextures::GlobalMap_Grass_island06, "GlobalMap_Grass_island06"},
    {UITextures::GlobalMap_Snow_island01, "GlobalMap_Snow_island01"},
    {UITextures::GlobalMap_Snow_island02, "GlobalMap_Snow_island02"},
    {UITextures::GlobalMap_Snow_island03, "GlobalMap_Snow_island03"},
    {UITextures::GlobalMap_Snow_island04, "GlobalMap_Snow_island04"},
    {UITextures::GlobalMap_Snow_island05, "GlobalMap_Snow_island05"},
    {UITextures::GlobalMap_Snow_island06, "GlobalMap_Snow_island06"},
    {UITextures::GlobalMap_Snow_island07, "GlobalMap_Snow_island07"},
    {UITextures::GlobalMap_Snow_island08, "GlobalMap_Snow_island08"},
    {UITextures::GlobalMap_Snow_island09, "GlobalMap_Snow_island09"},
    {UITextures::GlobalMap_Snow_island10, "GlobalMap_Snow_island10"},
    {UITextures::Bear_background, "Bear_background"},
    {UITextures::Crow_background, "Crow_background"},
    {UITextures::Fox_background, "Fox_background"},
    {UITextures::Hawk_background, "Hawk_background"},
    {UITextures::Lion_background, "Lion_background"},
    {UITextures::Salamander_background, "Salamander_background"},
    {UITextures::Snake_background, "Snake_background"},
    {UITextures::Spider_background, "Spider_background"},
    {UITextures::Poster_1, "Poster_1"},
    {UITextures::Poster_2, "Poster_2"},
    {UITextures::BonusLevel_1, "BonusLevel_1"},
    {UITextures::BonusLevel_2, "BonusLevel_2"},
    {UITextures::BonusLevel_3, "BonusLevel_3"},
    {UITextures::BonusLevel_4, "BonusLevel_4"},
    {UITextures::BonusLevel_5, "BonusLevel_5"},
    {UITextures::BonusLevel_6, "BonusLevel_6"},
    {UITextures::BonusLevel_7, "BonusLevel_7"},
    {UITextures::Poster_3, "Poster_3"},
}};

// Gives the member name by direct indexing, or the decimal number for a value outside the table:
// GlobalMap gives "GlobalMap", and a key cast from 100 gives "100".
inline std::string ToString(UITextures key) {
    // The unsigned cast lets one comparison cover both ends: a negative value such as -1 becomes a
    // huge index, fails the bound and is written as "-1".
    const auto index = static_cast<std::size_t>(key);
    if (index < kUITexturesNames.size()) return std::string(kUITexturesNames[index].second);
    return std::to_string(static_cast<std::int32_t>(key));
}

// The key of a member name, compared exactly; absent for anything else.
inline std::optional<UITextures> TryParseUITextures(std::string_view name) {
    // A linear search over the 68 rows, with no trimming or case folding: "Level_1" gives the
    // value 5, while "level_1" and an empty name run to the end and give nothing.
    for (const auto& [key, keyName] : kUITexturesNames) {
        if (keyName == name) return key;
    }
    return std::nullopt;
}

// Scene data names a key by its member name (a number is read as the value).
inline void to_json(nlohmann::json& j, UITextures key) { j = ToString(key); }
// Leaves key untouched when it throws, since each assignment comes only after its value has been
// obtained.
inline void from_json(const nlohmann::json& j, UITextures& key) {
    if (j.is_number_integer()) {
        // The number is taken as it stands, without a look in the table, so 3 gives GlobalMap and
        // 100 gives a key that has no name.
        key = static_cast<UITextures>(j.get<std::int32_t>());
        return;
    }
    // Neither a string nor an integer, for example null or 3.0, counts as not parsed, so it ends
    // in the same error as an unknown name.
    const std::optional<UITextures> parsed = j.is_string() ? TryParseUITextures(j.get<std::string>()) : std::nullopt;
    // 302 is the library's own id for a value of the wrong type, so callers that catch nlohmann
    // exceptions handle this one like any other type mismatch. The message quotes the offending
    // JSON.
    if (!parsed) throw nlohmann::json::type_error::create(302, "not a texture key: " + j.dump(), &j);
    key = *parsed;
}

}  // namespace tarnvale
