// Chests: what an opening draws, the reward texts the shop stores, taking a
// reward, and the chest kinds' manager with its tables and level drops.
#include "levels/DropChest.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/flow/TimerManager.h"
#include "foundation/tools/CsvFileReader.h"
#include "items/ThingBottle.h"
#include "items/ThingEquipment.h"
#include "items/ThingScroll.h"
#include "items/ThingsManager.h"
#include "levels/ChestReward.h"
#include "levels/DropChestsManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "presentation/GameChestControl.h"
#include "profile/PlayersManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// The braces pick the vector's range constructor, as string_view iterators don't convert to bytes.
// The result is a copy, independent of the text.
std::vector<std::uint8_t> DropChestTableBytes(std::string_view text) { return {text.begin(), text.end()}; }

// The things manager knows a ring, a bottle and a scroll.
class DropChestTest : public SceneFixture {
protected:
    // The three ids registered here, "ring", "life" and "poison", are the ones the chance tables
    // below may use. The inventory type given with an id corresponds to the list its row ends up
    // in: jewels to things, bottles to bottles, scrolls to scrolls.
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject::Create("Timers").AddComponent<TimerManager>();
        players = &engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        engine::GameObject& things = engine::GameObject::Create("Things");
        things.AddComponent<ThingsManager>();
        AddTemplate<ThingRing>(things, "ring", InventoryType::Jewels);
        AddTemplate<ThingBottleLife>(things, "life", InventoryType::Bottles);
        AddTemplate<ThingScrollPoisoning>(things, "poison", InventoryType::Scrolls);
    }

    // The thing is created as a child of the things manager's object. T must offer a Settings type
    // with the three fields set here, so a new thing kind can be added by naming its class.
    template <class T>
    static void AddTemplate(engine::GameObject& parent, const char* id, InventoryType type) {
        typename T::Settings settings;
        settings.thingId = id;
        settings.thingType = type;
        settings.availableForUse = true;
        engine::GameObject::Create(id, &parent.GetTransform()).AddComponent<T>(settings);
    }

    // The default table is a header without rows, which leaves all three chance lists empty. Init
    // reads the table before this returns, so the bytes and the reader can be locals. The chest
    // belongs to its own new game object, so one test can make several and keep the references.
    DropChest& MakeChest(const DropChest::Settings& settings, std::string_view table = "id,chance\n") {
        DropChest& chest = engine::GameObject::Create("Chest").AddComponent<DropChest>(settings);
        const std::vector<std::uint8_t> bytes = DropChestTableBytes(table);
        CsvFileReader reader(bytes);
        chest.Init(reader);
        return chest;
    }

    static int CountOf(const std::vector<ChestReward>& rewards, ChestRewardType type) {
        return static_cast<int>(
            std::count_if(rewards.begin(), rewards.end(), [type](const ChestReward& r) { return r.Type() == type; }));
    }

    // Set in SetUp and owned by the scene's "Players" object, not by the fixture.
    PlayersManager* players = nullptr;
};

TEST_F(DropChestTest, TheTableSortsItsIdsByKindAndSkipsAWeightThatDoesNotRead) {
    // Row by row: ring goes to things with 2, life to bottles, poison to scrolls. The quotes keep
    // "1,5" in one cell, and its comma is read as a decimal point, giving 1.5. The second ring row
    // is logged and skipped, so things keeps one entry, and "unknown" belongs to no registered
    // thing and lands in none of the lists.
    DropChest& chest = MakeChest({}, "id,chance\nring,2\nlife,\"1,5\"\npoison,3\nring,lots\nunknown,4\n");
    ASSERT_EQ(chest.ThingChances().size(), 1u);
    EXPECT_EQ(chest.ThingChances()[0].id, "ring");
    ASSERT_EQ(chest.BottleChances().size(), 1u);
    EXPECT_FLOAT_EQ(chest.BottleChances()[0].chance, 1.5f);
    ASSERT_EQ(chest.ScrollChances().size(), 1u);
    EXPECT_TRUE(LogCapture().Contains("weight of ring is not a number"));
}

// The cell is pasted into the table as it stands and expected again, unchanged, at the end of the
// log message.
struct UnusableWeightCase {
    std::string name;
    std::string cell;
};

class DropChestUnusableWeightTest : public DropChestTest, public ::testing::WithParamInterface<UnusableWeightCase> {};

