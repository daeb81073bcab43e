#include <chrono>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureModeManager.h"
#include "platform/engine/Preferences.h"
#include "profile/CheatsReasonChange.h"
#include "profile/OrderDeliveryReasonChange.h"
#include "social/AnalyticsManager.h"
#include "tests/profile/PlayersManagerTestSupport.h"
#include "tests/support/StageRows.h"

namespace tarnvale::test {
namespace {

class PlayersManagerContentsTest : public PlayersManagerFixture {
protected:
    std::string Stored(const char* key) {
        PlayersManager::SaveProfile();
        return OnDisk(Device()).GetString(key).value_or("<absent>");
    }
};

TEST_F(PlayersManagerContentsTest, AFreshProfileReadsItsDefaultsAndStoresThem) {
    PlayersManager& m = Manager();
    EXPECT_EQ(m.Gold(), 100);
    EXPECT_EQ(m.Rune(), 200);
    EXPECT_EQ(m.GetHeroLevel(HeroType::Fox), 1);
    EXPECT_EQ(m.GetHeroLevel(HeroType::Fox, true), 1);
    EXPECT_EQ(m.GetHeroExperience(HeroType::Fox), 0);
    EXPECT_EQ(PlayersManager::UserLevel(), 1);
    EXPECT_EQ(PlayersManager::MultiplayerRank(), 1);
    EXPECT_FLOAT_EQ(PlayersManager::MultiplayerRankRatePercent(), -1.0f);
    EXPECT_EQ(m.ShopBugCount(), 8);
    EXPECT_EQ(m.GetHeroThings(HeroType::Fox), ",,,,,,");
    EXPECT_EQ(m.LastSelectHero(), HeroType::Lion);
    EXPECT_EQ(m.LastDifficulty(), 2);
    EXPECT_EQ(m.LastDifficultyRange(), 1);
    EXPECT_FLOAT_EQ(m.GetVolume(SoundCategories::Music), 1.0f);
    EXPECT_FALSE(PlayersManager::UserAge().has_value());

    PlayersManager::SaveProfile();
    TXTStorageData disk = OnDisk(Device());
    EXPECT_EQ(disk.GetInt("goldCount"), 100);
    EXPECT_EQ(disk.GetInt("runeCount"), 200);
    EXPECT_EQ(disk.GetInt("heroLevel_Fox"), 1);
    EXPECT_TRUE(disk.HasKey("heroLevel_bonusLevelFox"));
    EXPECT_TRUE(disk.HasKey("heroExperience_Fox"));
    EXPECT_EQ(disk.GetInt("shopBagCount"), 8);
    EXPECT_EQ(disk.GetString("heroThings_Fox").value_or(""), ",,,,,,");
    EXPECT_FLOAT_EQ(disk.GetFloat("multiplayerRankRatePercent"), -1.0f);
    EXPECT_TRUE(disk.HasKey("Music"));
    EXPECT_FALSE(disk.HasKey("fbId"));  // only stored once read
    EXPECT_FALSE(disk.HasKey("userAge"));
}

class HeroExperienceTest : public PlayersManagerContentsTest,
                           public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(HeroExperienceTest, ExperienceToTheNextLevelIs200Plus100LSquared) {
    Manager().SetHeroLevel(HeroType::Snake, GetParam().first);
    EXPECT_EQ(Manager().GetHeroExperienceToNextHeroLevel(HeroType::Snake), GetParam().second);
    EXPECT_EQ(Manager().GetHeroExperienceToNextHeroLevel(HeroType::Crow, GetParam().first), GetParam().second);
}

// A level no rule reaches (a stored copy may hold one) is held at the int range.
INSTANTIATE_TEST_SUITE_P(Levels, HeroExperienceTest,
                         ::testing::Values(std::pair{1, 300}, std::pair{2, 600}, std::pair{3, 1100},
                                           std::pair{INT_MAX, INT_MAX}, std::pair{INT_MIN, INT_MAX}));

struct TopUserLevel {
    const char* name;
    int (*stored)(int top);
    int (*afterALevelUp)(int top);
};

class UserLevelAtTheTopTest : public PlayersManagerContentsTest, public ::testing::WithParamInterface<TopUserLevel> {};

TEST_P(UserLevelAtTheTopTest, ALevelUpNeverGoesPastTheTopNorWraps) {
    const int top = Manager().MaxUserLevel();
    const int stored = GetParam().stored(top);
    // The level as an older run or a server copy left it in the file.
    RestartRuntime();
    {
        TXTStorageData disk(Device());
        disk.SetInt("userLevel", stored);
        disk.Flush();
    }
    AddManager();
    ASSERT_EQ(PlayersManager::UserLevel(), stored);
    Manager().AddUserExperience(INT_MAX);
    EXPECT_EQ(PlayersManager::UserLevel(), GetParam().afterALevelUp(top));
    EXPECT_GE(Manager().UserExperienceToNextUserLevel(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, UserLevelAtTheTopTest,
    ::testing::Values(TopUserLevel{"BelowTheTop", [](int top) { return top - 1; }, [](int top) { return top; }},
                      TopUserLevel{"AtTheTop", [](int top) { return top; }, [](int top) { return top; }},
                      TopUserLevel{"AtTheIntMaximum", [](int) { return INT_MAX; }, [](int) { return INT_MAX; }}),
    [](const ::testing::TestParamInfo<TopUserLevel>& tested) { return std::string(tested.param.name); });

TEST_F(PlayersManagerContentsTest, UserLevelRuleAndAtMostOneLevelPerCall) {
    PlayersManager& m = Manager();
    EXPECT_EQ(m.UserExperienceToNextUserLevel(), 2000);
    std::vector<int> levels;
    std::vector<std::pair<int, int>> experience;
    auto a = PlayersManager::OnUserLevelChanged.Subscribe([&](int level) { levels.push_back(level); });
    auto b = PlayersManager::OnUserExperienceChanged.Subscribe(
        [&](int total, int difference) { experience.emplace_back(total, difference); });

    m.AddUserExperience(5000);
    m.AddUserExperience(0);

    EXPECT_EQ(PlayersManager::UserLevel(), 2);
    EXPECT_EQ(PlayersManager::UserExperience(), 1000);
    EXPECT_EQ(m.UserExperienceToNextUserLevel(), 3000);
    EXPECT_EQ(levels, std::vector<int>{2});
    EXPECT_EQ(experience, (std::vector<std::pair<int, int>>{{1000, 5000}}));
}

TEST_F(PlayersManagerContentsTest, ADebitOfZeroSucceedsAndLogsItsReason) {
    std::vector<std::pair<int, int>> events;
    auto sub = PlayersManager::OnGoldCountChanged.Subscribe([&](int g, int c) { events.emplace_back(g, c); });
    EXPECT_TRUE(Manager().TryDebitGold(0, CheatsReasonChange(100, 0, "free")));
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{100, 0}}));
    EXPECT_EQ(Stored("goldReasons"), "CheatsReasonChange,100,0,free");
}

struct RefusedDebit {
    const char* name;
    int amount;
    bool withReason;
};

void PrintTo(const RefusedDebit& c, std::ostream* os) { *os << c.name; }

class RefusedDebitTest : public PlayersManagerContentsTest, public ::testing::WithParamInterface<RefusedDebit> {};

TEST_P(RefusedDebitTest, ARefusedDebitChangesNothing) {
    int events = 0;
    auto a = PlayersManager::OnGoldCountChanged.Subscribe([&](int, int) { ++events; });
    auto b = PlayersManager::OnRuneCountChanged.Subscribe([&](int, int) { ++events; });
    const CheatsReasonChange reason(0, 0, "x");
    const ReasonChange* given = GetParam().withReason ? &reason : nullptr;
    EXPECT_FALSE(Manager().TryDebitGold(GetParam().amount, given));
    EXPECT_FALSE(Manager().TryDebitRune(GetParam().amount, given));
    EXPECT_EQ(Manager().Gold(), 100);
    EXPECT_EQ(Manager().Rune(), 200);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Stored("goldReasons"), "<absent>");
    EXPECT_EQ(AnalyticsManager::SpentGold(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedDebitTest,
                         ::testing::Values(RefusedDebit{"NoReason", 10, false}, RefusedDebit{"Negative", -1, true},
                                           RefusedDebit{"MoreThanHeld", 201, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(PlayersManagerContentsTest, CreditsIgnoreNonPositiveAmountsAndMissingReasons) {
    PlayersManager& m = Manager();
    m.CreditRune(0, CheatsReasonChange(200, 0, "x"));
    m.CreditGold(-5, CheatsReasonChange(100, -5, "x"));
    m.CreditGold(5, nullptr);
    EXPECT_EQ(Stored("runeReasons"), "<absent>");
    EXPECT_EQ(Stored("goldReasons"), "<absent>");
    m.CreditGold(1, CheatsReasonChange(100, 1, "x"));
    EXPECT_EQ(m.Gold(), 101);
    EXPECT_EQ(Stored("goldReasons"), "CheatsReasonChange,100,1,x");
}

TEST_F(PlayersManagerContentsTest, ReasonsAreLoggedInOrderAndAResetStartsTheLogAgain) {
    PlayersManager& m = Manager();
    m.CreditRune(5, OrderDeliveryReasonChange(200, 5, "com.morrowick.tarnvale.rune_pack_xxs"));
    ASSERT_TRUE(m.TryDebitRune(40, CheatsReasonChange(205, -40, "spend")));
    EXPECT_EQ(Stored("runeReasons"),
              "OrderDeliveryReasonChange,200,5,com.morrowick.tarnvale.rune_pack_xxs;CheatsReasonChange,205,-40,spend");
    EXPECT_EQ(m.Rune(), 165);

    m.ResetRune();
    EXPECT_EQ(m.Rune(), 200);
    m.CreditRune(1, CheatsReasonChange(200, 1, "again"));
    EXPECT_EQ(Stored("runeReasons"), "CheatsReasonChange,200,1,again");
}

TEST_F(PlayersManagerContentsTest, SpendingCountsInALevelButNotInTheMenu) {
    LoadScene(Scenes::Menu);
    ASSERT_TRUE(Manager().TryDebitGold(10, CheatsReasonChange(100, -10, "menu")));
    EXPECT_EQ(Manager().Gold(), 90);
    EXPECT_EQ(AnalyticsManager::SpentGold(), 10);
    EXPECT_EQ(engine::StoredPreferences::GetInt("Spent_gold"), 10);
    EXPECT_EQ(Manager().SpendGoldInGame(), 0);

    LoadScene(Scenes::AdventureLevel1_summer);
    PlayersManager& level = Manager();
    ASSERT_TRUE(level.TryDebitGold(10, CheatsReasonChange(90, -10, "a")));
    ASSERT_TRUE(level.TryDebitGold(10, CheatsReasonChange(80, -10, "b")));
    ASSERT_TRUE(level.TryDebitRune(7, CheatsReasonChange(200, -7, "c")));
    level.SetGettedGoldInGame(-4);
    EXPECT_EQ(level.SpendGoldInGame(), 20);
    EXPECT_EQ(level.SpendRuneInGame(), 7);
    EXPECT_EQ(level.GettedGoldInGame(), 0);
    level.SetGettedGoldInGame(15);
    level.SetGettedGoldInGame(5);
    EXPECT_EQ(level.GettedGoldInGame(), 20);
    EXPECT_EQ(AnalyticsManager::SpentGold(), 30);
    EXPECT_EQ(AnalyticsManager::SpentRune(), 7);
}

TEST_F(PlayersManagerContentsTest, StarsAreNeverLostAndStagesAreMatchedExactly) {
    PlayersManager& m = Manager();
    EXPECT_EQ(m.GetAdventureStars("E1_S1_N"), std::vector<bool>(3, false));
    int changes = 0;
    auto sub = PlayersManager::OnAdventureProgressChanged.Subscribe([&] { ++changes; });

    m.SetStarsForStage("E1_S1_N", {true, false, false});
    m.SetStarsForStage("E1_S11_N", {false, false, true});
    m.SetStarsForStage("E1_S1", {false, true, false});
    m.SetStarsForStage("E1_S1_N", {false, true, false});

    EXPECT_EQ(m.GetAdventureStars("E1_S1_N"), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(m.GetAdventureStars("E1_S11_N"), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(m.GetAdventureStars("E1_S1"), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(m.GetAdventureStars("E1"), std::vector<bool>(3, false));
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(Stored("adventureProgress"), "|E1_S1_N:True,True,False|E1_S11_N:False,False,True|E1_S1:False,True,False");
}

TEST_F(PlayersManagerContentsTest, MoreThanThreeStarFlagsAreKeptWithoutReadingPastTheStoredOnes) {
    PlayersManager& m = Manager();
    m.SetStarsForStage("B1", {false, true, false});
    m.SetStarsForStage("B1", {true, false, false, true, false});
    EXPECT_EQ(m.GetAdventureStars("B1"), (std::vector<bool>{true, true, false, true, false}));
    m.SetStarsForStage("B1", {false});
    EXPECT_EQ(m.GetAdventureStars("B1"), (std::vector<bool>{true, true, false, true, false}));
}

TEST_F(PlayersManagerContentsTest, BoostListAddsRemovesAndRaisesItsEvent) {
    PlayersManager& m = Manager();
    std::vector<std::pair<std::string, int>> events;
    auto sub = PlayersManager::OnBoostsChanged.Subscribe(
        [&](const std::string& id, int count) { events.emplace_back(id, count); });

    m.AddBoost("a", 1);
    m.AddBoost("a", 1);
    m.AddBoost("b", 1);
    EXPECT_EQ(m.HowManyBoostsIHave("a"), 2);
    EXPECT_TRUE(m.RemoveBoost("a", 5));
    EXPECT_FALSE(m.RemoveBoost("missing", 1));

    EXPECT_EQ(Stored("boosts"), "b|1");
    EXPECT_EQ(events, (std::vector<std::pair<std::string, int>>{{"a", 1}, {"a", 2}, {"b", 1}, {"a", 0}}));
    m.SetBoostsForGame("b");
    m.ClearBoosts();
    EXPECT_EQ(Stored("boosts"), "");
    EXPECT_EQ(m.BoostsForGame(), "");
}

TEST_F(PlayersManagerContentsTest, BoostAndChestIdsAreMatchedExactly) {
    PlayersManager& m = Manager();
    m.AddBoost("shield_big", 3);
    m.AddBoost("shield", 1);
    EXPECT_EQ(m.HowManyBoostsIHave("shield"), 1);
    EXPECT_EQ(m.HowManyBoostsIHave("shield_big"), 3);
    EXPECT_EQ(m.HowManyBoostsIHave("shie"), 0);
    EXPECT_TRUE(m.RemoveBoost("shield", 1));
    EXPECT_EQ(Stored("boosts"), "shield_big|3");
}

TEST_F(PlayersManagerContentsTest, ChestCountsAreNeverNegativeAndSumUp) {
    PlayersManager& m = Manager();
    std::vector<std::pair<std::string, int>> events;
    auto sub = PlayersManager::OnChestsChanged.Subscribe(
        [&](const std::string& id, int count) { events.emplace_back(id, count); });
    m.AddChest("c", -3);
    m.AddChest("d", 2);
    m.AddChest("e", 4);
    EXPECT_TRUE(m.RemoveChest("e", 1));
    EXPECT_TRUE(m.RemoveChest("d", -1));  // removes nothing, keeps the entry
    EXPECT_EQ(Stored("chests"), "c|0,d|2,e|3");
    EXPECT_EQ(m.HowManyChestsIHave(), 5);
    EXPECT_EQ(m.HaveChestIds(), (std::vector<std::string>{"c", "d", "e"}));
    EXPECT_EQ(events.front(), (std::pair<std::string, int>{"c", 0}));
    m.ResetChests();
    EXPECT_EQ(m.HowManyChestsIHave(), 0);
}

TEST_F(PlayersManagerContentsTest, AnUnreadableListEntryIsLoggedAndKept) {
    {
        // As a damaged or foreign profile could hold it, before the game opens it.
        TXTStorageData disk(Device());
        disk.SetString("chests", "ok|1,bad|x,lonely");
        disk.Flush();
    }
    PlayersManager& m = Manager();
    m.AddChest("ok", 2);
    EXPECT_EQ(m.HowManyChestsIHave("bad"), 0);
    EXPECT_EQ(m.HowManyChestsIHave(), 3);
    EXPECT_EQ(Stored("chests"), "ok|3,bad|x,lonely");
    EXPECT_TRUE(LogCapture().Contains("unreadable entry"));
}

TEST_F(PlayersManagerContentsTest, AbilityEntriesAreMatchedByTheirExactIdentifier) {
    PlayersManager& m = Manager();
    m.SetHeroAbility(HeroType::Fox, "fireball", "True;3");
    m.SetHeroAbility(HeroType::Fox, "fire", "False;1");
    EXPECT_EQ(m.GetHeroAbility(HeroType::Fox, "fireball"), "True;3");
    EXPECT_EQ(m.GetHeroAbility(HeroType::Fox, "fire"), "False;1");
    EXPECT_TRUE(m.HeroAbilityIsUpgraded(HeroType::Fox, "fireball"));
    EXPECT_FALSE(m.HeroAbilityIsUpgraded(HeroType::Fox, "fire"));
    EXPECT_FALSE(m.HeroAbilityIsUpgraded(HeroType::Fox, "fir"));

    m.SetHeroAbility(HeroType::Fox, "fire", "True;2");
    EXPECT_EQ(Stored("heroAbilities_Fox"), "fireball=True;3:fire=True;2");

    m.SetHeroAbility(HeroType::Fox, "fire", "True;9", true);
    m.SetHeroLevel(HeroType::Fox, 5, true);
    EXPECT_EQ(m.GetHeroAbility(HeroType::Fox, "fire", true), "True;9");
    m.ResetBonusStageHeroAbility(HeroType::Fox);
    EXPECT_EQ(m.GetHeroAbility(HeroType::Fox, "fire", true), "");
    EXPECT_EQ(m.GetHeroLevel(HeroType::Fox, true), 1);
    m.ResetHeroAbility(HeroType::Fox);
    EXPECT_EQ(m.GetHeroAbility(HeroType::Fox, "fireball"), "");
}

TEST_F(PlayersManagerContentsTest, TheChestPurchaseDateIsStoredInAnInvariantIsoForm) {
    using namespace std::chrono;
    const sys_seconds date = sys_days{year{2024} / March / 5} + hours{14} + minutes{7} + seconds{9};
    Manager().SetLastDateOfBoughtChest(date);
    EXPECT_EQ(Stored("lastDateOfBoughtChest"), "2024-03-05T14:07:09Z");
    EXPECT_EQ(Manager().LastDateOfBoughtChest(), date);
}

TEST_F(PlayersManagerContentsTest, AnUnreadableChestDateReadsAsNowAndIsKept) {
    {
        TXTStorageData disk(Device());
        disk.SetString("lastDateOfBoughtChest", "05/03/2024 14:07:09");
        disk.Flush();
    }
    PlayersManager& m = Manager();
    // "Now" is taken inside the call, so it lies between these two readings.
    const auto before = std::chrono::system_clock::now();
    const auto read = m.LastDateOfBoughtChest();
    const auto after = std::chrono::system_clock::now();
    EXPECT_GE(read, before);
    EXPECT_LE(read, after);
    EXPECT_TRUE(LogCapture().Contains("unreadable date"));
    EXPECT_EQ(Stored("lastDateOfBoughtChest"), "05/03/2024 14:07:09");
}

TEST_F(PlayersManagerContentsTest, ResetParamRestoresGoldAndTheDailyShopValues) {
    PlayersManager& m = Manager();
    m.CreditGold(50, CheatsReasonChange(100, 50, "x"));
    m.SetCountOfBougthChestsPerDay(3);
    m.SetShopBugCount(20);
    m.SetNeedToPlayMainMenuTutorial(1);
    m.SetTutorialAbilityIsUpgraded(true);
    std::vector<std::pair<int, int>> events;
    auto sub = PlayersManager::OnGoldCountChanged.Subscribe([&](int g, int c) { events.emplace_back(g, c); });

    m.ResetParam();

    EXPECT_EQ(m.Gold(), 100);
    EXPECT_EQ(Stored("goldReasons"), "");
    EXPECT_EQ(m.CountOfBougthChestsPerDay(), 0);
    EXPECT_EQ(m.ShopBugCount(), 8);
    EXPECT_EQ(m.NeedToPlayMainMenuTutorial(), 0);
    EXPECT_FALSE(m.TutorialAbilityIsUpgraded());
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{100, 0}}));
}

TEST_F(PlayersManagerContentsTest, GameCountersFollowTheMode) {
    PlayersManager& m = Manager();
    m.WinGame(GameModeEnum::Any);
    m.LoseGame(GameModeEnum::Any);
    EXPECT_EQ(m.TotalGamesPlayed(), 0);
    m.WinGame(GameModeEnum::Adventure);
    m.LoseGame(GameModeEnum::Adventure);
    m.WinGame(GameModeEnum::Multiplayer);
    m.LoseGame(GameModeEnum::Cooperative);
    EXPECT_EQ(m.AdventureModeGamesPlayed(), 2);
    EXPECT_EQ(m.AdventureModeGamesWinned(), 1);
    EXPECT_EQ(m.AdventureModeGamesLosses(), 1);
    EXPECT_EQ(m.MultiplayerModeGamesWinned(), 1);
    EXPECT_EQ(m.CooperativeModeGamesLosses(), 1);
    EXPECT_EQ(m.TotalGamesPlayed(), 4);
    EXPECT_EQ(m.TotalGamesWinned(), 2);
    EXPECT_EQ(m.TotalGamesLosses(), 2);
}

TEST_F(PlayersManagerContentsTest, AdventureCompletionAndItsReset) {
    PlayersManager& m = Manager();
    int stars = -1;
    EXPECT_FALSE(m.IsCompleteAdventure(stars));
    EXPECT_EQ(stars, 0);
    m.CompleteAdventure(42);
    EXPECT_TRUE(m.IsCompleteAdventure(stars));
    EXPECT_EQ(stars, 42);
    EXPECT_EQ(Stored("adventureComplete"), "42:True");

    test::PlaceStageTable(DataDir(), {{.id = "E1_S2_N", .episode = "1", .stage = "2"},
                                      {.id = "E3_S1_B", .episode = "3", .stage = "1", .type = "Bonus"}});
    engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
    m.SetStagePassedFirstTime("1_2");
    m.SetStagePassedFirstTime("3_1");
    m.SetStagePassedFirstTime("9_9");
    m.SetStarsForStage("E1_S2_N", {true, true, true});
    int changes = 0;
    auto sub = PlayersManager::OnAdventureProgressChanged.Subscribe([&] { ++changes; });

    m.ResetAdventureProgress();

    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(m.IsStagePassedFirstTime("1_2"));
    EXPECT_FALSE(m.IsStagePassedFirstTime("3_1"));
    EXPECT_TRUE(m.IsStagePassedFirstTime("9_9"));  // not a listed stage
    EXPECT_EQ(m.GetAdventureStars("E1_S2_N"), std::vector<bool>(3, false));
    EXPECT_FALSE(m.IsCompleteAdventure(stars));
}

TEST_F(PlayersManagerContentsTest, RankValuesAreClampedAndOptionalValuesStayAbsentUntilSet) {
    PlayersManager::SetMultiplayerRankRatePercent(1.5f);
    PlayersManager::SetMultiplayerPercentToNextRank(-0.5f);
    EXPECT_FLOAT_EQ(PlayersManager::MultiplayerRankRatePercent(), 1.0f);
    EXPECT_FLOAT_EQ(PlayersManager::MultiplayerPercentToNextRank(), 0.0f);
    EXPECT_FALSE(PlayersManager::UserGender().has_value());
    PlayersManager::SetUserGender(GenderEnum::Female);
    PlayersManager::SetUserAge(30);
    EXPECT_EQ(PlayersManager::UserGender(), GenderEnum::Female);
    EXPECT_EQ(PlayersManager::UserAge(), 30);
    EXPECT_EQ(PlayersManager::UserName(), "");
    PlayersManager::SetUserName("Ann");
    EXPECT_EQ(PlayersManager::UserName(), "Ann");
}

}  // namespace
}  // namespace tarnvale::test
