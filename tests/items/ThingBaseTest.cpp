// A thing's table rows, its stat deltas with and without the things beside
// it, and the short info lines the shop shows.
#include "items/ThingBase.h"

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/ThingEquipment.h"
#include "items/ThingWeapon.h"
#include "platform/engine/GameObject.h"
#include "profile/LocalizationExtentions.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

using P = ThingBase::ParameterType;

// A cell's place in the list is its column number, and the row ends with the last cell given.
// Columns after that are missing altogether rather than empty, so the short rows below also test
// how Init copes with a row that stops early.
CsvRow ThingRow(std::initializer_list<const char*> cells) {
    CsvRow row;
    for (const char* cell : cells) row.emplace_back(cell);
    return row;
}

class ThingBaseTest : public SceneFixture {
protected:
    // The component is made from its settings alone and no table row is read yet, so a test has to
    // call Init before it asks for values that come from columns. T must accept plain
    // ThingBase::Settings.
    template <class T = ThingRing>
    T& MakeThing(const char* id, InventoryType type = InventoryType::Jewels) {
        ThingBase::Settings settings;
        settings.thingId = id;
        settings.thingType = type;
        return engine::GameObject::Create(id).AddComponent<T>(settings);
    }
};

TEST_F(ThingBaseTest, AnEquipmentRowFillsEveryColumn) {
    ThingRing& ring = MakeThing("ring");
    // By column: 0 is the id, 1 availability, 2 the class (2 is Epic), 3 to 6 mage, range, rogue
    // and warrior, 7 the rank, 8 the lowest hero level, 9 the extra damage. From column 10 on,
    // parameters come in pairs of value and calculation, so "5", "0" is strength 5, added.
    ring.Init(ThingRow({"ring", "1", "2", "0", "1", "1", "0", "3.5", "4", "0", "5", "0"}));
    EXPECT_TRUE(ring.AvailableForUse());
    EXPECT_EQ(ring.ThingClass(), ThingClassType::Epic);
    EXPECT_EQ(ring.ValidHeroes(), static_cast<int>(CharacterClassEnum::Range | CharacterClassEnum::Rogue));
    EXPECT_EQ(ring.RequiredHeroType(), HeroType::None);
    EXPECT_FLOAT_EQ(ring.Rank(), 3.5f);
    EXPECT_EQ(ring.MinHeroLevel(), 4);
    EXPECT_FLOAT_EQ(ring.AdditionDamage(), 0);
    ASSERT_EQ(ring.ThingParameters().size(), 1u);
    EXPECT_EQ(ring.ThingParameters()[0].GetParameterType(), P::Strength);
    EXPECT_FLOAT_EQ(ring.ThingParameters()[0].value, 5);
    EXPECT_EQ(ring.ThingParameters()[0].calculateType, ThingBase::CalculateType::Addition);
}

// Column 3 has two meanings. With 0 or 1 it is the mage flag and is read together with the three
// flags after it; with 3, 9 or 12 it is taken as a hero's number and the other flags no longer
// count.
struct HeroColumnsCase {
    const char* name;
    std::vector<const char*> columns;  // columns 3 to 6
    int validHeroes;
    HeroType requiredHero;
};

class ThingHeroColumnsTest : public ThingBaseTest, public ::testing::WithParamInterface<HeroColumnsCase> {};

TEST_P(ThingHeroColumnsTest, NameClassesOrOneHero) {
    ThingRing& ring = MakeThing("ring");
    // Three leading cells put the first appended cell on column 3, where the class columns start.
    // Changing their number would shift the cells of each case.
    CsvRow row = ThingRow({"ring", "1", "0"});
    for (const char* cell : GetParam().columns) row.emplace_back(cell);
    ring.Init(row);
    EXPECT_EQ(ring.ValidHeroes(), GetParam().validHeroes);
    EXPECT_EQ(ring.RequiredHeroType(), GetParam().requiredHero);
}