// One such row used to make the sum unusable, so the table's good rows were never drawn.
TEST_P(DropChestUnusableWeightTest, IsLoggedAndLeftOutAndTheOtherRowsStillDraw) {
    DropChest::Settings settings;
    settings.rewardCount = 1;
    settings.bottle.forceDrop = true;
    // Both rows use the id "life", so the single entry left, with a weight of 5, shows that the
    // bad row was dropped and did not replace the good one.
    DropChest& chest = MakeChest(settings, "id,chance\nlife,5\nlife," + GetParam().cell + "\n");
    ASSERT_EQ(chest.BottleChances().size(), 1u);
    EXPECT_FLOAT_EQ(chest.BottleChances()[0].chance, 5.0f);
    EXPECT_TRUE(LogCapture().Contains("weight of life is not a number of zero or more: " + GetParam().cell));
    // The forced bottle has to come from the weighted draw, so getting "life" back proves that the
    // remaining weights still add up to something usable.
    const std::vector<ChestReward> rewards = chest.GenerateRewards();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].ThingId(), "life");
}

// The three cells do parse as numbers, unlike "lots" above, and each would spoil a sum in its own
// way: nan makes it nan, inf makes it infinite, and -5 cancels the good row, 5 + (-5) = 0.
INSTANTIATE_TEST_SUITE_P(Cells, DropChestUnusableWeightTest,
                         ::testing::Values(UnusableWeightCase{"NotANumber", "nan"},
                                           UnusableWeightCase{"Infinite", "inf"},
                                           UnusableWeightCase{"CancelsTheOthers", "-5"}),
                         [](const ::testing::TestParamInfo<UnusableWeightCase>& p) { return p.param.name; });

TEST_F(DropChestTest, ForcedThingsUpToTheRewardCountLeaveNothingElse) {
    DropChest::Settings settings;
    settings.chestType = DropChestType::Gold;
    settings.rewardCount = 3;
    settings.thing.forceDrop = true;
    // For things, from and to give a number of rewards, not an amount: five are asked for, the
    // reward count cuts them to three, and each has an amount of 1.
    settings.thing.from = 5;
    settings.thing.to = 5;
    // Gold is forced as well, yet it gets no slot. This pins the order, in which forced things are
    // served before forced gold.
    settings.gold.forceDrop = true;
    settings.thing.chance = 1;
    DropChest& chest = MakeChest(settings, "id,chance\nring,1\n");
    const std::vector<ChestReward> rewards = chest.GenerateRewards();
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(CountOf(rewards, ChestRewardType::Thing), 3);
    for (const ChestReward& reward : rewards) {
        EXPECT_EQ(reward.ThingId(), "ring");
        EXPECT_EQ(reward.Amount(), 1);
    }
    // With the slots filled by forced things there is nothing left to draw, and the pool holds no
    // makers afterwards. Compare the 98 left over when draws do take place below.
    EXPECT_TRUE(chest.Generators().empty());
}

TEST_F(DropChestTest, AForcedBottleFromAnEmptyTableGivesNothingAndKeepsItsSlot) {
    DropChest::Settings settings;
    settings.rewardCount = 1;
    // The chest has room for one reward and no bottle in its table. If the failed bottle used up
    // the slot, the forced gold after it would be lost.
    settings.bottle.forceDrop = true;
    settings.bottle.chance = 1;
    settings.gold.forceDrop = true;
    // For gold, from and to bound the amount of a single reward, so 7 to 7 gives one reward of
    // exactly 7.
    settings.gold.from = 7;
    settings.gold.to = 7;
    DropChest& chest = MakeChest(settings);
    const std::vector<ChestReward> rewards = chest.GenerateRewards();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].Type(), ChestRewardType::Gold);
    EXPECT_EQ(rewards[0].Amount(), 7);
}

TEST_F(DropChestTest, PoolDrawsThatYieldNothingStillCountAndAnEmptyPoolIsLogged) {
    DropChest::Settings settings;
    settings.rewardCount = 2;
    settings.bottle.chance = 1;  // every maker is a bottle, and there is no bottle
    DropChest& chest = MakeChest(settings);
    EXPECT_TRUE(chest.GenerateRewards().empty());
    // A lone weight of 1 is scaled up to 100 bottle makers. The two draws for the two rewards each
    // take one maker out, even though neither yields a bottle, so 98 remain. Counting empty draws
    // is what keeps the drawing from running on through the whole pool.
    EXPECT_EQ(chest.Generators().size(), 98u);
    // Default settings give no kind a chance, so the pool has nothing to draw from. That ends in a
    // log line and an empty list.
    DropChest::Settings none;
    none.rewardCount = 2;
    EXPECT_TRUE(MakeChest(none).GenerateRewards().empty());
    EXPECT_TRUE(LogCapture().Contains("has no maker in its draw pool"));
}

