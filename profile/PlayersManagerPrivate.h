#pragma once

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "combat/HeroType.h"

// The profile's keys and the list forms its values are written in, for the
// files of PlayersManager (profile/PlayersManager*.cpp) and nothing else.
namespace tarnvale::playersmanager {

constexpr const char* kClass = "PlayersManager";

// Stored preferences.
constexpr const char* kLastFileName = "lastFileName";
constexpr const char* kCurrentLanguage = "currentLanguage";
constexpr const char* kStartIntroIsPlayed = "startIntroIsPlayed";

// Profile keys.
constexpr const char* kFbId = "fbId";
constexpr const char* kOrvaneId = "OrvaneId";
constexpr const char* kGoldCount = "goldCount";
constexpr const char* kRuneCount = "runeCount";
constexpr const char* kGoldReasons = "goldReasons";
constexpr const char* kRuneReasons = "runeReasons";
constexpr const char* kUserName = "lastUserName";
constexpr const char* kLocationCountry = "lastLocationCountry";
constexpr const char* kUserAge = "userAge";
constexpr const char* kUserGender = "userGender";
constexpr const char* kUserGameExperienceYears = "userGameExperienceYears";
constexpr const char* kUserLevel = "userLevel";
constexpr const char* kUserExperience = "userExperienceCount";
constexpr const char* kMultiplayerRank = "multiplayerRank";
constexpr const char* kMultiplayerRankRatePercent = "multiplayerRankRatePercent";
constexpr const char* kMultiplayerPercentToNextRank = "multiplayerPercentToNextRank";
constexpr const char* kHeroLevel = "heroLevel_";
constexpr const char* kHeroLevelBonus = "heroLevel_bonusLevel";
constexpr const char* kHeroExperience = "heroExperience_";
constexpr const char* kHeroAbilities = "heroAbilities_";
constexpr const char* kHeroAbilitiesBonus = "heroAbilities_bonusLevel_";
constexpr const char* kHeroThings = "heroThings_";
constexpr const char* kDefaultHeroThings = ",,,,,,";
constexpr const char* kBagThings = "bagThings";
constexpr const char* kShopBagCount = "shopBagCount";
// Things one bag slot stacks.
constexpr int kBagSlotCapacity = 5;
constexpr int kDefaultShopBagCount = 8;
constexpr const char* kBoosts = "boosts";
constexpr const char* kLastBoostsForGame = "lastBoostsForGame";
constexpr const char* kChests = "chests";
constexpr const char* kLastOpenChest = "lastOpenChestContent";
constexpr const char* kCountOfBougthChestsPerDay = "countOfBougthChestsPerDay";
constexpr const char* kLastDateOfBoughtChest = "lastDateOfBoughtChest";
constexpr const char* kMapChests = "map_chests";
// Server orders credited and not yet acknowledged as confirmed, by product.
constexpr const char* kDeliveredOrders = "deliveredOrders";
// Store transactions credited, by id; kept for good, as the store may report one again.
constexpr const char* kDeliveredPurchases = "deliveredPurchases";
constexpr const char* kAdventureProgress = "adventureProgress";
constexpr const char* kAdventureComplete = "adventureComplete";
constexpr const char* kIsAdventureModeCompleted = "isAdventureModeCompleted";
constexpr const char* kLastSelectHero = "lastSelectHero";
constexpr const char* kLastSelectHeroMenu = "lastSelectHero_menu";
constexpr const char* kLastDifficultyMode = "lastDifficultyMode";
constexpr const char* kLastDifficultyRange = "lastDifficultyRange";
constexpr const char* kTutorialAbility = "tutorial_ability";
constexpr const char* kMainMenuTutorial = "mainmenu_tutorial";

// Splits as the stored lists were written: every separator splits, empty
// pieces included ("" gives one empty piece).
inline std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

inline std::string Join(const std::vector<std::string>& parts, char separator, bool skipEmpty) {
    std::string text;
    bool first = true;
    for (const std::string& part : parts) {
        if (skipEmpty && part.empty()) continue;
        if (!first) text += separator;
        first = false;
        text += part;
    }
    return text;
}

// The identifier of an "id<separator>rest" entry: exactly the text before the
// first separator (the whole entry when there is none).
inline std::string_view EntryId(std::string_view entry, char separator) {
    const std::size_t at = entry.find(separator);
    return at == std::string_view::npos ? entry : entry.substr(0, at);
}

inline int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// a * b + c held to the int range, whatever the operands: the level rules
// multiply stored numbers that a server copy may have set to anything.
inline int SaturatingMulAdd(long long a, long long b, long long c) {
    long long product = 0;
    if (__builtin_mul_overflow(a, b, &product)) return (a < 0) != (b < 0) ? INT_MIN : INT_MAX;
    long long sum = 0;
    if (__builtin_add_overflow(product, c, &sum)) return c < 0 ? INT_MIN : INT_MAX;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

inline std::string HeroKey(const char* prefix, HeroType type) { return std::string(prefix) + ToString(type); }

}  // namespace tarnvale::playersmanager