// A mask is the sum of its class flags: the mage alone gives 1, range and warrior together give 2
// + 8 = 10. The row with 12 has three flags set and still expects mask 0, so a number that matches
// no hero must not fall back to the flags.
INSTANTIATE_TEST_SUITE_P(
    Columns, ThingHeroColumnsTest,
    ::testing::Values(HeroColumnsCase{"ThreeIsTheHawkAlone", {"3", "1", "1", "1"}, 0, HeroType::Hawk},
                      HeroColumnsCase{"NineIsTheSpider", {"9", "0", "0", "0"}, 0, HeroType::Spider},
                      HeroColumnsCase{"OneIsTheMage", {"1", "0", "0", "0"}, 1, HeroType::None},
                      HeroColumnsCase{"AllZeroIsNobody", {"0", "0", "0", "0"}, 0, HeroType::None},
                      HeroColumnsCase{"PastTheLastHeroIsNobody", {"12", "1", "1", "1"}, 0, HeroType::None},
                      HeroColumnsCase{"WarriorsAndRangers", {"0", "1", "0", "1"}, 10, HeroType::None}),
    [](const ::testing::TestParamInfo<HeroColumnsCase>& tested) { return std::string(tested.param.name); });

TEST_F(ThingBaseTest, EmptyCellsGiveNoParameterAndALonelyLastValueAdds) {
    ThingRing& ring = MakeThing("ring");
    // Strength empty, agility 2 multiplied, intelligence 0 (still a parameter),
    // health regeneration without its calculation cell.
    ring.Init(ThingRow({"ring", "1", "0", "0", "0", "0", "0", "0", "0", "0", "", "", "2", "1", "0", "0", "0,5"}));
    // The skipped strength leaves no gap in the list: agility moves up to index 0. A place in
    // ThingParameters is therefore not the parameter's type, and code has to ask GetParameterType.
    ASSERT_EQ(ring.ThingParameters().size(), 3u);
    EXPECT_EQ(ring.ThingParameters()[0].GetParameterType(), P::Agility);
    EXPECT_EQ(ring.ThingParameters()[0].calculateType, ThingBase::CalculateType::Multiply);
    EXPECT_EQ(ring.ThingParameters()[1].GetParameterType(), P::Intelligence);
    EXPECT_EQ(ring.ThingParameters()[2].GetParameterType(), P::HealthRegeneration);
    // The cell reads "0,5": a decimal comma must give the same number as a decimal point.
    EXPECT_FLOAT_EQ(ring.ThingParameters()[2].value, 0.5f);
    EXPECT_EQ(ring.ThingParameters()[2].calculateType, ThingBase::CalculateType::Addition);
}

struct DeltaCase {
    const char* name;
    CsvRow row;
    std::vector<CsvRow> references;
    std::vector<std::string> carried;
    // The base is the hero's stat before the thing is worn; the value after it is the change
    // expected from the thing, not the new total. Base 50 with a share of 0.2 expects 10, not 60.
    float damageBase;
    float damage;
    int healthBase;
    int health;
};

class ThingDeltaTest : public ThingBaseTest, public ::testing::WithParamInterface<DeltaCase> {};

TEST_P(ThingDeltaTest, FollowTheCalculationAndTheThingsCarried) {
    ThingRing& ring = MakeThing("ring");
    ring.Init(GetParam().row);
    for (const CsvRow& reference : GetParam().references) ring.AddConditionalParameter(reference);
    EXPECT_FLOAT_EQ(ring.GetDamage(GetParam().damageBase, GetParam().carried), GetParam().damage);
    EXPECT_EQ(ring.GetMaxHealth(GetParam().healthBase, GetParam().carried), GetParam().health);
}

// Damage is parameter 7 (columns 24 and 25), maximum health parameter 4
// (columns 18 and 19); in a references row they are columns 10 and 7.
CsvRow DamageAndHealthRow(const char* damage, const char* damageCalc, const char* health, const char* healthCalc) {
    CsvRow row = ThingRow({"ring", "1", "0", "0", "1", "1", "1", "0", "0", "0"});
    // Resizing to 26 makes column 25 the last valid index. The cells in between stay empty, and an
    // empty value cell gives no parameter, so damage and health are the two that can appear.
    row.resize(26);
    row[18] = health;
    row[19] = healthCalc;
    row[24] = damage;
    row[25] = damageCalc;
    return row;
}