// Five weights go in and three maker counts come out. Rune and gold have no expected count of
// their own; their effect shows in how far they push the other three down.
struct PoolCase {
    std::string name;
    float bottle, scroll, thing, rune, gold;
    std::size_t bottles, scrolls, things;
};

class DropChestPoolTest : public DropChestTest, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(DropChestPoolTest, WeightsScaleThePoolToAboutAHundredMakers) {
    const PoolCase& c = GetParam();
    DropChest::Settings settings;
    settings.bottle.chance = c.bottle;
    settings.scroll.chance = c.scroll;
    settings.thing.chance = c.thing;
    settings.rune.chance = c.rune;
    settings.gold.chance = c.gold;
    DropChest& chest = MakeChest(settings);
    // Called directly, without GenerateRewards, so that no draw has removed a maker before the
    // counting.
    chest.InitGenerators();
    const std::vector<DropChest::Maker>& pool = chest.Generators();
    EXPECT_EQ(static_cast<std::size_t>(std::count(pool.begin(), pool.end(), DropChest::Maker::Bottle)), c.bottles);
    EXPECT_EQ(static_cast<std::size_t>(std::count(pool.begin(), pool.end(), DropChest::Maker::Scroll)), c.scrolls);
    EXPECT_EQ(static_cast<std::size_t>(std::count(pool.begin(), pool.end(), DropChest::Maker::Thing)), c.things);
    chest.ResetGenerators();
    EXPECT_TRUE(chest.Generators().empty());
}

