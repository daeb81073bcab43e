/*
 * Turns one quest's daily record into totals, and into stored text and back. The totals walk the
 * list of played games and are computed anew at each call, while the gold and rune counts are
 * plain sums kept apart from the games. Serialize() and Deserialize() are a pair that must change
 * together: the order and separators written by one are what the other reads by position.
 * TimeText() and ParseTime() do the same for the creation time inside that text. Damage to the
 * head of a record refuses it whole, but a damaged game costs only that game.
 */
#include "statistics/DailyStatistics.h"

#include <array>
#include <cstdio>
#include <ctime>

#include "foundation/tools/Console.h"
#include "foundation/tools/Extension.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/Preferences.h"

namespace tarnvale {
namespace {

constexpr const char* kClass = "DailyStatistics";

// Whole seconds only, because the stored text has no finer part; a fraction kept here would be
// lost at the first save and reload.
DailyStatistics::Clock::time_point NowToTheSecond() {
    return std::chrono::time_point_cast<std::chrono::seconds>(DailyStatistics::Clock::now());
}

}  // namespace

DailyStatistics::DailyStatistics() : DailyStatistics(VALID_DURATION_HOURS) {}

DailyStatistics::DailyStatistics(std::int32_t validDurationHours)
    : validDurationHours_(validDurationHours), createTime_(NowToTheSecond()) {}

// The constructor stamps the current time, so the source's creation time has to be put back
// afterwards, or the copy's validity would start afresh.
DailyStatistics DailyStatistics::CopyFrom(const DailyStatistics& source) {
    DailyStatistics copy(source.validDurationHours_);
    copy.createTime_ = source.createTime_;
    copy.playedGames_ = source.playedGames_;
    return copy;
}

// The limit itself is already too late: with 24 hours, a record is valid at 23:59:59 of age and no
// longer valid at 24:00:00.
bool DailyStatistics::IsValid() const { return Clock::now() - createTime_ < std::chrono::hours(validDurationHours_); }

int DailyStatistics::HowMatchEnemyKilled(std::string_view enemyType) const {
    int total = 0;
    for (const GameSessionStatistics& game : playedGames_) {
        total += enemyType.empty() ? game.TotalKelledEnemy() : game.EnemyKilled(enemyType);
    }
    return total;
}

int DailyStatistics::HeroLevelsGetted() const {
    int total = 0;
    for (const GameSessionStatistics& game : playedGames_) total += game.HeroLevelGetted();
    return total;
}

int DailyStatistics::WinWithHeroTimes(HeroType heroType) const {
    int total = 0;
    for (const GameSessionStatistics& game : playedGames_) {
        if (game.GameResult() == GameResultEnum::Win && game.IsHeroTypeEquals(heroType)) ++total;
    }
    return total;
}

// The class is a bit mask, so a win counts when its class shares at least one bit with the one
// asked for, not only when both are equal.
int DailyStatistics::WinWithCharacterTimes(CharacterClassEnum characterClass) const {
    int total = 0;
    for (const GameSessionStatistics& game : playedGames_) {
        if (game.GameResult() == GameResultEnum::Win && game.IsValidCharacterClass(characterClass)) ++total;
    }
    return total;
}

int DailyStatistics::AbilityUses() const {
    int total = 0;
    for (const GameSessionStatistics& game : playedGames_) total += game.AbilityUseTimes();
    return total;
}

int DailyStatistics::GettedUserExperience() const {
    int total = 0;
    for (const GameSessionStatistics& game : playedGames_) total += game.UserExperienceGetted();
    return total;
}

// The text is in the device's current time zone, so the same moment reads differently after a zone
// change. A four-digit year gives 19 characters, well within the buffer.
std::string DailyStatistics::TimeText(Clock::time_point time) {
    const std::time_t seconds = Clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::array<char, 32> buffer{};
    std::strftime(buffer.data(), buffer.size(), "%Y-%m-%d %H:%M:%S", &local);
    return buffer.data();
}

// Reads what TimeText() writes and gives nothing for a text that doesn't match to its end.
std::optional<DailyStatistics::Clock::time_point> DailyStatistics::ParseTime(std::string_view text) {
    std::tm local{};
    int year = 0;
    int month = 0;
    int consumed = 0;
    // sscanf needs a terminated string, which a string_view doesn't promise.
    const std::string copy(text);
    // %n stores how many characters were read and isn't counted in the result, hence 6 and not 7.
    // Comparing it with the length refuses trailing text: "2024-03-05 10:20:30x" reads 19 of 20
    // characters.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &year, &month, &local.tm_mday, &local.tm_hour,
                    &local.tm_min, &local.tm_sec, &consumed) != 6 ||
        consumed != static_cast<int>(copy.size()) || month < 1 || month > 12 || local.tm_mday < 1 ||
        local.tm_mday > 31 || local.tm_hour > 23 || local.tm_min > 59 || local.tm_sec > 60 || year < 1900) {
        return std::nullopt;
    }
    // std::tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    // -1 lets mktime decide whether summer time applied on that date; 0 would shift summer times
    // by an hour.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    return Clock::from_time_t(seconds);
}

