/*
 * Checks the statistics kept per daily quest: first the record itself with its text form, then the
 * manager that fills records from a running game. The record tests build objects directly and look
 * at round trips, copies, sums and refused texts. The manager tests set up a scene, start a game
 * and raise the static events that the manager counts into its current session. When the game
 * ends, that session is added to each open record and stored in the preferences. A record is
 * opened by the first request for its quest name, so tests that look at a record's games request
 * it before the game ends.
 */
#include "statistics/DailyStatistics.h"

#include <string>

#include <gtest/gtest.h>

#include "abilities/AbilitiesManager.h"
#include "adventure/AdventureModeManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameModeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "statistics/DailyStatisticsManager.h"
#include "tests/abilities/AbilityTestSupport.h"
#include "tests/abilities/StatChainSupport.h"
#include "tests/profile/PlayersManagerTestSupport.h"
#include "tests/support/StageRows.h"
#include "tests/support/TestHero.h"
#include "units/EnemyLifeEvents.h"
#include "units/GamePerson.h"
#include "units/Hero.h"
#include "units/HeroManager.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {
namespace {

using Clock = DailyStatistics::Clock;

// Records read the engine's clock: each test runs in a runtime of its own.
class DailyStatisticsTest : public test::SceneFixture {};

// An enemy as far as the kill event needs one.
class EnemyPerson final : public GamePerson {
public:
    // The return type needs its namespace because inside the class the plain name PersonType means
    // this method.
    tarnvale::PersonType PersonType() const override { return tarnvale::PersonType::Enemy; }
};

TEST_F(DailyStatisticsTest, ANewRecordIsValidForAYearWithAllCountsZeroAndNoGamesPart) {
    const DailyStatistics record;
    EXPECT_TRUE(record.IsValid());
    // 8760 hours are 365 days of 24. The text is the validity, a bar, the creation time and four
    // counts each led by "&"; the bar and the list of games are left out when there are no games.
    const std::string expected = "8760|" + DailyStatistics::TimeText(record.CreateTime()) + "&0&0&0&0";
    EXPECT_EQ(record.Serialize(), expected);
}

TEST_F(DailyStatisticsTest, ARecordOfZeroHoursIsNoLongerValid) {
    // Zero hours run out at the moment of creation, while one hour still lies ahead when it is
    // checked.
    EXPECT_FALSE(DailyStatistics(0).IsValid());
    EXPECT_TRUE(DailyStatistics(1).IsValid());
}

TEST_F(DailyStatisticsTest, TwoGamesAreBracketedAndSeparatedAndReadBackWithTheCounts) {
    DailyStatistics record(24);
    GameSessionStatistics first(1, CharacterClassEnum::Mage, HeroType::Fox);
    first.EnemyKill("Skeleton");
    first.GameSessionDone(GameResultEnum::Win, 3);
    GameSessionStatistics second(GameModeEnum::Multiplayer, CharacterClassEnum::Warrior, HeroType::Bear);
    second.GameSessionDone(GameResultEnum::Lose, 0);
    record.AddPlayedGame(first);
    record.AddPlayedGame(second);
    // Four different amounts, so that two counts swapped in the text or in reading would show.
    record.GetGold(30);
    record.SpentGold(7);
    record.SpentRune(2);
    record.GetRune(5);

    const std::string text = record.Serialize();
    // The text does not follow the order of the calls: spent gold 7, spent runes 2, gained gold
    // 30, gained runes 5. The games come after a second bar, each in square brackets with a
    // semicolon between them.
    const std::string head = "24|" + DailyStatistics::TimeText(record.CreateTime()) + "&7&2&30&5|";
    EXPECT_EQ(text, head + "[" + first.Serialize() + "];[" + second.Serialize() + "]");

    const auto read = DailyStatistics::Deserialize(text);
    ASSERT_TRUE(read.has_value());
    // Writing the read record again compares every part of the text at once; the checks below then
    // make sure that the values also reach the right read-outs.
    EXPECT_EQ(read->Serialize(), text);
    ASSERT_EQ(read->PlayedGames().size(), 2u);
    EXPECT_EQ(read->HowMatchEnemyKilled("Skeleton"), 1);
    EXPECT_EQ(read->WinWithHeroTimes(HeroType::Fox), 1);
    // The Bear's game was lost, so it is in the list but is no win.
    EXPECT_EQ(read->WinWithHeroTimes(HeroType::Bear), 0);
    EXPECT_EQ(read->GettedGold(), 30);
    EXPECT_EQ(read->SpentedGold(), 7);
}

// Leaving out all the counts is allowed and differs from giving too few, which is refused. Written
// again, the record takes the full form with four zeros.
TEST_F(DailyStatisticsTest, AnOlderTextWithOnlyADateReadsWithEveryCountZero) {
    const std::string date = DailyStatistics::TimeText(Clock::now());
    const auto read = DailyStatistics::Deserialize("48|" + date);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->ValidDurationHours(), 48);
    EXPECT_EQ(read->Serialize(), "48|" + date + "&0&0&0&0");
}