// A kind's share is its weight times 100 over the sum of weights, rounded to the nearest whole. In
// the second case the sum is 120: 30 gives 25, 20 gives 16.67 and so 17, 50 gives 41.67 and so 42.
// In the first the sum is already 100 and the weights stay as they are. Rounding is why the total
// is only about a hundred.
INSTANTIATE_TEST_SUITE_P(Weights, DropChestPoolTest,
                         ::testing::Values(PoolCase{"ThreeKinds", 30, 20, 50, 0, 0, 30, 20, 50},
                                           PoolCase{"RuneAndGoldShrinkIt", 30, 20, 50, 10, 10, 25, 17, 42},
                                           PoolCase{"OnlyGold", 0, 0, 0, 0, 5, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<PoolCase>& p) { return p.param.name; });

// Scene data keeps each reward kind's fields flat beside the chest's own.
struct DropKindKeysCase {
    std::string name;
    std::string forceDrop, chance, from, to;
    // A pointer to member, so the same test body can reach whichever record the case is about
    // through read.*c.kind.
    DropChest::DropKind DropChest::Settings::*kind;
};

// Needs no scene, as it converts settings to and from JSON and creates no chest.
class DropChestKindKeysTest : public ::testing::TestWithParam<DropKindKeysCase> {};

TEST_P(DropChestKindKeysTest, AKindsKeysFillItsRecordAloneAndWriteBackFlat) {
    const DropKindKeysCase& c = GetParam();
    // Just a few of the chest's own keys are given. The conversion has to accept the missing ones
    // and leave their fields at the defaults, which the loop below relies on.
    nlohmann::json fields = {{"id", "chest"}, {"rewardCount", 4}, {"heroClassMask", 6}};
    fields[c.forceDrop] = true;
    fields[c.chance] = 2.5;
    fields[c.from] = 3;
    fields[c.to] = 7;
    const auto read = fields.get<DropChest::Settings>();
    const DropChest::DropKind& kind = read.*c.kind;
    EXPECT_TRUE(kind.forceDrop);
    EXPECT_FLOAT_EQ(kind.chance, 2.5f);
    EXPECT_EQ(kind.from, 3);
    EXPECT_EQ(kind.to, 7);
    EXPECT_EQ(read.rewardCount, 4);
    EXPECT_EQ(read.heroClassMask, 6);
    const DropChest::Settings defaults;
    // The other four records must equal a default-built Settings, which catches a key wired to the
    // wrong kind. The list is written out by hand, so a sixth kind would have to be added here
    // too.
    for (auto other : {&DropChest::Settings::bottle, &DropChest::Settings::scroll, &DropChest::Settings::thing,
                       &DropChest::Settings::rune, &DropChest::Settings::gold}) {
        if (other == c.kind) continue;
        EXPECT_FALSE((read.*other).forceDrop);
        EXPECT_EQ((read.*other).chance, (defaults.*other).chance);
        EXPECT_EQ((read.*other).from, (defaults.*other).from);
        EXPECT_EQ((read.*other).to, (defaults.*other).to);
    }

    const nlohmann::json written = read;
    EXPECT_EQ(written.at(c.forceDrop), true);
    // Comparing exactly is fine because 2.5 has an exact binary form, so it survives the trip
    // through float; a value such as 0.1 would not.
    EXPECT_EQ(written.at(c.chance), 2.5);
    EXPECT_EQ(written.at(c.from), 3);
    EXPECT_EQ(written.at(c.to), 7);
    // Five kinds with four flat keys make 20, and the chest's own fields account for the other 12.
    // A new settings field changes this number, and so does nesting a kind's keys in an object.
    EXPECT_EQ(written.size(), 32u) << written.dump();
    EXPECT_EQ((written.get<DropChest::Settings>().*c.kind).from, 3) << "it reads back as it was written";
}

// The key names are spelled out, not built from the kind's name, because existing scene data
// depends on these exact spellings.
INSTANTIATE_TEST_SUITE_P(Kinds, DropChestKindKeysTest,
                         ::testing::Values(DropKindKeysCase{"Bottle", "forceDropBottle", "bottleChance", "bottleFrom",
                                                            "bottleTo", &DropChest::Settings::bottle},
                                           DropKindKeysCase{"Scroll", "forceDropScroll", "scrollChance", "scrollFrom",
                                                            "scrollTo", &DropChest::Settings::scroll},
                                           DropKindKeysCase{"Thing", "forceDropThing", "thingChance", "thingFrom",
                                                            "thingTo", &DropChest::Settings::thing},
                                           DropKindKeysCase{"Rune", "forceDropRune", "runeChance", "runeFrom", "runeTo",
                                                            &DropChest::Settings::rune},
                                           DropKindKeysCase{"Gold", "forceDropGold", "goldChance", "goldFrom", "goldTo",
                                                            &DropChest::Settings::gold}),
                         [](const ::testing::TestParamInfo<DropKindKeysCase>& p) { return p.param.name; });

TEST_F(DropChestTest, ARewardListReadsAndWritesBackAsItWas) {
    // A comma separates rewards and a bar separates the four parts: type, thing id, amount, reward
    // id. Type 1 reads as a thing and 4 as gold. Gold has no thing id, but its empty part must
    // stay, or the amount would move into the wrong place.
    const std::string text = "1|t1|1|a+b,4||25|c+d";
    const std::vector<ChestReward> rewards = DropChest::DeserializeRewards(text);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].Type(), ChestRewardType::Thing);
    EXPECT_EQ(rewards[0].ThingId(), "t1");
    EXPECT_EQ(rewards[0].Amount(), 1);
    EXPECT_EQ(rewards[0].Id(), "a+b");
    EXPECT_EQ(rewards[1].Type(), ChestRewardType::Gold);
    EXPECT_EQ(rewards[1].ThingId(), "");
    EXPECT_EQ(rewards[1].Amount(), 25);
    EXPECT_EQ(rewards[1].Title(), "+25");
    // Comparing with the original text checks part order, separators and the empty part in one go.
    EXPECT_EQ(DropChest::SerializeRewards(rewards), text);
    // An empty text means no rewards, not one malformed reward.
    EXPECT_TRUE(DropChest::DeserializeRewards("").empty());
}

TEST_F(DropChestTest, AMalformedRewardTextIsLoggedAndSkipped) {
    // Of the five entries the first and last are good. "2|x" has two parts, "z" is no type number
    // and "many" is no amount. Bad entries are dropped one at a time, so the good ones around them
    // survive in their order.
    const std::vector<ChestReward> rewards = DropChest::DeserializeRewards("1|t1|1|a+b,2|x,z|t2|1|e,4||many|f,4||3|g");
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].Id(), "a+b");
    EXPECT_EQ(rewards[1].Id(), "g");
    EXPECT_TRUE(LogCapture().Contains("a reward text needs four parts"));
    EXPECT_TRUE(LogCapture().Contains("type or amount is not a number"));
}