// A record with 5 gold spent, 0 runes spent, 12 gold gained and 3 runes gained reads
// "8760|2024-03-05 10:20:30&5&0&12&3", and two games add "|[...];[...]". Without games the third
// part is left out altogether.
std::string DailyStatistics::Serialize() const {
    std::string text = std::to_string(validDurationHours_) + "|" + TimeText(createTime_);
    for (int count : {spentedGold_, spentedRune_, gettedGold_, gettedRune_}) {
        text += '&';
        text += std::to_string(count);
    }
    if (!playedGames_.empty()) {
        text += '|';
        for (std::size_t i = 0; i < playedGames_.size(); ++i) {
            if (i > 0) text += ';';
            text += '[';
            text += playedGames_[i].Serialize();
            text += ']';
        }
    }
    return text;
}

void DailyStatistics::Save(std::string_view dailyQuestId) const {
    engine::StoredPreferences::SetString(std::string(DAILY_STATISTICS_KEY) + std::string(dailyQuestId), Serialize());
    if (!engine::StoredPreferences::Save()) {
        Console::Error(kClass, "Save()", "the stored preferences were not written");
    }
}

// The first fault in validity, time or counts ends the reading, so a caller never gets a
// half-filled head.
std::optional<DailyStatistics> DailyStatistics::Deserialize(std::string_view source) {
    const std::vector<std::string_view> parts = Extension::SplitAll(source, "|");
    if (parts.size() < 2 || parts.size() > 3) {
        Console::Error(kClass, "Deserialize()", "not a daily record: parts", parts.size());
        return std::nullopt;
    }
    const std::optional<std::int32_t> hours = TextFormat::ParseInt32(parts[0]);
    if (!hours) {
        Console::Error(kClass, "Deserialize()", "unreadable validity");
        return std::nullopt;
    }
    const std::vector<std::string_view> head = Extension::SplitAll(parts[1], "&");
    // An older form held the creation time alone.
    if (head.size() != 1 && head.size() != 5) {
        Console::Error(kClass, "Deserialize()", "unreadable counts: pieces", head.size());
        return std::nullopt;
    }
    const std::optional<Clock::time_point> created = ParseTime(head[0]);
    if (!created) {
        Console::Error(kClass, "Deserialize()", "unreadable creation time");
        return std::nullopt;
    }
    // Stays all zero for the one-piece form, since the loop below starts after the time and then
    // has nothing to read.
    std::array<std::int32_t, 4> counts{};
    for (std::size_t i = 1; i < head.size(); ++i) {
        const std::optional<std::int32_t> count = TextFormat::ParseInt32(head[i]);
        if (!count) {
            Console::Error(kClass, "Deserialize()", "unreadable count", i);
            return std::nullopt;
        }
        counts[i - 1] = *count;
    }
    // This also stamps the current time, which the next line replaces with the stored one.
    DailyStatistics record(*hours);
    record.createTime_ = *created;
    record.spentedGold_ = counts[0];
    record.spentedRune_ = counts[1];
    record.gettedGold_ = counts[2];
    record.gettedRune_ = counts[3];
    if (parts.size() == 3) {
        // Only the outermost brackets go here: "[a];[b]" becomes "a];[b", which the split on "];["
        // cuts into "a" and "b".
        std::string_view games = parts[2];
        while (!games.empty() && (games.front() == '[' || games.front() == ']')) games.remove_prefix(1);
        while (!games.empty() && (games.back() == '[' || games.back() == ']')) games.remove_suffix(1);
        for (std::string_view game : Extension::SplitAll(games, "];[")) {
            // A game that does not read is logged by its reader and left out.
            if (std::optional<GameSessionStatistics> played = GameSessionStatistics::Deserialize(game)) {
                record.playedGames_.push_back(std::move(*played));
            }
        }
    }
    return record;
}

}  // namespace tarnvale