TEST_F(DailyStatisticsTest, ACreationTimeReadsBackToTheSecond) {
    // The text has no fractions of a second, so the time is cut to whole seconds first; otherwise
    // the comparison would fail on the lost remainder.
    const Clock::time_point now = std::chrono::time_point_cast<std::chrono::seconds>(Clock::now());
    const auto parsed = DailyStatistics::ParseTime(DailyStatistics::TimeText(now));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, now);
    // 24 hours from a day in 2001 are long over. An expired record still reads without error;
    // expiry shows in IsValid and not in the parsing.
    const auto old = DailyStatistics::Deserialize("24|2001-02-03 04:05:06&0&0&0&0");
    ASSERT_TRUE(old.has_value());
    EXPECT_FALSE(old->IsValid());
}

TEST_F(DailyStatisticsTest, ACopyKeepsTheGamesButNotTheCountsAndDoesNotShareItsList) {
    DailyStatistics source(100);
    source.AddPlayedGame(GameSessionStatistics(2, CharacterClassEnum::Rogue, HeroType::Snake));
    source.GetGold(40);
    // The copy takes over the validity of 100 hours, the creation time and the one game, but its
    // gold starts at 0 and not at 40.
    DailyStatistics copy = DailyStatistics::CopyFrom(source);
    EXPECT_EQ(copy.ValidDurationHours(), 100);
    EXPECT_EQ(copy.CreateTime(), source.CreateTime());
    EXPECT_EQ(copy.GettedGold(), 0);
    copy.AddPlayedGame(GameSessionStatistics(GameModeEnum::Cooperative, CharacterClassEnum::Mage, HeroType::Fox));
    EXPECT_EQ(copy.PlayedGames().size(), 2u);
    EXPECT_EQ(source.PlayedGames().size(), 1u);
    // Emptying the source last shows the independence from the other side: the copy keeps its two
    // games.
    source.Clear();
    EXPECT_EQ(copy.PlayedGames().size(), 2u);
}

TEST_F(DailyStatisticsTest, ReadOutsSumOverTheGames) {
    DailyStatistics record;
    // Two won games of different classes, each with the same amounts, so most sums are twice one
    // game's value: 10 + 10 = 20 experience.
    for (HeroType hero : {HeroType::Fox, HeroType::Lion}) {
        GameSessionStatistics game(1, hero == HeroType::Fox ? CharacterClassEnum::Mage : CharacterClassEnum::Warrior,
                                   hero);
        game.AddAbilityUse();
        game.AddHeroLevel();
        game.AddUserExperience(10);
        game.EnemyKill("Ork");
        game.EnemyKill("Gargoyle");
        game.GameSessionDone(GameResultEnum::Win, 1);
        record.AddPlayedGame(game);
    }
    // An empty name counts enemies of every kind: two games with one Ork and one Gargoyle each
    // make 4, while "Ork" alone makes 2.
    EXPECT_EQ(record.HowMatchEnemyKilled(""), 4);
    EXPECT_EQ(record.HowMatchEnemyKilled("Ork"), 2);
    EXPECT_EQ(record.AbilityUses(), 2);
    EXPECT_EQ(record.HeroLevelsGetted(), 2);
    EXPECT_EQ(record.GettedUserExperience(), 20);
    // The classes are combined as flags, and a game matches if its class is among them. The
    // Warrior's win counts and the Mage's does not, which leaves 1.
    EXPECT_EQ(record.WinWithCharacterTimes(CharacterClassEnum::Warrior | CharacterClassEnum::Range), 1);
}

struct BadRecord {
    const char* name;
    const char* text;
};

class DailyStatisticsBadTextTest : public test::SceneFixture, public ::testing::WithParamInterface<BadRecord> {};