TEST_F(DropChestTest, NewIdsAreGuidsWithoutHyphensFromTheSeededSource) {
    engine::Random::Seed(11);
    const ChestReward first(ChestRewardType::Gold, "", 5);
    const ChestReward second(ChestRewardType::Gold, "", 5);
    // Seeding again with the same number restarts the sequence, so the third reward gets the id of
    // the first. The second was made further along the sequence and differs.
    engine::Random::Seed(11);
    const ChestReward again(ChestRewardType::Gold, "", 5);
    EXPECT_EQ(first.Id().size(), 36u);
    EXPECT_EQ(first.Id().find('-'), std::string::npos);
    // The text keeps the usual GUID length of 36, with a plus sign in place of each of the four
    // hyphens.
    EXPECT_EQ(std::count(first.Id().begin(), first.Id().end(), '+'), 4);
    // In the 8-4-4-4-12 layout, index 14 is the first digit of the third group, which holds the
    // version: 4 marks a random GUID.
    EXPECT_EQ(first.Id()[14], '4');
    EXPECT_NE(first.Id(), second.Id());
    EXPECT_EQ(first.Id(), again.Id());
    // Type, thing id and amount are the same in both, so it is the id that tells two rewards
    // apart.
    EXPECT_FALSE(first.IsEquals(second));
    EXPECT_TRUE(first.IsEquals(again));
    EXPECT_EQ(first.Serialize().find('-'), std::string::npos);
}

TEST_F(DropChestTest, TakingARewardCreditsGoldOrRunesAndAnEmptyThingIsRefused) {
    // Balances are read first and compared as differences, so the test doesn't depend on what a
    // new player starts with.
    const int gold = players->Gold();
    const int rune = players->Rune();
    EXPECT_TRUE(ChestReward(ChestRewardType::Gold, "", 25).TryGetReward());
    EXPECT_EQ(players->Gold(), gold + 25);
    EXPECT_TRUE(ChestReward(ChestRewardType::Rune, "", 3).TryGetReward());
    EXPECT_EQ(players->Rune(), rune + 3);
    // The reason text is made of a fixed name, the balance before the change and the amount,
    // separated by commas. The first argument is therefore the old balance, not the new one.
    EXPECT_EQ(ChestReward::GetChestRewardReasonChange(rune, 3).Serialize(),
              "ChestReward+GetChestRewardReasonChange," + std::to_string(rune) + ",3");

    // The ring itself is known, as the same reward with an amount of 1 is accepted below. The zero
    // amount alone makes all three checks answer false.
    const ChestReward empty(ChestRewardType::Thing, "ring", 0);
    EXPECT_FALSE(empty.TryGetReward());
    EXPECT_FALSE(empty.ThingAvailableByLevel());
    EXPECT_FALSE(empty.ThingValidByHeroClass());
    EXPECT_TRUE(ChestReward(ChestRewardType::Thing, "ring", 1).TryGetReward());
    EXPECT_TRUE(ChestReward(ChestRewardType::Thing, "ring", 1).ThingAvailableByLevel());
    EXPECT_FALSE(ChestReward(ChestRewardType::Gold, "", 0).TryGetReward());
    EXPECT_FALSE(ChestReward(ChestRewardType::None, "", 4).TryGetReward());
    // Checked again at the end, so that the refused rewards are shown to have left both balances
    // alone.
    EXPECT_EQ(players->Gold(), gold + 25);
    EXPECT_EQ(players->Rune(), rune + 3);
}

TEST_F(DropChestTest, ARewardTheBalanceCannotTakeIsNotTaken) {
    const int gold = players->Gold();
    // Adds exactly what is missing, which brings the balance to INT_MAX without passing it.
    players->CreditGold(INT_MAX - gold, ChestReward::GetChestRewardReasonChange(gold, INT_MAX - gold));
    ASSERT_EQ(players->Gold(), INT_MAX);
    // Another 25 would overflow an int. The reward reports failure and the balance stays whole; it
    // is neither wrapped nor partly credited.
    EXPECT_FALSE(ChestReward(ChestRewardType::Gold, "", 25).TryGetReward());
    EXPECT_EQ(players->Gold(), INT_MAX);
}

// Adds chance tables on disk to the scene of the base fixture, because here the manager loads them
// by preset name and MakeChest is not used.
class DropChestsManagerTest : public DropChestTest {
protected:
    static void PlaceTable(const std::string& name, const std::string& text) {
        const std::filesystem::path path = engine::Application::DataFolder() / (name + ".csv");
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a later Step lets the manager read it. Binary mode keeps the line ends
        // as written on all platforms.
        std::ofstream(path, std::ios::binary) << text;
    }

