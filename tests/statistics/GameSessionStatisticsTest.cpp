/*
 * Pins down the one-line text form of a game session record and the filters that are asked about a
 * session. Records are filled through the ordinary counting calls, written by Serialize as
 * comma-separated fields and read back by Deserialize, which answers an empty optional for text it
 * does not accept. Three parameterised suites send malformed texts, star requirements and result
 * filters through one test body each. SceneFixture supplies the clock that RunFor advances and the
 * log that LogCapture inspects.
 */
#include "statistics/GameSessionStatistics.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

// One more than the number of commas, so "a,b" gives 2 and an empty text gives 1. The kill list
// stays a single field because its entries are separated by semicolons.
int FieldCount(const std::string& text) {
    int fields = 1;
    for (char c : text) fields += c == ',' ? 1 : 0;
    return fields;
}

class GameSessionStatisticsTest : public test::SceneFixture {};

// These calls determine the literal prefix expected by the first test: mode 1 and episode 3 lead,
// the hero is the sixth field and the 120 experience the twelfth. Changing a value here means
// changing that prefix too.
GameSessionStatistics AdventureGame() {
    GameSessionStatistics game(3, CharacterClassEnum::Rogue, HeroType::Snake);
    game.AddAbilityUse();
    game.AddAbilityUse();
    game.AddHeroDeath();
    game.AddUserExperience(120);
    game.AddHeroLevel();
    game.GameSessionDone(GameResultEnum::Win, 2);
    return game;
}

TEST_F(GameSessionStatisticsTest, ARecordWithoutKillsHasFifteenFieldsAndReadsBackWhole) {
    // Moves the clock on before the record exists, so a start time lost in the round trip could
    // not pass by both sides being zero.
    RunFor(0.5f);
    const GameSessionStatistics game = AdventureGame();
    const std::string text = game.Serialize();
    EXPECT_EQ(FieldCount(text), 15);
    // With position 0, rfind can match only at the very start, which makes this a starts-with
    // check. The prefix covers 13 fields and its closing comma stops a last counter of 1 from
    // matching 10. The two times after it are left out.
    EXPECT_EQ(text.rfind("1,3,1,2,4,5,2,1,0,0,0,120,1,", 0), 0u) << text;

    const auto read = GameSessionStatistics::Deserialize(text);
    ASSERT_TRUE(read.has_value());
    // Writing the read record again compares all 15 fields at once, including those without an
    // accessor check below.
    EXPECT_EQ(read->Serialize(), text);
    EXPECT_EQ(read->Episode(), 3);
    EXPECT_EQ(read->GetHeroType(), HeroType::Snake);
    EXPECT_EQ(read->AbilityUseTimes(), 2);
    EXPECT_EQ(read->UserExperienceGetted(), 120);
    EXPECT_FLOAT_EQ(read->StartTime(), game.StartTime());
    EXPECT_TRUE(read->KilledEnemys().empty());
}

TEST_F(GameSessionStatisticsTest, KillsMakeASixteenthFieldInStarsAndReadBackPerType) {
    // The kills arrive after GameSessionDone has already been called on this record, and they are
    // still counted and written.
    GameSessionStatistics game = AdventureGame();
    game.EnemyKill("Skeleton");
    game.EnemyKill("Fire-Imp");
    game.EnemyKill("Skeleton");
    const std::string text = game.Serialize();
    EXPECT_EQ(FieldCount(text), 16);
    // Each entry is name, hyphen, count, semicolon. Fire-Imp comes first although a Skeleton was
    // killed before it, so the order is not that of the kills. Its own hyphen means that a reader
    // has to split "Fire-Imp-1" at the last one.
    EXPECT_NE(text.find(",*Fire-Imp-1;Skeleton-2;*"), std::string::npos) << text;

    const auto read = GameSessionStatistics::Deserialize(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->EnemyKilled("Skeleton"), 2);
    EXPECT_EQ(read->EnemyKilled("Fire-Imp"), 1);
    // A type that was never killed answers 0 rather than failing.
    EXPECT_EQ(read->EnemyKilled("Ork"), 0);
    EXPECT_EQ(read->TotalKelledEnemy(), 3);
}

