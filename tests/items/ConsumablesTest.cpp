// Bottles and scrolls used by a hero: what each gives, that it is spent once
// and announced once, and what a dead hero's use does.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/EffectDamagePerSecond.h"
#include "abilities/RegenerationEffects.h"
#include "abilities/StatChangingEffects.h"
#include "items/Inventory.h"
#include "items/ThingBottle.h"
#include "items/ThingScroll.h"
#include "tests/units/EnemyTestSupport.h"

namespace tarnvale::test {
namespace {

// Tests give the hero a consumable through Carry, run it on the hero, and then look at health,
// effects, the hero's things and the use events. The last two tests instead load things from the
// stored text and check what is written back to PlayersManager.
class ConsumablesTest : public EnemyFixture {
protected:
    // Registers a template under the things folder plus the id, has the hero create the thing by
    // that id, and returns the newly added one. T picks both the component and its settings type,
    // so a test can go on to call members of the concrete kind.
    template <class T>
    T& Carry(const typename T::Settings& settings) {
        engine::Template templ;
        templ.name = settings.thingId;
        // The settings are captured by value because the template keeps this function after
        // Carry's argument may be gone.
        templ.build = [settings](engine::GameObject& root) { root.AddComponent<T>(settings); };
        engine::Resources::RegisterTemplate(std::string(ThingsManager::kThingsFolder) + settings.thingId, templ);
        EXPECT_TRUE(hero->CreateAndAddThing(settings.thingId));
        // The cast is unchecked: it relies on the new thing being last in the list and on the
        // template having built a T.
        return static_cast<T&>(*hero->Things().back());
    }

