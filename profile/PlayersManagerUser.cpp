/*
 * Keeps the current player's profile values and works out the experience needed for the next user
 * or hero level. Getters and setters go straight to the store that CurrentPlayer() returns and
 * hold no copy here, so a value belongs to whichever player is current at the call.
 * AddUserExperience ties the user part together: it compares the new total with a threshold built
 * from the stored level and settings_, may raise the level through SetUserLevel, and ends in
 * UpdateUserExperience. Those two setters also raise events; the other setters only store.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include "foundation/tools/ActionExtension.h"
#include "profile/PlayersManager.h"
#include "profile/PlayersManagerPrivate.h"
#include "social/FacebookManager.h"

namespace tarnvale {

using namespace playersmanager;

namespace {

std::string Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// NaN is tested first because std::clamp would hand it back: its comparisons with NaN are all
// false.
float Clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

// ---- user values ---------------------------------------------------------------

std::string PlayersManager::UserName() {
    IStorageData& store = CurrentPlayer();
    // A stored empty name would count as a value and hide the fallback below, so its key is
    // removed first.
    if (store.GetString(kUserName, "").empty()) store.DeleteKey(kUserName);
    std::string social;
    if (const FacebookManager* facebook = FacebookManager::ExistingInstance()) {
        // Trim drops the joining space when a part is missing: "Ann" and "" give "Ann", and two
        // empty parts give "".
        social = Trim(facebook->MyUserFirstName() + " " + facebook->MyUserLastName());
    }
    return store.GetString(kUserName, social);
}

void PlayersManager::SetUserName(std::string_view name) { CurrentPlayer().SetString(kUserName, name); }

std::string PlayersManager::LocationCountry() {
    IStorageData& store = CurrentPlayer();
    if (store.GetString(kLocationCountry, "").empty()) store.DeleteKey(kLocationCountry);
    std::string social;
    if (const FacebookManager* facebook = FacebookManager::ExistingInstance()) social = facebook->MyLocationCountry();
    return store.GetString(kLocationCountry, social);
}

void PlayersManager::SetLocationCountry(std::string_view country) {
    CurrentPlayer().SetString(kLocationCountry, country);
}

std::optional<int> PlayersManager::UserAge() {
    IStorageData& store = CurrentPlayer();
    // HasKey tells an age that was never set from a stored 0.
    if (!store.HasKey(kUserAge)) return std::nullopt;
    return store.GetInt(kUserAge);
}
void PlayersManager::SetUserAge(int age) { CurrentPlayer().SetInt(kUserAge, age); }

std::optional<GenderEnum> PlayersManager::UserGender() {
    IStorageData& store = CurrentPlayer();
    if (!store.HasKey(kUserGender)) return std::nullopt;
    return static_cast<GenderEnum>(store.GetInt(kUserGender));
}
void PlayersManager::SetUserGender(GenderEnum gender) {
    // The enumerator's number is what gets saved, so renumbering GenderEnum would change the
    // meaning of existing saves.
    CurrentPlayer().SetInt(kUserGender, static_cast<std::int32_t>(gender));
}

std::optional<int> PlayersManager::UserGameExperienceYears() {
    IStorageData& store = CurrentPlayer();
    if (!store.HasKey(kUserGameExperienceYears)) return std::nullopt;
    return store.GetInt(kUserGameExperienceYears);
}
void PlayersManager::SetUserGameExperienceYears(int years) { CurrentPlayer().SetInt(kUserGameExperienceYears, years); }

int PlayersManager::UserLevel() { return CurrentPlayer().GetInt(kUserLevel, 1); }

void PlayersManager::SetUserLevel(int level) {
    CurrentPlayer().SetInt(kUserLevel, level);
    // Raised after the store is written, so a listener that calls UserLevel() reads the new level.
    ActionExtension::SafeInvoke(OnUserLevelChanged, level);
}

int PlayersManager::UserExperience() { return CurrentPlayer().GetInt(kUserExperience, 0); }

void PlayersManager::UpdateUserExperience(int value, int difference) {
    CurrentPlayer().SetInt(kUserExperience, value);
    ActionExtension::SafeInvoke(OnUserExperienceChanged, value, difference);
}

int PlayersManager::MultiplayerRank() { return CurrentPlayer().GetInt(kMultiplayerRank, 1); }
void PlayersManager::SetMultiplayerRank(int rank) { CurrentPlayer().SetInt(kMultiplayerRank, rank); }
float PlayersManager::MultiplayerRankRatePercent() {
    // The setter stores only 0 to 1, so -1 means that no rate was ever set.
    return CurrentPlayer().GetFloat(kMultiplayerRankRatePercent, -1.0f);
}
void PlayersManager::SetMultiplayerRankRatePercent(float value) {
    CurrentPlayer().SetFloat(kMultiplayerRankRatePercent, Clamp01(value));
}
float PlayersManager::MultiplayerPercentToNextRank() {
    return CurrentPlayer().GetFloat(kMultiplayerPercentToNextRank, 1.0f);
}
void PlayersManager::SetMultiplayerPercentToNextRank(float value) {
    CurrentPlayer().SetFloat(kMultiplayerPercentToNextRank, Clamp01(value));
}

// ---- levels ----------------------------------------------------------------------

int PlayersManager::UserExperienceToNextUserLevel() const {
    // Level times the setting, plus 1000: at level 3 with a setting of 500 the threshold is 2500.
    return SaturatingMulAdd(UserLevel(), settings_.userExperiencePerUserLevel, 1000);
}

int PlayersManager::MaxUserLevel() const {
    // Past this level the experience to the next one no longer fits a counter.
    const int perLevel = settings_.userExperiencePerUserLevel;
    // Inverts the threshold formula, so the 1000 must match the one in
    // UserExperienceToNextUserLevel. A setting of zero or less never grows the threshold, hence no
    // cap and no division by zero.
    return perLevel > 0 ? (INT_MAX - 1000) / perLevel : INT_MAX;
}

void PlayersManager::AddUserExperience(int amount) {
    if (amount <= 0) return;
    int total = SaturatingAdd(UserExperience(), amount);
    // Read before SetUserLevel, since the threshold depends on the stored level. With a threshold
    // of 2500 at level 3, 2400 plus 300 gives level 4 and leaves 200.
    const int next = UserExperienceToNextUserLevel();
    // A threshold of zero or less grants no level and keeps the remainder below from dividing by
    // zero.
    if (next > 0 && total >= next) {
        // At the top level the experience still wraps; the level stays.
        const int level = UserLevel();
        if (level < MaxUserLevel()) SetUserLevel(level + 1);
        total %= next;
    }
    UpdateUserExperience(total, amount);
}

int PlayersManager::GetHeroLevel(HeroType type, bool isBonusStage) const {
    // Bonus stage levels have their own key per hero type, so the two levels advance separately;
    // an unset one reads as 1.
    return CurrentPlayer().GetInt(HeroKey(isBonusStage ? kHeroLevelBonus : kHeroLevel, type), 1);
}

int PlayersManager::SetHeroLevel(HeroType type, int level, bool isBonusStage) {
    CurrentPlayer().SetInt(HeroKey(isBonusStage ? kHeroLevelBonus : kHeroLevel, type), level);
    return level;
}

int PlayersManager::GetHeroExperience(HeroType type) const {
    return CurrentPlayer().GetInt(HeroKey(kHeroExperience, type), 0);
}

int PlayersManager::SetHeroExperience(HeroType type, int experience) {
    CurrentPlayer().SetInt(HeroKey(kHeroExperience, type), experience);
    return experience;
}

int PlayersManager::GetHeroExperienceToNextHeroLevel(HeroType type) const {
    // Uses the normal level, not the bonus stage one.
    return GetHeroExperienceToNextHeroLevel(type, GetHeroLevel(type, false));
}

// The hero type plays no part: level 3 with coefficients 10 and 50 needs 9 * 10 + 50 = 140 for any
// hero.
int PlayersManager::GetHeroExperienceToNextHeroLevel(HeroType, int level) const {
    // The square of any int fits 64 bits; the coefficient's product may not.
    return SaturatingMulAdd(static_cast<long long>(level) * level, settings_.heroExperienceFirstCoefficient,
                            settings_.heroExperienceSecondCoefficient);
}

}  // namespace tarnvale