// A references row has one column per parameter and no calculation cells: column 2 is extra damage
// and parameter n sits at 3 + n, so health (4) is column 7 and damage (7) is column 10. The column
// must be above 1, or the resize would cut off the required id.
CsvRow ReferenceRow(const char* required, std::size_t column, const char* value) {
    CsvRow row = ThingRow({"ring", required});
    row.resize(column + 1);
    row[column] = value;
    return row;
}

// Health drops its fraction: 333 * 0.15 is 49.95 and gives 49. A reference follows the calculation
// of its own parameter, so 0.1 and 0.1 on a base of 50 give 5 + 5 = 10; the sword is carried twice
// there, and counting it twice would give 15. Without such a parameter the reference is added as a
// plain value.
INSTANTIATE_TEST_SUITE_P(
    Deltas, ThingDeltaTest,
    ::testing::Values(
        DeltaCase{"MultiplyTakesAShareOfTheBase", DamageAndHealthRow("0.2", "1", "0.15", "1"), {}, {}, 50, 10, 333, 49},
        DeltaCase{"AdditionAddsTheValue", DamageAndHealthRow("0.2", "0", "7", "0"), {}, {}, 50, 0.2f, 333, 7},
        DeltaCase{"AnUnknownCalculationAddsNothing", DamageAndHealthRow("3", "2", "3", "7"), {}, {}, 50, 0, 333, 0},
        DeltaCase{"AReferenceCountsWhileItsThingIsCarried",
                  DamageAndHealthRow("", "", "", ""),
                  {ReferenceRow("sword", 10, "7")},
                  {"ring", "sword"},
                  50,
                  7,
                  100,
                  0},
        DeltaCase{"AReferenceWithoutItsThingCountsNothing",
                  DamageAndHealthRow("", "", "", ""),
                  {ReferenceRow("sword", 10, "7")},
                  {"ring"},
                  50,
                  0,
                  100,
                  0},
        DeltaCase{"AReferenceIsMultipliedWithItsParameter",
                  DamageAndHealthRow("0.1", "1", "", ""),
                  {ReferenceRow("sword", 10, "0.1")},
                  {"sword", "sword"},
                  50,
                  10,
                  100,
                  0},
        DeltaCase{"TwoReferencesOfOneThingAdd",
                  DamageAndHealthRow("", "", "", ""),
                  {ReferenceRow("sword", 7, "3"), ReferenceRow("sword", 7, "3")},
                  {"sword"},
                  50,
                  0,
                  100,
                  6}),
    [](const ::testing::TestParamInfo<DeltaCase>& tested) { return std::string(tested.param.name); });

TEST_F(ThingBaseTest, AReferenceOnColumnTwoIsExtraDamageAndAnEmptyRequiredIdAddsNothing) {
    ThingWeapon& sword = MakeThing<ThingWeapon>("sword", InventoryType::Weapons);
    sword.Init(ThingRow({"sword", "1", "0", "0", "1", "1", "1", "0", "0", "4"}));
    sword.AddConditionalParameter(ThingRow({"sword", "ring", "2.5"}));
    // A row without a required id is dropped instead of counting as fulfilled at all times. Its
    // values of 100 would stand out in the sums below, and the list size of 1 shows that it was
    // not kept.
    sword.AddConditionalParameter(ThingRow({"sword", "", "100", "100"}));
    EXPECT_FLOAT_EQ(sword.GetAdditionalDamage({"sword"}), 4);
    EXPECT_FLOAT_EQ(sword.GetAdditionalDamage({"sword", "ring"}), 6.5f);
    EXPECT_EQ(sword.ConditionalParameters().size(), 1u);
}