    // Counts by dynamic_cast, so an effect of a class derived from E counts as well.
    template <class E>
    static int EffectsOf(GamePerson& person) {
        int found = 0;
        for (const auto& effect : person.Effects()) found += dynamic_cast<E*>(effect.get()) != nullptr ? 1 : 0;
        return found;
    }
};

TEST_F(ConsumablesTest, ALifeBottleHealsByItsShareLeavesItsSlotAndIsAnnouncedOnce) {
    MakeHero();
    ThingBottleLife::Settings settings;
    settings.thingId = "Life";
    settings.thingType = InventoryType::Bottles;
    settings.percentage = 0.3f;
    ThingBottleLife& bottle = Carry<ThingBottleLife>(settings);
    // One point of health leaves room for the whole heal, so the sum below is not cut off at the
    // maximum. With a maximum of 100 it would be 1 + 30 = 31.
    hero->SetHealth(1);
    int used = 0;
    int activated = 0;
    // This event is static and hears of any bottle's use, while OnThingActivated belongs to this
    // one bottle. Both must fire exactly once for one use.
    engine::Subscription onUse = ThingBottle::OnUseThingBottle.Subscribe([&](ThingBottle&) { ++used; });
    engine::Subscription onRun = bottle.OnThingActivated.Subscribe([&](ThingBase&) { ++activated; });
    // The cast drops the fraction, so the expected heal is rounded down to whole points.
    const int expected = static_cast<int>(static_cast<float>(hero->MaxHealth()) * 0.3f);
    bottle.Run(*hero);
    EXPECT_EQ(hero->Health(), 1 + expected);
    EXPECT_TRUE(LogCapture().Contains("ThingBottleLife Apply() Life heals " + hero->GetGameObject().Name() + " by " +
                                      std::to_string(expected) + " to " + std::to_string(1 + expected) + " of " +
                                      std::to_string(hero->MaxHealth())));
    // The bottle leaves the hero's list at once, but the object itself lasts until the end of the
    // frame. That is why the reference can still be run a second time below.
    EXPECT_TRUE(hero->Things().empty());
    EXPECT_EQ(used, 1);
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(hero->UseBottleTimes(), 1);
    // Run again before its end of frame, it does nothing.
    bottle.Run(*hero);
    EXPECT_EQ(used, 1);
    EXPECT_EQ(hero->Health(), 1 + expected);
}

TEST_F(ConsumablesTest, ADeadHerosUseDoesNothing) {
    MakeHero();
    ThingBottleMana::Settings settings;
    settings.thingId = "Mana";
    settings.thingType = InventoryType::Bottles;
    settings.percentage = 0.5f;
    ThingBottleMana& bottle = Carry<ThingBottleMana>(settings);
    int used = 0;
    engine::Subscription onUse = ThingBottle::OnUseThingBottle.Subscribe([&](ThingBottle&) { ++used; });
    // The hero dies while still carrying the bottle; the use is then neither announced nor paid
    // for, and the bottle stays in the list.
    hero->KillSelf();
    bottle.Run(*hero);
    EXPECT_EQ(used, 0);
    EXPECT_EQ(hero->Things().size(), 1u);
}

TEST_F(ConsumablesTest, PoisonReachesEnemiesUpToTheRangeAndNotTheHero) {
    MakeHero();
    const engine::Vector3 at = hero->Position();
    // The range is 4 and includes its edge: an enemy at exactly 4 is poisoned, one at 4.01 is not.
    Enemy& edge = SpawnEnemy(at + engine::Vector3{0, 0, 4});
    Enemy& beyond = SpawnEnemy(at + engine::Vector3{0, 0, 4.01f});
    ThingScrollPoisoning::Settings settings;
    settings.thingId = "Poison";
    settings.thingType = InventoryType::Scrolls;
    settings.duration = 10;
    settings.range = 4;
    settings.fullDamage = 1000;
    ThingScrollPoisoning& scroll = Carry<ThingScrollPoisoning>(settings);
    int read = 0;
    engine::Subscription onUse = ThingScroll::OnUseThingScroll.Subscribe([&](ThingScroll&) { ++read; });
    scroll.Run(*hero);
    ASSERT_EQ(EffectsOf<EffectDamagePerSecond>(edge), 1);
    EXPECT_EQ(EffectsOf<EffectDamagePerSecond>(beyond), 0);
    EXPECT_EQ(EffectsOf<EffectDamagePerSecond>(*hero), 0);
    for (const auto& effect : edge.Effects()) {
        auto* poison = dynamic_cast<EffectDamagePerSecond*>(effect.get());
        if (poison == nullptr) continue;
        // The full damage is spread over the duration: 1000 / 10 = 100 per second.
        EXPECT_FLOAT_EQ(poison->Value() / poison->Duration(), 100);
        // Stops the test here if there are no properties, since the next line dereferences them.
        ASSERT_NE(poison->Properties(), nullptr);
        // The damage class is stored as the hash of its name, so the comparison hashes the name
        // too.
        EXPECT_EQ(poison->Properties()->at(std::string("DamageClass")), Helper::HashValue(std::string("Poison")));
    }
    EXPECT_EQ(read, 1);
    EXPECT_TRUE(hero->Things().empty());
}

// One consumable and the number of effects of each sort that the hero should have afterwards. A
// plain function pointer holds the use, so the lambdas in the table must capture nothing.
struct SelfEffectCase {
    const char* name;
    // Carries the kind and uses it.
    void (*use)(ConsumablesTest&, Hero&);
    int acceleration;
    int attackSpeed;
    // Health and mana regeneration added together, so a bottle that gives both counts as 2.
    int regeneration;
};

// Carry is protected in the base; the using declaration makes it public so that the lambdas in the
// table, which are outside the class, can call it.
class SelfEffectTest : public ConsumablesTest, public ::testing::WithParamInterface<SelfEffectCase> {
public:
    using ConsumablesTest::Carry;
};

TEST_P(SelfEffectTest, GivesTheHeroItsEffect) {
    MakeHero();
    // Passes the running test as its base type. The lambdas cast it back to SelfEffectTest, which
    // holds because only this parameterised test calls them.
    GetParam().use(*this, *hero);
    EXPECT_EQ(EffectsOf<EffectAcceleration>(*hero), GetParam().acceleration);
    EXPECT_EQ(EffectsOf<EffectIncreaseAttackSpeed>(*hero), GetParam().attackSpeed);
    EXPECT_EQ(EffectsOf<EffectHealthRegeneration>(*hero) + EffectsOf<EffectManaRegeneration>(*hero),
              GetParam().regeneration);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SelfEffectTest,
    ::testing::Values(SelfEffectCase{"TheSlowdownScrollSpeedsTheHeroUp",
                                     [](ConsumablesTest& test, Hero& user) {
                                         // Used by the hero, this scroll gives its user an
                                         // acceleration effect, not a slowing one.
                                         ThingScrollSlowdown::Settings s;
                                         s.thingId = "Slow";
                                         s.thingType = InventoryType::Scrolls;
                                         s.percentage = 0.2f;
                                         static_cast<SelfEffectTest&>(test).Carry<ThingScrollSlowdown>(s).Run(user);
                                     },
                                     1, 0, 0},
                      SelfEffectCase{"TheDamageReductionScrollQuickensAttacks",
                                     [](ConsumablesTest& test, Hero& user) {
                                         ThingScrollDamageReduction::Settings s;
                                         s.thingId = "Reduce";
                                         s.thingType = InventoryType::Scrolls;
                                         s.percentage = 0.2f;
                                         static_cast<SelfEffectTest&>(test).Carry<ThingScrollDamageReduction>(s).Run(
                                             user);
                                     },
                                     0, 1, 0},
                      SelfEffectCase{"ARegenerationBottleGivesBothRegenerations",
                                     [](ConsumablesTest& test, Hero& user) {
                                         ThingBottleRegeneration::Settings s;
                                         s.thingId = "Regen";
                                         s.thingType = InventoryType::Bottles;
                                         // The duration decides whether there is any effect: with
                                         // 5 the bottle gives both regenerations, while the next
                                         // regeneration case leaves it unset and expects none.
                                         s.duration = 5;
                                         s.percentage = 0.5f;
                                         static_cast<SelfEffectTest&>(test).Carry<ThingBottleRegeneration>(s).Run(user);
                                     },
                                     0, 0, 2},
                      SelfEffectCase{"ARegenerationBottleWithoutDurationGivesNone",
                                     [](ConsumablesTest& test, Hero& user) {
                                         ThingBottleRegeneration::Settings s;
                                         s.thingId = "Regen";
                                         s.thingType = InventoryType::Bottles;
                                         s.percentage = 0.5f;
                                         static_cast<SelfEffectTest&>(test).Carry<ThingBottleRegeneration>(s).Run(user);
                                     },
                                     0, 0, 0},
                      SelfEffectCase{"ThePlainBottleGivesNothing",
                                     [](ConsumablesTest& test, Hero& user) {
                                         ThingWithCooldown::Settings s;
                                         s.thingId = "Plain";
                                         s.thingType = InventoryType::Bottles;
                                         static_cast<SelfEffectTest&>(test).Carry<ThingBottle>(s).Run(user);
                                     },
                                     0, 0, 0}),
    [](const ::testing::TestParamInfo<SelfEffectCase>& tested) { return std::string(tested.param.name); });

TEST_F(ConsumablesTest, ABottleRowFillsItsCooldownAndKindColumns) {
    MakeHero();
    ThingBottleRegeneration::Settings settings;
    settings.thingId = "Regen";
    settings.thingType = InventoryType::Bottles;
    ThingBottleRegeneration& bottle = Carry<ThingBottleRegeneration>(settings);
    CsvRow row;
    // Counting from 0, the cells checked below are rank in column 7, hero level in 8, cooldown in
    // 9, duration in 10 and percentage in 11. The "0,4" has a decimal comma and must still read as
    // 0.4.
    for (const char* cell : {"Regen", "9", "9", "0", "0", "0", "1", "2.5", "3", "20", "6", "0,4"})
        row.emplace_back(cell);
    bottle.Init(row);
    EXPECT_FLOAT_EQ(bottle.Cooldown(), 20);
    EXPECT_FLOAT_EQ(bottle.Duration(), 6);
    EXPECT_FLOAT_EQ(bottle.Percentage(), 0.4f);
    EXPECT_EQ(bottle.MinHeroLevel(), 3);
    EXPECT_FLOAT_EQ(bottle.Rank(), 2.5f);
    // Columns 1 and 2 are the template's for a consumable.
    EXPECT_FALSE(bottle.AvailableForUse());
    EXPECT_EQ(bottle.ThingClass(), ThingClassType::Base);
}

// A level's hero loads its stored things: what it cannot carry stays stored.
TEST_F(ConsumablesTest, AThingAboveTheHerosLevelStaysInTheStoredText) {
    ThingWithCooldown::Settings bottle;
    bottle.thingId = "X";
    bottle.thingType = InventoryType::Bottles;
    engine::Template bottles;
    bottles.name = "X";
    bottles.build = [bottle](engine::GameObject& root) { root.AddComponent<ThingBottle>(bottle); };
    engine::Resources::RegisterTemplate(std::string(ThingsManager::kThingsFolder) + "X", bottles);
    ThingBase::Settings high;
    high.thingId = "High";
    high.thingType = InventoryType::Jewels;
    // Set above the hero's level, so the hero must turn this thing down.
    high.minHeroLevel = 20;
    RegisterThing(high);
    MakeHero();
    PlayersManager& players = *PlayersManager::Instance();
    players.SetHeroThings(HeroType::Lion, "High;1,X;2");
    // The answer is false because one stored thing could not be carried; the others are loaded all
    // the same.
    EXPECT_FALSE(hero->InitThings(ThingsManager::GetHeroThings(HeroType::Lion)));
    // Both are X: a stored count of 2 becomes two separate things, and High is not among them.
    ASSERT_EQ(hero->Things().size(), 2u);
    // Loading writes the text anew, with the carried things first and the refused entry after
    // them, so "High;1,X;2" turns into "X;2,High;1".
    EXPECT_EQ(players.GetHeroThings(HeroType::Lion), "X;2,High;1");
    ASSERT_TRUE(hero->RemoveThing(*hero->Things()[0]));
    // Removing a thing rewrites the text again. Only the count of X falls, from 2 to 1; the
    // refused entry must survive this, or the player would lose it.
    EXPECT_EQ(players.GetHeroThings(HeroType::Lion), "X;1,High;1");
}

// A level's hero loading its stored text: an entry whose count does not read
// is no thing, is logged, and goes back into the text exactly as it was.
TEST_F(ConsumablesTest, AStoredEntryWhoseCountDoesNotReadGoesBackUnchanged) {
    ThingWithCooldown::Settings bottle;
    bottle.thingId = "X";
    bottle.thingType = InventoryType::Bottles;
    engine::Template bottles;
    bottles.name = "X";
    bottles.build = [bottle](engine::GameObject& root) { root.AddComponent<ThingBottle>(bottle); };
    engine::Resources::RegisterTemplate(std::string(ThingsManager::kThingsFolder) + "X", bottles);
    MakeHero();
    PlayersManager& players = *PlayersManager::Instance();
    // Entries are "id;count", and the "x" of the first one is not a number.
    players.SetHeroThings(HeroType::Lion, "a;x,X;2");
    // Unlike a thing above the hero's level, an entry that cannot be read does not make the answer
    // false.
    EXPECT_TRUE(hero->InitThings(ThingsManager::GetHeroThings(HeroType::Lion)));
    ASSERT_EQ(hero->Things().size(), 2u);
    bool logged = false;
    // The log quotes the entry as it was stored, so the search includes the quotation marks.
    for (const auto& line : LogCapture().Lines()) logged = logged || line.text.find("'a;x'") != std::string::npos;
    EXPECT_TRUE(logged);
    ASSERT_TRUE(hero->RemoveThing(*hero->Things()[0]));
    // The bad entry outlasts a rewrite: it follows the carried things with its text untouched,
    // while X goes from 2 to 1.
    EXPECT_EQ(players.GetHeroThings(HeroType::Lion), "X;1,a;x");
}

}  // namespace
}  // namespace tarnvale::test