// A decimal comma would split a time such as 1,25 into two fields and lift the count above 15. The
// record is also never finished, which shows that an open session can be written and read back.
TEST_F(GameSessionStatisticsTest, TimesAreWrittenWithADecimalPointWhateverTheMachine) {
    RunFor(1.25f);
    GameSessionStatistics game(GameModeEnum::Cooperative, CharacterClassEnum::Mage, HeroType::Fox);
    const std::string text = game.Serialize();
    EXPECT_EQ(FieldCount(text), 15);
    const auto read = GameSessionStatistics::Deserialize(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_GT(read->StartTime(), 1.0f);
    EXPECT_FLOAT_EQ(read->StartTime(), game.StartTime());
}

// Both texts carry 3 in the episode field and differ only in the mode. Mode 2 reads back as
// episode 0, mode 1 keeps the 3.
TEST_F(GameSessionStatisticsTest, OnlyAnAdventureRecordKeepsItsEpisode) {
    const auto multiplayer = GameSessionStatistics::Deserialize("2,3,1,0,8,2,0,0,0,0,0,0,0,1.5,9");
    ASSERT_TRUE(multiplayer.has_value());
    EXPECT_EQ(multiplayer->GameMode(), GameModeEnum::Multiplayer);
    EXPECT_EQ(multiplayer->Episode(), 0);
    // The last two fields are the start and the end of the session: 9 - 1.5 = 7.5.
    EXPECT_FLOAT_EQ(multiplayer->GameSessionDuration(), 7.5f);
    const auto adventure = GameSessionStatistics::Deserialize("1,3,1,0,8,2,0,0,0,0,0,0,0,1.5,9");
    ASSERT_TRUE(adventure.has_value());
    EXPECT_EQ(adventure->Episode(), 3);
}

// The name becomes the suffix of the generated test's name, so it must be unique within the suite
// and hold only letters, digits and underscores.
struct BadText {
    const char* name;
    const char* text;
};

class GameSessionStatisticsBadTextTest : public test::SceneFixture, public ::testing::WithParamInterface<BadText> {};

// A rejected text has to leave a trace: at least one error, and a log line that names the class.
TEST_P(GameSessionStatisticsBadTextTest, IsNoRecordAndIsLogged) {
    EXPECT_FALSE(GameSessionStatistics::Deserialize(GetParam().text).has_value());
    EXPECT_GE(LogCapture().Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(LogCapture().Contains("GameSessionStatistics"));
}

// Each row breaks one thing in an otherwise acceptable text of 15 fields. The time split by a
// comma is the subtle one: it gives 16 fields, the legal number for a record with kills, so it
// cannot be refused by counting alone. Its last field, 9, is not a list in stars.
INSTANTIATE_TEST_SUITE_P(Texts, GameSessionStatisticsBadTextTest,
                         ::testing::Values(BadText{"TooFewFields", "1,3,1,0,8,2,0,0,0,0,0,0,0,1.5"},
                                           BadText{"TooManyFields", "1,3,1,0,8,2,0,0,0,0,0,0,0,1.5,9,*a-1;*,7"},
                                           BadText{"LetterInACounter", "1,3,1,0,8,2,x,0,0,0,0,0,0,1.5,9"},
                                           BadText{"CultureCommaSplitsTheTime", "1,3,1,0,8,2,0,0,0,0,0,0,0,1,5,9"},
                                           BadText{"ModeOutOfRange", "9,3,1,0,8,2,0,0,0,0,0,0,0,1.5,9"},
                                           BadText{"HeroOutOfRange", "1,3,1,0,8,42,0,0,0,0,0,0,0,1.5,9"},
                                           BadText{"KillWithoutCount", "1,3,1,0,8,2,0,0,0,0,0,0,0,1.5,9,*Skeleton;*"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// An empty text means that there is nothing to read, not that a record is damaged. It gives no
// record either, but must not raise an error.
TEST_F(GameSessionStatisticsTest, AnEmptyTextIsNoRecordWithoutALogLine) {
    EXPECT_FALSE(GameSessionStatistics::Deserialize("").has_value());
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

struct StarsCase {
    const char* name;
    StarEnum need;
    int stars;
    bool enough;
};

class StarsEnoughTest : public test::SceneFixture, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(StarsEnoughTest, Answers) {
    GameSessionStatistics game(1, CharacterClassEnum::Mage, HeroType::Fox);
    game.GameSessionDone(GameResultEnum::Win, GetParam().stars);
    EXPECT_EQ(game.IsGettedStarsEnough(GetParam().need), GetParam().enough);
}

// One and Two ask for exactly that number, so 2 stars fail One and 3 stars fail Two. The OrMore
// values are lower bounds, and Any is met even by 0 stars.
INSTANTIATE_TEST_SUITE_P(Needs, StarsEnoughTest,
                         ::testing::Values(StarsCase{"AnyWithNone", StarEnum::Any, 0, true},
                                           StarsCase{"OneWithOne", StarEnum::One, 1, true},
                                           StarsCase{"OneWithTwo", StarEnum::One, 2, false},
                                           StarsCase{"OneOrMoreWithNone", StarEnum::OneOrMore, 0, false},
                                           StarsCase{"OneOrMoreWithThree", StarEnum::OneOrMore, 3, true},
                                           StarsCase{"TwoWithThree", StarEnum::Two, 3, false},
                                           StarsCase{"TwoWithTwo", StarEnum::Two, 2, true},
                                           StarsCase{"TwoOrMoreWithOne", StarEnum::TwoOrMore, 1, false},
                                           StarsCase{"TwoOrMoreWithThree", StarEnum::TwoOrMore, 3, true},
                                           StarsCase{"ThreeWithTwo", StarEnum::Three, 2, false},
                                           StarsCase{"ThreeWithThree", StarEnum::Three, 3, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Pairs the result a session ended with and the result asked for. The two are not interchangeable,
// since only the asked side uses the combined values Any and WinOrLose.
struct ResultCase {
    const char* name;
    GameResultEnum result;
    GameResultEnum asked;
    bool equal;
};

class GameResultEqualsTest : public test::SceneFixture, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(GameResultEqualsTest, Answers) {
    GameSessionStatistics game(GameModeEnum::Multiplayer, CharacterClassEnum::Warrior, HeroType::Bear);
    game.GameSessionDone(GetParam().result, 0);
    EXPECT_EQ(game.IsGameResultEquals(GetParam().asked), GetParam().equal);
}

// WinOrLose covers both played-out endings but not Leave, while Any accepts Leave as well. The
// remaining rows compare plain results for equality.
INSTANTIATE_TEST_SUITE_P(
    Results, GameResultEqualsTest,
    ::testing::Values(ResultCase{"AnyAfterLeave", GameResultEnum::Leave, GameResultEnum::Any, true},
                      ResultCase{"WinOrLoseAfterLose", GameResultEnum::Lose, GameResultEnum::WinOrLose, true},
                      ResultCase{"WinOrLoseAfterWin", GameResultEnum::Win, GameResultEnum::WinOrLose, true},
                      ResultCase{"WinOrLoseAfterLeave", GameResultEnum::Leave, GameResultEnum::WinOrLose, false},
                      ResultCase{"WinAfterLose", GameResultEnum::Lose, GameResultEnum::Win, false},
                      ResultCase{"LeaveAfterLeave", GameResultEnum::Leave, GameResultEnum::Leave, true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Episode 0 is the wildcard here, as Any is for the mode. The class argument is a set of flags and
// matches on overlap: Mage | Range contains the record's Range, Mage | Warrior does not. Hero
// types are compared one to one.
TEST_F(GameSessionStatisticsTest, ModeEpisodeAndClassFiltersTreatAnyAsEverything) {
    GameSessionStatistics game(4, CharacterClassEnum::Range, HeroType::Hawk);
    EXPECT_TRUE(game.IsGameModeEquals(GameModeEnum::Any));
    EXPECT_TRUE(game.IsGameModeEquals(GameModeEnum::Adventure));
    EXPECT_FALSE(game.IsGameModeEquals(GameModeEnum::Cooperative));
    EXPECT_TRUE(game.IsEpisodeEquals(0));
    EXPECT_TRUE(game.IsEpisodeEquals(4));
    EXPECT_FALSE(game.IsEpisodeEquals(5));
    EXPECT_TRUE(game.IsValidCharacterClass(CharacterClassEnum::Mage | CharacterClassEnum::Range));
    EXPECT_FALSE(game.IsValidCharacterClass(CharacterClassEnum::Mage | CharacterClassEnum::Warrior));
    EXPECT_TRUE(game.IsHeroTypeEquals(HeroType::Hawk));
    EXPECT_FALSE(game.IsHeroTypeEquals(HeroType::Fox));
}

}  // namespace
}  // namespace tarnvale