// "#key#" stands for the key's text in the current language.
std::string WithKeyTexts(std::string text) {
    // Each round replaces the first pair of marks, both marks included: for "#ab#" four characters
    // go and the two between them are the key. The search restarts at the front, so marks must
    // come in pairs and a localized text must not contain '#', or it would be read as another key.
    for (std::size_t open = text.find('#'); open != std::string::npos; open = text.find('#')) {
        const std::size_t close = text.find('#', open + 1);
        text.replace(open, close - open + 1,
                     LocalizationExtentions::Localized(text.substr(open + 1, close - open - 1)));
    }
    return text;
}

struct ShortInfoCase {
    const char* name;
    bool weapon;
    CsvRow row;
    const char* expected;
};

class ThingShortInfoTest : public ThingBaseTest, public ::testing::WithParamInterface<ShortInfoCase> {};

TEST_P(ThingShortInfoTest, ShowsEachBonusInItsColour) {
    // The casts give both branches one type, so the conditional yields a reference to the
    // component itself. The weapon keeps MakeThing's default type Jewels, so its damage line
    // cannot depend on the inventory type.
    ThingBase& thing = GetParam().weapon ? static_cast<ThingBase&>(MakeThing<ThingWeapon>("thing"))
                                         : static_cast<ThingBase&>(MakeThing<ThingRing>("thing"));
    thing.Init(GetParam().row);
    // The keys are turned into text here, inside the running test, because the case table is built
    // before a fixture has been set up.
    EXPECT_EQ(thing.ShortInfo(), WithKeyTexts(GetParam().expected));
}

CsvRow BonusRow(const char* extraDamage, std::initializer_list<std::pair<int, const char*>> values) {
    CsvRow row = ThingRow({"thing", "1", "0", "0", "1", "1", "1", "0", "0", extraDamage});
    // 42 columns leave room for parameter types 0 to 15, the last one in columns 40 and 41. A
    // higher type would write past the end of the row.
    row.resize(42);
    for (const auto& [type, value] : values) {
        row[10 + 2 * static_cast<std::size_t>(type)] = value;
        row[11 + 2 * static_cast<std::size_t>(type)] = "0";
    }
    return row;
}

// Strength and intelligence use their own green, other gains the brighter one, losses red. A
// parameter worth zero gets no line. Parameter lines are joined by breaks, but the weapon's damage
// line brings its own, which is why damage alone ends in a line break while two parameters do not.
INSTANTIATE_TEST_SUITE_P(
    Texts, ThingShortInfoTest,
    ::testing::Values(ShortInfoCase{"StrengthInTheMainColour", false, BonusRow("0", {{0, "5"}}),
                                    "#things_parameters_Strength#: [00A300]+5[-]"},
                      ShortInfoCase{"AttackSpeedDownAsAPercent", false, BonusRow("0", {{10, "-0.1"}}),
                                    "#things_parameters_AttackSpeed#: [FF0000]-10%[-]"},
                      ShortInfoCase{
                          "TwoLinesAndNoTrailingBreak", false, BonusRow("0", {{4, "12.0"}, {11, "0.5"}}),
                          "#things_parameters_Health#: [00FF00]+12[-]\n#things_parameters_Speed#: [00FF00]+0.5[-]"},
                      ShortInfoCase{"OnlyZerosShowNothing", false, BonusRow("0", {{0, "0"}, {7, "0"}}), ""},
                      ShortInfoCase{"AWeaponWithoutDamageShowsNothing", true, BonusRow("0", {}), ""},
                      ShortInfoCase{"AWeaponsDamageAloneKeepsItsLineBreak", true, BonusRow("5", {}),
                                    "#things_parameters_Damage#: [00FF00]+5[-]\n"},
                      ShortInfoCase{"AWeaponLeadsWithItsDamage", true, BonusRow("-2.5", {{2, "3"}}),
                                    "#things_parameters_Damage#: [FF0000]-2.5[-]\n"
                                    "#things_parameters_Intelligence#: [00A300]+3[-]"}),
    [](const ::testing::TestParamInfo<ShortInfoCase>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace tarnvale::test