// Unreadable text is reported by an empty optional plus a log line, so a caller has to test the
// result before using it.
TEST_P(DailyStatisticsBadTextTest, IsNoRecordAndIsLogged) {
    EXPECT_FALSE(DailyStatistics::Deserialize(GetParam().text).has_value());
    EXPECT_TRUE(LogCapture().Contains("DailyStatistics"));
}

// Each text has its own defect. Three counts are too few although none at all would do, and a
// third bar makes one part more than the form allows.
INSTANTIATE_TEST_SUITE_P(Texts, DailyStatisticsBadTextTest,
                         ::testing::Values(BadRecord{"Empty", ""}, BadRecord{"NoDate", "8760"},
                                           BadRecord{"LetterValidity", "x|2001-02-03 04:05:06&0&0&0&0"},
                                           BadRecord{"BadDate", "8760|yesterday&0&0&0&0"},
                                           BadRecord{"ThreeCounts", "8760|2001-02-03 04:05:06&0&0&0"},
                                           BadRecord{"LetterCount", "8760|2001-02-03 04:05:06&0&a&0&0"},
                                           BadRecord{"FourParts", "8760|2001-02-03 04:05:06&0&0&0&0|[]|x"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A level scene: profile, mode, game and the daily statistics manager.
class DailyStatisticsManagerTest : public test::PlayersManagerFixture {
protected:
    // The base fixture goes first, since Manager() comes from it. Hero and mode must be chosen
    // before a test starts a game, because the session takes its hero type and class from the
    // selected hero.
    void SetUp() override {
        PlayersManagerFixture::SetUp();
        engine::GameObject::Create("Mode").AddComponent<GameModeManager>();
        game_ = &engine::GameObject::Create("Game").AddComponent<GameManager>();
        daily_ = &engine::GameObject::Create("Daily").AddComponent<DailyStatisticsManager>();
        hero_ = &engine::GameObject::Create("Hero").AddComponent<test::TestHero>();
        Manager().SetLastSelectHero(HeroType::Salamander);
        // No stats template: the entry's class is the salamander's own (Mage).
        auto entry = std::make_shared<SelectHeroManager::HeroInfoContainer>();
        entry->heroType = HeroType::Salamander;
        SelectHeroManager::SetSelectedHero(entry);
        GameModeManager::SetCurrentMode(GameModeEnum::Adventure);
    }

    // The accessors follow the pointers without a test, so they may be used only after SetUp has
    // run.
    GameManager& Game() { return *game_; }
    DailyStatisticsManager& Daily() { return *daily_; }
    Hero& TheHero() { return *hero_; }

private:
    // These refer to components created on engine objects; the fixture does not delete them.
    GameManager* game_ = nullptr;
    DailyStatisticsManager* daily_ = nullptr;
    Hero* hero_ = nullptr;
};

TEST_F(DailyStatisticsManagerTest, AFinishedGameGoesIntoEveryOpenRecordAndIsSaved) {
    DailyStatisticsManager::StatisticsPerDailyQuest("quest1");
    DailyStatisticsManager::StatisticsPerDailyQuest("quest2");
    int changed = 0;
    auto token = DailyStatisticsManager::OnStatisticsChanged.Subscribe([&changed] { ++changed; });

    Game().StartGame();
    ASSERT_TRUE(Daily().CurrentGameSession().has_value());
    EXPECT_EQ(Daily().CurrentGameSession()->GetHeroType(), HeroType::Salamander);
    EXPECT_EQ(Daily().CurrentGameSession()->CharacterClass(), CharacterClassEnum::Mage);
    Game().LoseGame();

    // Two records were changed, but the notice came once for the game and not once per record.
    EXPECT_EQ(changed, 1);
    // The session ends with the game; from here on its numbers are found in the records.
    EXPECT_FALSE(Daily().CurrentGameSession().has_value());
    for (const char* quest : {"quest1", "quest2"}) {
        const DailyStatistics& record = DailyStatisticsManager::StatisticsPerDailyQuest(quest);
        ASSERT_EQ(record.PlayedGames().size(), 1u) << quest;
        EXPECT_EQ(record.PlayedGames()[0].GameResult(), GameResultEnum::Lose);
        // The test makes no save call of its own, so the stored text must come from the end of the
        // game.
        const std::string stored =
            engine::StoredPreferences::GetString(std::string(DailyStatistics::DAILY_STATISTICS_KEY) + quest);
        EXPECT_EQ(stored, record.Serialize()) << quest;
    }
}

TEST_F(DailyStatisticsManagerTest, AbilityHeroDeathAndKillEventsCountIntoTheGame) {
    AbilityBase& ability = engine::GameObject::Create("Ability").AddComponent<test::TestPassiveAbility>();
    EnemyPerson& enemy = engine::GameObject::Create("Enemy").AddComponent<EnemyPerson>();
    // Raises one event of each kind, so every counter should equal the number of calls made while
    // a game was being recorded.
    auto countAll = [&] {
        AbilitiesManager::OnAbilityActivated.Raise(ability, &enemy);
        HeroManager::OnHeroKilled.Raise(TheHero());
        EnemyLifeEvents::OnEnemyKilled.Raise(enemy, std::string("Skeleton"));
    };
    countAll();  // before the game: nothing to count into
    Game().StartGame();
    countAll();
    countAll();
    ASSERT_TRUE(Daily().CurrentGameSession().has_value());
    // Three calls were made in all; 2 and not 3 shows that the one before the start was dropped
    // and not kept for later.
    EXPECT_EQ(Daily().CurrentGameSession()->AbilityUseTimes(), 2);
    EXPECT_EQ(Daily().CurrentGameSession()->DeathHeroTimes(), 2);
    EXPECT_EQ(Daily().CurrentGameSession()->EnemyKilled("Skeleton"), 2);
}

TEST_F(DailyStatisticsManagerTest, ExperienceAndHeroLevelsCountOnlyWhileAGameIsRecorded) {
    Manager().AddUserExperience(5);
    HeroManager::OnHeroLevelChanged.Raise(TheHero(), 2);
    Game().StartGame();
    // The 5 points and the level change from before the start must not leak into the new session.
    EXPECT_EQ(Daily().CurrentGameSession()->UserExperienceGetted(), 0);
    EXPECT_EQ(Daily().CurrentGameSession()->HeroLevelGetted(), 0);
    Manager().AddUserExperience(7);
    HeroManager::OnHeroLevelChanged.Raise(TheHero(), 3);
    EXPECT_EQ(Daily().CurrentGameSession()->UserExperienceGetted(), 7);
    // A level change counts as one level gained. The 3 raised with the event is the level reached
    // and is not added.
    EXPECT_EQ(Daily().CurrentGameSession()->HeroLevelGetted(), 1);
}

struct StarsAtGameOver {
    const char* name;
    GameModeEnum mode;
    bool win;
    int stars;
};

class DailyStarsTest : public DailyStatisticsManagerTest, public ::testing::WithParamInterface<StarsAtGameOver> {};

TEST_P(DailyStarsTest, CountsTheRewardsStarsOnlyForAnAdventureWin) {
    test::PlaceStageTable(DataDir(), {{.id = "E1_S2_N", .episode = "1", .stage = "2", .level = "Level_002"}});
    auto& adventure = engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
    // Two of the three stars are earned, which gives the 2 expected for a win in adventure mode.
    adventure.CurrentReward().stars = {true, false, true};
    DailyStatisticsManager::StatisticsPerDailyQuest("q");
    // Replaces the adventure mode chosen in SetUp, and must do so before the game starts and its
    // session is made.
    GameModeManager::SetCurrentMode(GetParam().mode);
    Game().StartGame();
    if (GetParam().win) {
        Game().WinGame();
    } else {
        Game().LoseGame();
    }
    const DailyStatistics& record = DailyStatisticsManager::StatisticsPerDailyQuest("q");
    ASSERT_EQ(record.PlayedGames().size(), 1u);
    EXPECT_EQ(record.PlayedGames()[0].StarsGetted(), GetParam().stars);
}

// The same two stars lie ready in every case, so a 0 comes from the mode or the result and not
// from a missing reward.
INSTANTIATE_TEST_SUITE_P(Games, DailyStarsTest,
                         ::testing::Values(StarsAtGameOver{"AdventureWin", GameModeEnum::Adventure, true, 2},
                                           StarsAtGameOver{"AdventureLoss", GameModeEnum::Adventure, false, 0},
                                           StarsAtGameOver{"MultiplayerWin", GameModeEnum::Multiplayer, true, 0},
                                           StarsAtGameOver{"CooperativeWin", GameModeEnum::Cooperative, true, 0}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// No game is started here: gold and runes go straight into the open records and need no session.
// Three records show that the change does not stop at the first one.
TEST_F(DailyStatisticsManagerTest, GoldAndRuneChangesGoToEveryOpenRecord) {
    for (const char* quest : {"a", "b", "c"}) DailyStatisticsManager::StatisticsPerDailyQuest(quest);
    DailyStatisticsManager::GetGold(50);
    DailyStatisticsManager::SpentRune(3);
    for (const char* quest : {"a", "b", "c"}) {
        EXPECT_EQ(DailyStatisticsManager::StatisticsPerDailyQuest(quest).GettedGold(), 50) << quest;
        EXPECT_EQ(DailyStatisticsManager::StatisticsPerDailyQuest(quest).SpentedRune(), 3) << quest;
    }
}

TEST_F(DailyStatisticsManagerTest, AResetQuestStartsOverWithANewEmptyRecord) {
    DailyStatisticsManager::StatisticsPerDailyQuest("q").GetGold(9);
    // Stores the 9 gold, so that Reset has a saved text to remove as well as an open record.
    DailyStatisticsManager::SaveAllStatistics();
    const std::string key = std::string(DailyStatistics::DAILY_STATISTICS_KEY) + "q";
    ASSERT_TRUE(engine::StoredPreferences::HasKey(key));
    DailyStatisticsManager::Reset("q");
    EXPECT_FALSE(engine::StoredPreferences::HasKey(key));
    EXPECT_EQ(DailyStatisticsManager::OpenRecordCount(), 0);
    // Asking again opens a new record. Had the stored text survived the reset, the 9 gold would be
    // read back here.
    EXPECT_EQ(DailyStatisticsManager::StatisticsPerDailyQuest("q").GettedGold(), 0);
}

TEST_F(DailyStatisticsManagerTest, AStoredRecordIsReadOnFirstRequestAndAnUnreadableOneIsLoggedAndReplaced) {
    DailyStatistics stored(12);
    stored.SpentGold(4);
    // Writes to the preferences without opening a record in the manager, so the request below has
    // to read the stored text.
    stored.Save("kept");
    // The word has no bar and so no date part, which makes it unreadable as a record.
    engine::StoredPreferences::SetString(std::string(DailyStatistics::DAILY_STATISTICS_KEY) + "broken", "garbage");
    EXPECT_EQ(DailyStatisticsManager::StatisticsPerDailyQuest("kept").SpentedGold(), 4);
    EXPECT_EQ(DailyStatisticsManager::StatisticsPerDailyQuest("kept").ValidDurationHours(), 12);
    const DailyStatistics& replaced = DailyStatisticsManager::StatisticsPerDailyQuest("broken");
    // The replacement is a new record with the standard validity, so a damaged text costs the
    // quest its old numbers but does not stop it.
    EXPECT_EQ(replaced.ValidDurationHours(), DailyStatistics::VALID_DURATION_HOURS);
    EXPECT_TRUE(LogCapture().Contains("unreadable stored record"));
}

TEST_F(DailyStatisticsManagerTest, ThePauseSavesTheRecordsButAResumeDoesNot) {
    DailyStatisticsManager::StatisticsPerDailyQuest("q").GetRune(6);
    const std::string key = std::string(DailyStatistics::DAILY_STATISTICS_KEY) + "q";
    // The resume has to come first: after a pause the key would exist and its absence could no
    // longer be checked. It also shows that gaining a rune does not save by itself.
    Runtime().SendApplicationPause(false);
    EXPECT_FALSE(engine::StoredPreferences::HasKey(key));
    Runtime().SendApplicationPause(true);
    EXPECT_EQ(engine::StoredPreferences::GetString(key),
              DailyStatisticsManager::StatisticsPerDailyQuest("q").Serialize());
}

TEST_F(DailyStatisticsManagerTest, OnlyTheFirstGameOfTheSceneIsRecorded) {
    DailyStatisticsManager::StatisticsPerDailyQuest("q");
    Game().StartGame();
    Game().WinGame();
    Game().StartGame();
    // The second start opens no session, so the loss that follows has nothing to add and the
    // record stays at one game.
    EXPECT_FALSE(Daily().CurrentGameSession().has_value());
    Game().LoseGame();
    EXPECT_EQ(DailyStatisticsManager::StatisticsPerDailyQuest("q").PlayedGames().size(), 1u);
}

}  // namespace
}  // namespace tarnvale
