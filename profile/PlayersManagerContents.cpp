#include <algorithm>
#include <chrono>
#include <cstdio>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/AsciiText.h"
#include "profile/PlayersManager.h"
#include "profile/PlayersManagerPrivate.h"

namespace tarnvale {

using namespace playersmanager;

namespace {

// Dates in the profile: ISO 8601 in UTC to the second, the same on every device.
std::string DateText(std::chrono::system_clock::time_point date) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(date);
    const auto days = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day ymd{days};
    const std::chrono::hh_mm_ss time{seconds - days};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::optional<std::chrono::system_clock::time_point> ParseDate(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ssZ
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z') {
        return std::nullopt;
    }
    const auto number = [&](std::size_t at, std::size_t length) -> std::optional<int> {
        // Unsigned: a sign is not a digit of a date.
        const auto value = engine::AsciiText::ParseWhole<unsigned>(text.substr(at, length));
        if (!value) return std::nullopt;
        return static_cast<int>(*value);
    };
    const auto year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const auto hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                          std::chrono::day(static_cast<unsigned>(*day))};
    if (!ymd.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    return std::chrono::sys_days(ymd) + std::chrono::hours(*hour) + std::chrono::minutes(*minute) +
           std::chrono::seconds(*second);
}

// One "id|count" entry of the boost and chest lists. An entry whose count
// does not read is kept as it was written unless it is changed.
struct CountEntry {
    std::string id;
    std::optional<int> count;
    std::string text;
};

std::vector<CountEntry> ParseCounts(std::string_view key, const std::string& list) {
    std::vector<CountEntry> entries;
    for (std::string& text : Split(list, ',')) {
        if (text.empty()) continue;
        CountEntry entry;
        entry.id = std::string(EntryId(text, '|'));
        if (entry.id.size() < text.size()) {
            entry.count = TextFormat::ParseInt32(std::string_view(text).substr(entry.id.size() + 1));
        }
        if (!entry.count) Console::Warning(kClass, "unreadable entry", text, "in", std::string(key));
        entry.text = std::move(text);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string WriteCounts(const std::vector<CountEntry>& entries) {
    std::vector<std::string> parts;
    parts.reserve(entries.size());
    for (const CountEntry& entry : entries) parts.push_back(entry.text);
    return Join(parts, ',', true);
}

void SetCount(CountEntry& entry, int count) {
    entry.count = count;
    entry.text = entry.id + "|" + std::to_string(count);
}

}  // namespace

// ---- abilities -------------------------------------------------------------------

std::string PlayersManager::GetHeroAbility(HeroType type, std::string_view abilityId, bool isBonus) const {
    const std::string list =
        CurrentPlayer().GetString(HeroKey(isBonus ? kHeroAbilitiesBonus : kHeroAbilities, type), "");
    for (const std::string& entry : Split(list, ':')) {
        if (EntryId(entry, '=') != abilityId) continue;
        return entry.size() > abilityId.size() ? entry.substr(abilityId.size() + 1) : std::string();
    }
    return {};
}

bool PlayersManager::HeroAbilityIsUpgraded(HeroType type, std::string_view abilityId) const {
    const std::string data = GetHeroAbility(type, abilityId, false);
    if (data.empty()) return false;
    const std::string_view flag = EntryId(data, ';');
    if (const std::optional<bool> upgraded = TextFormat::ParseBool(flag)) return *upgraded;
    Console::Warning(kClass, "HeroAbilityIsUpgraded", "unreadable flag", std::string(flag), "of",
                     std::string(abilityId));
    return false;
}

void PlayersManager::SetHeroAbility(HeroType type, std::string_view abilityId, std::string_view data, bool isBonus) {
    IStorageData& store = CurrentPlayer();
    const std::string key = HeroKey(isBonus ? kHeroAbilitiesBonus : kHeroAbilities, type);
    std::vector<std::string> entries = Split(store.GetString(key, ""), ':');
    const std::string replacement = std::string(abilityId) + "=" + std::string(data);
    bool found = false;
    for (std::string& entry : entries) {
        if (EntryId(entry, '=') != abilityId) continue;
        entry = replacement;
        found = true;
    }
    if (!found) entries.push_back(replacement);
    store.SetString(key, Join(entries, ':', true));
}

void PlayersManager::ResetHeroAbility(HeroType type) { CurrentPlayer().DeleteKey(HeroKey(kHeroAbilities, type)); }

void PlayersManager::ResetBonusStageHeroAbility(HeroType type) {
    IStorageData& store = CurrentPlayer();
    store.DeleteKey(HeroKey(kHeroLevelBonus, type));
    store.DeleteKey(HeroKey(kHeroAbilitiesBonus, type));
}

// ---- things and bag ---------------------------------------------------------------

std::string PlayersManager::GetHeroThings(HeroType type) const {
    return CurrentPlayer().GetString(HeroKey(kHeroThings, type), kDefaultHeroThings);
}
void PlayersManager::SetHeroThings(HeroType type, std::string_view things) {
    CurrentPlayer().SetString(HeroKey(kHeroThings, type), things);
}
std::string PlayersManager::BagThings() const { return CurrentPlayer().GetString(kBagThings, ""); }
void PlayersManager::SetBagThings(std::string_view things) { CurrentPlayer().SetString(kBagThings, things); }
int PlayersManager::ShopBugCount() const { return CurrentPlayer().GetInt(kShopBagCount, kDefaultShopBagCount); }
void PlayersManager::SetShopBugCount(int count) { CurrentPlayer().SetInt(kShopBagCount, count); }

// ---- boosts and chests -------------------------------------------------------------

void PlayersManager::AddToList(std::string_view key, std::string_view id, int count,
                               engine::Event<void(const std::string&, int)>& changed) {
    IStorageData& store = CurrentPlayer();
    count = std::max(0, count);
    std::vector<CountEntry> entries = ParseCounts(key, store.GetString(key, ""));
    auto it = std::find_if(entries.begin(), entries.end(), [&](const CountEntry& e) { return e.id == id; });
    int total = count;
    if (it != entries.end()) {
        total = SaturatingAdd(it->count.value_or(0), count);
        SetCount(*it, total);
    } else {
        CountEntry entry{std::string(id), std::nullopt, {}};
        SetCount(entry, total);
        entries.push_back(std::move(entry));
    }
    store.SetString(key, WriteCounts(entries));
    ActionExtension::SafeInvoke(changed, std::string(id), total);
}

bool PlayersManager::RemoveFromList(std::string_view key, std::string_view id, int count,
                                    engine::Event<void(const std::string&, int)>& changed) {
    IStorageData& store = CurrentPlayer();
    count = std::max(0, count);
    std::vector<CountEntry> entries = ParseCounts(key, store.GetString(key, ""));
    auto it = std::find_if(entries.begin(), entries.end(), [&](const CountEntry& e) { return e.id == id; });
    if (it == entries.end()) return false;
    const int held = it->count.value_or(0);
    int remaining = 0;
    if (count < held) {
        remaining = held - count;
        SetCount(*it, remaining);
    } else {
        entries.erase(it);
    }
    store.SetString(key, WriteCounts(entries));
    ActionExtension::SafeInvoke(changed, std::string(id), remaining);
    return true;
}

int PlayersManager::CountInList(std::string_view key, std::string_view id) const {
    for (const CountEntry& entry : ParseCounts(key, CurrentPlayer().GetString(key, ""))) {
        if (entry.id == id) return entry.count.value_or(0);
    }
    return 0;
}

void PlayersManager::AddBoost(std::string_view boostId, int count) {
    AddToList(kBoosts, boostId, count, OnBoostsChanged);
}
bool PlayersManager::RemoveBoost(std::string_view boostId, int count) {
    return RemoveFromList(kBoosts, boostId, count, OnBoostsChanged);
}
int PlayersManager::HowManyBoostsIHave(std::string_view boostId) const { return CountInList(kBoosts, boostId); }

void PlayersManager::ClearBoosts() {
    IStorageData& store = CurrentPlayer();
    store.SetString(kBoosts, "");
    store.SetString(kLastBoostsForGame, "");
}

std::string PlayersManager::BoostsForGame() const { return CurrentPlayer().GetString(kLastBoostsForGame, ""); }
void PlayersManager::SetBoostsForGame(std::string_view boosts) {
    CurrentPlayer().SetString(kLastBoostsForGame, boosts);
}

void PlayersManager::AddChest(std::string_view chestId, int count) {
    AddToList(kChests, chestId, count, OnChestsChanged);
}
bool PlayersManager::RemoveChest(std::string_view chestId, int count) {
    return RemoveFromList(kChests, chestId, count, OnChestsChanged);
}
int PlayersManager::HowManyChestsIHave(std::string_view chestId) const { return CountInList(kChests, chestId); }

int PlayersManager::HowManyChestsIHave() const {
    int total = 0;
    for (const CountEntry& entry : ParseCounts(kChests, CurrentPlayer().GetString(kChests, ""))) {
        total = SaturatingAdd(total, entry.count.value_or(0));
    }
    return total;
}

std::vector<std::string> PlayersManager::HaveChestIds() const {
    std::vector<std::string> ids;
    for (CountEntry& entry : ParseCounts(kChests, CurrentPlayer().GetString(kChests, "")))
        ids.push_back(std::move(entry.id));
    return ids;
}

void PlayersManager::ResetChests() { CurrentPlayer().SetString(kChests, ""); }

std::string PlayersManager::LastOpenChest() const { return CurrentPlayer().GetString(kLastOpenChest, ""); }
void PlayersManager::SetLastOpenChest(std::string_view content) { CurrentPlayer().SetString(kLastOpenChest, content); }
int PlayersManager::CountOfBougthChestsPerDay() const { return CurrentPlayer().GetInt(kCountOfBougthChestsPerDay, 0); }
void PlayersManager::SetCountOfBougthChestsPerDay(int count) {
    CurrentPlayer().SetInt(kCountOfBougthChestsPerDay, count);
}

std::chrono::system_clock::time_point PlayersManager::LastDateOfBoughtChest() const {
    const auto now = std::chrono::system_clock::now();
    const std::string text = CurrentPlayer().GetString(kLastDateOfBoughtChest, DateText(now));
    if (const auto date = ParseDate(text)) return *date;
    Console::Warning(kClass, "LastDateOfBoughtChest", "unreadable date", text, "(read as now)");
    return now;
}

void PlayersManager::SetLastDateOfBoughtChest(std::chrono::system_clock::time_point date) {
    CurrentPlayer().SetString(kLastDateOfBoughtChest, DateText(date));
}

std::string PlayersManager::MapChests() const { return CurrentPlayer().GetString(kMapChests, ""); }
void PlayersManager::SetMapChests(std::string_view chests) { CurrentPlayer().SetString(kMapChests, chests); }

}  // namespace tarnvale