    static DropChest::Settings Chest(const std::string& id, const std::string& preset, DropChestType type) {
        DropChest::Settings settings;
        settings.id = id;
        settings.presetName = preset;
        settings.chestType = type;
        settings.dropChestPercent = 1;
        return settings;
    }
};

TEST_F(DropChestsManagerTest, EachChestReadsItsTableAndAnUnsafePresetNameReadsNothing) {
    PlaceTable("silver", "id,chance\nring,1\nlife,2\n");
    PlaceTable("secret", "id,chance\nring,1\n");
    engine::GameObject& object = engine::GameObject::Create("Chests");
    DropChest& silver = object.AddComponent<DropChest>(Chest("silver_chest", "silver", DropChestType::Silver));
    // This preset name leads out of its folder. It is turned down with a log line, and the chest
    // stays registered under its id with empty chance lists.
    DropChest& sneaky = object.AddComponent<DropChest>(Chest("gold_chest", "../secret", DropChestType::Gold));
    // Repeats the first chest's id but with the type Gold. The lookups below still give the first
    // chest and Silver, so the earlier definition wins and the later one is logged.
    object.AddComponent<DropChest>(Chest("silver_chest", "silver", DropChestType::Gold));
    DropChestsManager& manager = object.AddComponent<DropChestsManager>();
    // The tables are read during this step, so they have to be on disk and the chests on the
    // object before it.
    Step();
    EXPECT_EQ(silver.ThingChances().size(), 1u);
    EXPECT_EQ(silver.BottleChances().size(), 1u);
    EXPECT_TRUE(sneaky.ThingChances().empty());
    EXPECT_TRUE(LogCapture().Contains("has no usable chance table name"));
    EXPECT_TRUE(LogCapture().Contains("is defined twice"));
    EXPECT_EQ(manager.GetChestById("silver_chest"), &silver);
    EXPECT_EQ(manager.GetChestTypeById("silver_chest"), DropChestType::Silver);
    EXPECT_EQ(manager.GetChestTypeById("gold_chest"), DropChestType::Gold);
    // An unknown id gives the type with value 0 and, for the name, an empty string.
    EXPECT_EQ(static_cast<int>(manager.GetChestTypeById("nothing")), 0);
    EXPECT_EQ(manager.GetChestNameById("nothing"), "");
}

TEST_F(DropChestsManagerTest, ADroppedChestTakenGivesThePlayerOneChestOfItsId) {
    engine::Template chestTemplate;
    chestTemplate.name = "DroppedChest";
    // Runs when the template is instantiated, so the settings are made anew for each dropped
    // chest.
    chestTemplate.build = [](engine::GameObject& root) {
        GameChestControl::Settings settings;
        settings.delayBeforRunFlyEffect = 0.2f;
        root.AddComponent<GameChestControl>(settings);
    };
    engine::Resources::RegisterTemplate("Levels/TestDroppedChest", chestTemplate);
    engine::GameObject& object = engine::GameObject::Create("Chests");
    // No table called "none" is placed; dropping a chest and taking it needs just the chest's id.
    object.AddComponent<DropChest>(Chest("silver_chest", "none", DropChestType::Silver));
    DropChestsManager::Settings settings;
    settings.chestTemplate.path = "Levels/TestDroppedChest";
    DropChestsManager& manager = object.AddComponent<DropChestsManager>(settings);
    Step();
    manager.SpawnChest("silver_chest", {3, 0, 4});
    ASSERT_EQ(manager.ChestsInGame().size(), 1u);
    EXPECT_EQ(manager.ChestsInGame()[0]->ChestId(), "silver_chest");
    // The drop alone credits nothing. The chest counts for the player once it has been taken.
    EXPECT_EQ(players->HowManyChestsIHave("silver_chest"), 0);
    // Nothing in the test picks the chest up; passing time is enough. One second covers the 0.2
    // second delay set above and what follows it.
    RunFor(1.0f);
    EXPECT_EQ(players->HowManyChestsIHave("silver_chest"), 1);
    EXPECT_TRUE(manager.ChestsInGame().empty());
    // A further second would reveal a timer or effect that credits the same chest twice.
    RunFor(1.0f);
    EXPECT_EQ(players->HowManyChestsIHave("silver_chest"), 1);
}

}  // namespace
}  // namespace tarnvale::test
