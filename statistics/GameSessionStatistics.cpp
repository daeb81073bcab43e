/*
 * Counts what happens in one game, answers the filters put to it, and converts it to and from a
 * line of comma-separated fields. A game is opened by a constructor, counted into, and closed by
 * GameSessionDone(), which fixes result, stars and end time. Fields have no names in the text:
 * Deserialize() relies on the positions Serialize() gives them. Reading is all or nothing, because
 * every field is parsed and checked before the record is built.
 */
#include "statistics/GameSessionStatistics.h"

#include <array>
#include <vector>

#include "foundation/tools/Console.h"
#include "foundation/tools/Extension.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/Time.h"

namespace tarnvale {
namespace {

constexpr const char* kClass = "GameSessionStatistics";
// The 13 integers and the two times; the kill list, when there is one, is the sixteenth field.
constexpr std::size_t kFieldsWithoutKills = 15;
constexpr std::size_t kFieldsWithKills = 16;

// Removes every c at both ends but none inside; a text made only of c becomes empty. The result
// points into the caller's text and must not outlive it.
std::string_view Strip(std::string_view text, char c) {
    while (!text.empty() && text.front() == c) text.remove_prefix(1);
    while (!text.empty() && text.back() == c) text.remove_suffix(1);
    return text;
}

}  // namespace

// The end equals the start at first, so the duration is 0 until the game is closed. This relies on
// startTime_ being declared before endTime_, as members are set in order of declaration.
GameSessionStatistics::GameSessionStatistics(GameModeEnum gameMode, CharacterClassEnum characterClass,
                                             HeroType heroType)
    : gameMode_(gameMode),
      heroType_(heroType),
      characterClass_(characterClass),
      startTime_(engine::Time::RealTimeSinceStart()),
      endTime_(startTime_) {}

GameSessionStatistics::GameSessionStatistics(int episode, CharacterClassEnum characterClass, HeroType heroType)
    : GameSessionStatistics(GameModeEnum::Adventure, characterClass, heroType) {
    // Set in the body because a delegating constructor can't initialise members of its own.
    episode_ = episode;
}

void GameSessionStatistics::GameSessionDone(GameResultEnum gameResult, int starsGetted) {
    gameResult_ = gameResult;
    starsGetted_ = starsGetted;
    endTime_ = engine::Time::RealTimeSinceStart();
}

// The search works on the view itself; a string is built only for the first kill of a type. The
// text form relies on types without ',' or ';'.
void GameSessionStatistics::EnemyKill(std::string_view enemyType) {
    auto it = killedEnemys_.find(enemyType);
    if (it == killedEnemys_.end()) {
        killedEnemys_.emplace(std::string(enemyType), 1);
    } else {
        ++it->second;
    }
}

int GameSessionStatistics::EnemyKilled(std::string_view enemyType) const {
    auto it = killedEnemys_.find(enemyType);
    return it == killedEnemys_.end() ? 0 : it->second;
}

int GameSessionStatistics::TotalKelledEnemy() const {
    int total = 0;
    for (const auto& [type, count] : killedEnemys_) total += count;
    return total;
}

// Any is a wildcard only in the value asked for. A game whose own mode is Any matches no other
// mode.
bool GameSessionStatistics::IsGameModeEquals(GameModeEnum value) const {
    return value == GameModeEnum::Any || value == gameMode_;
}

bool GameSessionStatistics::IsEpisodeEquals(int value) const {
    return value == static_cast<int>(EpisodeEnum::Any) || value == episode_;
}

// Bits 011 asked of a game with 010 share 010 and match; 100 shares nothing and doesn't. A value
// of zero matches no game.
bool GameSessionStatistics::IsValidCharacterClass(CharacterClassEnum value) const {
    return static_cast<std::int32_t>(value & characterClass_) != 0;
}

bool GameSessionStatistics::IsGameResultEquals(GameResultEnum value) const {
    if (value == GameResultEnum::Any) return true;
    // Looks for the two real outcomes, so a game still without a result fails here and passes only
    // for Any.
    if (value == GameResultEnum::WinOrLose) {
        return gameResult_ == GameResultEnum::Win || gameResult_ == GameResultEnum::Lose;
    }
    return value == gameResult_;
}

// With 2 stars, Two, OneOrMore and TwoOrMore hold, while One and Three don't: the plain names ask
// for the exact number.
bool GameSessionStatistics::IsGettedStarsEnough(StarEnum needStars) const {
    switch (needStars) {
        case StarEnum::One: return starsGetted_ == 1;
        case StarEnum::OneOrMore: return starsGetted_ > 0;
        case StarEnum::Two: return starsGetted_ == 2;
        case StarEnum::TwoOrMore: return starsGetted_ > 1;
        case StarEnum::Three: return starsGetted_ == 3;
        case StarEnum::Any: break;
    }
    return true;
}

std::string GameSessionStatistics::Serialize() const {
    // This order is the stored format. A number moved or inserted here would put stored records
    // out of step with the indexes used in Deserialize().
    const std::array<int, 13> numbers{static_cast<int>(gameMode_),
                                      episode_,
                                      static_cast<int>(gameResult_),
                                      starsGetted_,
                                      static_cast<int>(characterClass_),
                                      static_cast<int>(heroType_),
                                      abilityUseTimes_,
                                      deathHeroTimes_,
                                      runeGetted_,
                                      goldGetted_,
                                      goldSpented_,
                                      userExperienceGetted_,
                                      heroLevelGetted_};
    std::string text;
    for (int number : numbers) {
        text += std::to_string(number);
        text += ',';
    }
    // Invariant text: a culture's decimal comma would split the field.
    text += TextFormat::FloatText(startTime_);
    text += ',';
    text += TextFormat::FloatText(endTime_);
    // Kills of 3 orc and 1 wolf add ",*orc-3;wolf-1;*". Without kills the field is missing, not
    // empty, which gives the shorter of the two accepted lengths.
    if (!killedEnemys_.empty()) {
        text += ",*";
        for (const auto& [type, count] : killedEnemys_) {
            text += type;
            text += '-';
            text += std::to_string(count);
            text += ';';
        }
        text += '*';
    }
    return text;
}

// An empty text gives nothing without a log line; every other refusal is logged.
std::optional<GameSessionStatistics> GameSessionStatistics::Deserialize(std::string_view source) {
    if (source.empty()) return std::nullopt;
    const std::vector<std::string_view> fields = Extension::SplitAll(source, ",");
    if (fields.size() != kFieldsWithoutKills && fields.size() != kFieldsWithKills) {
        Console::Error(kClass, "Deserialize()", "not a game record: fields", fields.size());
        return std::nullopt;
    }
    std::array<int, 13> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<std::int32_t> value = TextFormat::ParseInt32(fields[i]);
        if (!value) {
            Console::Error(kClass, "Deserialize()", "unreadable number in field", i);
            return std::nullopt;
        }
        numbers[i] = *value;
    }
    const std::optional<float> startTime = TextFormat::ParseFloat(fields[13]);
    const std::optional<float> endTime = TextFormat::ParseFloat(fields[14]);
    if (!startTime || !endTime) {
        Console::Error(kClass, "Deserialize()", "unreadable start or end time");
        return std::nullopt;
    }
    // Checked as plain integers, before the casts below turn them into enum values.
    const int mode = numbers[0];
    const int result = numbers[2];
    const int hero = numbers[5];
    if (mode < 0 || mode > static_cast<int>(GameModeEnum::Cooperative) || result < 0 ||
        result > static_cast<int>(GameResultEnum::WinOrLose) || hero < static_cast<int>(HeroType::None) ||
        hero > static_cast<int>(HeroType::Spider)) {
        Console::Error(kClass, "Deserialize()", "mode, result or hero out of range", mode, result, hero);
        return std::nullopt;
    }
    std::map<std::string, int, std::less<>> kills;
    if (fields.size() == kFieldsWithKills) {
        // "*orc-3;wolf-1;*" loses its stars and then the final ';', which closes the last entry
        // and doesn't announce another. An empty entry would have no dash and refuse the whole
        // game.
        std::string_view list = Strip(fields[15], '*');
        if (!list.empty() && list.back() == ';') list.remove_suffix(1);
        for (std::string_view entry : Extension::SplitAll(list, ";")) {
            // The last "-" splits, so an enemy name with a dash survives.
            const std::size_t dash = entry.rfind('-');
            // "grey-wolf-4" splits into "grey-wolf" and 4. The test for a missing dash must come
            // first, since there is then no position to cut at.
            const std::optional<std::int32_t> count =
                dash == std::string_view::npos ? std::nullopt : TextFormat::ParseInt32(entry.substr(dash + 1));
            // A dash in first place means an empty type, which is refused like an unreadable
            // count.
            if (!count || dash == 0) {
                Console::Error(kClass, "Deserialize()", "unreadable kill entry");
                return std::nullopt;
            }
            // Adds up a type listed twice: "orc-2;orc-3" gives 5.
            kills[std::string(entry.substr(0, dash))] += *count;
        }
    }

    // The constructor takes the current time as start and end; both are overwritten below.
    GameSessionStatistics record(static_cast<GameModeEnum>(mode), static_cast<CharacterClassEnum>(numbers[4]),
                                 static_cast<HeroType>(hero));
    // For other modes the stored number is ignored and the episode stays 0, the value of
    // EpisodeEnum::Any.
    if (record.gameMode_ == GameModeEnum::Adventure) record.episode_ = numbers[1];
    record.gameResult_ = static_cast<GameResultEnum>(result);
    record.starsGetted_ = numbers[3];
    record.abilityUseTimes_ = numbers[6];
    record.deathHeroTimes_ = numbers[7];
    record.runeGetted_ = numbers[8];
    record.goldGetted_ = numbers[9];
    record.goldSpented_ = numbers[10];
    record.userExperienceGetted_ = numbers[11];
    record.heroLevelGetted_ = numbers[12];
    // Both times come from the text together, so the duration is the recorded one: 12.5 and 312.5
    // give 300.
    record.startTime_ = *startTime;
    record.endTime_ = *endTime;
    record.killedEnemys_ = std::move(kills);
    return record;
}

}  // namespace tarnvale
