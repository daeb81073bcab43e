/*
 * Checks the stat formulas of four character classes, read through their common CharacterClass
 * interface. A case authors values into one ranged settings object, Make turns them into a
 * component of the asked kind, an optional change follows, and a reader returns the stat as a
 * float. A second suite builds the same four kinds from JSON scene data, which ties each type name
 * to its enum value and main attribute without going through Make. The remaining tests cover an
 * unknown damage type in the data and the class as a plain store of health and mana.
 */
#include "units/CharacterClass.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "tests/support/SceneFixture.h"
#include "units/Mage.h"
#include "units/Range.h"
#include "units/Rogue.h"
#include "units/Warrior.h"

namespace tarnvale {
namespace {

// Used only to choose the component that Make adds. What a class reports about itself is
// CharacterClassEnum, which the scene data suite checks.
enum class Kind { Mage, Range, Rogue, Warrior };

// One formula check. The callables run in the order author, after, read, with the component made
// between the first two, so author shapes the starting data while after acts on a live class.
struct ClassCase {
    std::string name;
    Kind kind;
    // Fills the authored values the case needs.
    std::function<void(AttributeClass::RangedSettings&)> author;
    // Optional changes after the class is placed.
    std::function<void(CharacterClass&)> after;
    // Returns a float for every stat so that one test body serves them all; integer stats such as
    // MaxHealth are cast by the case.
    std::function<float(CharacterClass&)> read;
    float expected;
};

class CharacterClassTest : public test::SceneFixture, public ::testing::WithParamInterface<ClassCase> {
protected:
    // Adds the class to a new game object and returns it as its base type. The object belongs to
    // the scene, so the reference is good only while the scene keeps it.
    CharacterClass& Make(Kind kind, const AttributeClass::RangedSettings& s) {
        engine::GameObject& object = engine::GameObject::Create("Class");
        AttributeClass::MeleeSettings melee;
        // Rogue and Warrior take melee settings while the cases author ranged ones. The two casts
        // copy just the base parts that both have in common; a value held by the ranged settings
        // alone would not reach a melee class, and the melee settings' own fields keep their
        // defaults.
        static_cast<CharacterClass::Settings&>(melee) = s;
        static_cast<AttributeClass::AttackFields&>(melee) = s;
        switch (kind) {
            case Kind::Mage: return object.AddComponent<Mage>(s);
            case Kind::Range: return object.AddComponent<Range>(s);
            case Kind::Rogue: return object.AddComponent<Rogue>(melee);
            // Leaves the switch for the return below it, so that every path through the function
            // ends in a return, whatever value kind holds.
            case Kind::Warrior: break;
        }
        return object.AddComponent<Warrior>(melee);
    }
};

TEST_P(CharacterClassTest, ReadsTheStatItsFormulaGives) {
    const ClassCase& c = GetParam();
    AttributeClass::RangedSettings settings;
    c.author(settings);
    CharacterClass& cls = Make(c.kind, settings);
    // An empty std::function tests as false, and calling one would throw. Cases with nothing to
    // change pass {} and are skipped here.
    if (c.after) c.after(cls);
    EXPECT_FLOAT_EQ(c.read(cls), c.expected);
}

using S = AttributeClass::RangedSettings;
// Shared by three cases. Growth counts the levels above the first, so strength at level 3 is 10 +
// 2 * (3 - 1) = 14, and maximum health is 100 + 14 * 10 = 240.
const auto kStrongLevel3 = [](S& s) {
    s.baseMaxHealth = 100;
    s.baseStrength = 10;
    s.strengthPerLevel = 2;
    s.healthCoef = 10;
    s.level = 3;
};

INSTANTIATE_TEST_SUITE_P(
    Formulas, CharacterClassTest,
    ::testing::Values(ClassCase{"StrengthGrowsPerLevel",
                                Kind::Warrior,
                                kStrongLevel3,
                                {},
                                [](CharacterClass& c) { return c.Strength(); },
                                14},
                      ClassCase{"MaxHealthFromStrength",
                                Kind::Warrior,
                                kStrongLevel3,
                                {},
                                [](CharacterClass& c) { return static_cast<float>(c.MaxHealth()); },
                                240},
                      ClassCase{"MaxHealthTimesParametersCoef",
                                Kind::Warrior,
                                [](S& s) {
                                    // Starts from the shared values, whose maximum health is 240,
                                    // and then sets the coefficient: 240 * 1.5 = 360. The call has
                                    // to come first if a case wants to override one of the shared
                                    // values.
                                    kStrongLevel3(s);
                                    s.parametersCoef = 1.5f;
                                },
                                {},
                                [](CharacterClass& c) { return static_cast<float>(c.MaxHealth()); },
                                360},
                      ClassCase{"ParametersCoefBelowOneReadsOne", Kind::Rogue, [](S&) {},
                                [](CharacterClass& c) { c.SetParametersCoef(0.5f); },
                                [](CharacterClass& c) { return c.ParametersCoef(); }, 1},
                      ClassCase{"AuthoredParametersCoefBelowOneReadsOne",
                                Kind::Rogue,
                                [](S& s) { s.parametersCoef = 0.25f; },
                                {},
                                [](CharacterClass& c) { return c.ParametersCoef(); },
                                1},
                      ClassCase{"ResistTruncatesTheAttributePart",
                                Kind::Warrior,
                                [](S& s) {
                                    // The strength part 2.9 * 1 is cut to 2 before the base is
                                    // added, giving 2.5. Without the cut the result would be 3.4,
                                    // and cutting the whole sum would give 3.
                                    s.baseStrength = 2.9f;
                                    s.physicsResistCoef = 1;
                                    s.basePhysicsResist = 0.5f;
                                },
                                {},
                                [](CharacterClass& c) { return c.PhysicsResist(); },
                                2.5f},
                      ClassCase{"MaxManaTruncatesBeforeTheBase",
                                Kind::Mage,
                                [](S& s) {
                                    // Intelligence gives 1.55 * 10 = 15.5, of which 15 counts, and
                                    // 15 + 7 = 22. Rounding to the nearest whole number would end
                                    // at 23.
                                    s.baseMaxMana = 7;
                                    s.baseIntelligence = 1.55f;
                                    s.manaCoef = 10;
                                },
                                {},
                                [](CharacterClass& c) { return static_cast<float>(c.MaxMana()); },
                                22},
                      ClassCase{"RogueStrikesAtFourWhateverItsData",
                                Kind::Rogue,
                                [](S& s) { s.baseAttackRange = 12; },
                                {},
                                [](CharacterClass& c) { return static_cast<float>(c.AttackRange()); },
                                4},
                      ClassCase{"MageStrikesFromItsOwnRange",
                                Kind::Mage,
                                [](S& s) { s.baseAttackRange = 12; },
                                {},
                                [](CharacterClass& c) { return static_cast<float>(c.AttackRange()); },
                                12},
                      ClassCase{"RangeCriticalMultiplierFromAgility",
                                Kind::Range,
                                [](S& s) {
                                    // Despite its name the stat reads as a multiplier on top of
                                    // one: 1 + 0.5 + 10 * 0.01 = 1.6.
                                    s.baseCriticalDamageChance = 0.5f;
                                    s.baseAgility = 10;
                                    s.criticalDamageChanceCoef = 0.01f;
                                },
                                {},
                                [](CharacterClass& c) { return c.CriticalDamageChance(); },
                                1.6f},
                      ClassCase{"WarriorCriticalMultiplierFromStrength",
                                Kind::Warrior,
                                [](S& s) {
                                    // Strength and agility differ so that the result tells which
                                    // was used: strength 10 adds 0.1 for 1 + 0.5 + 0.1 = 1.6,
                                    // while agility 30 at the same rate would give 1.8. The
                                    // coefficient is not authored here, so the case also relies on
                                    // the value that applies without it.
                                    s.baseCriticalDamageChance = 0.5f;
                                    s.baseStrength = 10;
                                    s.baseAgility = 30;
                                },
                                {},
                                [](CharacterClass& c) { return c.CriticalDamageChance(); },
                                1.6f},
                      ClassCase{"WarriorDamageIgnoresACoefBelowOne",
                                Kind::Warrior,
                                [](S& s) {
                                    // The plain damage is 5 + 3 * 10 = 35. A coefficient of 0.5
                                    // counts as one; taken as it stands it would give 17.5.
                                    s.baseDamage = 5;
                                    s.baseStrength = 3;
                                    s.damageCoef = 10;
                                    s.parametersCoef = 0.5f;
                                },
                                {},
                                [](CharacterClass& c) { return c.Damage(); },
                                35},
                      ClassCase{"WarriorDamageDoublesWithCoefTwo",
                                Kind::Warrior,
                                [](S& s) {
                                    // The coefficient multiplies the base damage too: (5 + 30) * 2
                                    // = 70. Doubling the strength part alone would give 65.
                                    s.baseDamage = 5;
                                    s.baseStrength = 3;
                                    s.damageCoef = 10;
                                    s.parametersCoef = 2;
                                },
                                {},
                                [](CharacterClass& c) { return c.Damage(); },
                                70},
                      ClassCase{"MageDamageFromIntelligenceNotStrength",
                                Kind::Mage,
                                [](S& s) {
                                    // Intelligence gives 1 + 2 * 3 = 7. The large strength is a
                                    // decoy: using it would give 151.
                                    s.baseDamage = 1;
                                    s.baseIntelligence = 2;
                                    s.baseStrength = 50;
                                    s.damageCoef = 3;
                                },
                                {},
                                [](CharacterClass& c) { return c.Damage(); },
                                7},
                      ClassCase{"LevelChangeShowsAtOnceInDamage", Kind::Warrior,
                                [](S& s) {
                                    // Damage is 10 at level 1 and (1 + 1 * 3) * 10 = 40 at level
                                    // 4. The level is set on the finished component and no step
                                    // runs before the read, so a value worked out once at creation
                                    // would fail.
                                    s.baseStrength = 1;
                                    s.strengthPerLevel = 1;
                                    s.damageCoef = 10;
                                },
                                [](CharacterClass& c) { c.SetLevel(4); }, [](CharacterClass& c) { return c.Damage(); },
                                40},
                      ClassCase{"LevelZeroIsKeptAndLowersTheAttribute", Kind::Rogue,
                                [](S& s) {
                                    // Level zero is one below the first, so growth turns negative:
                                    // 5 + 2 * (0 - 1) = 3.
                                    s.baseAgility = 5;
                                    s.agilityPerLevel = 2;
                                },
                                [](CharacterClass& c) { c.SetLevel(0); }, [](CharacterClass& c) { return c.Agility(); },
                                3},
                      ClassCase{"DodgeUnclampedFromAgility",
                                Kind::Rogue,
                                [](S& s) {
                                    // The expected 1.3 lies above one on purpose, since a clamp to
                                    // a certain dodge would read 1. Agility 20 supplies the 0.8
                                    // beyond the base.
                                    s.baseDodgeChance = 0.5f;
                                    s.baseAgility = 20;
                                },
                                {},
                                [](CharacterClass& c) { return c.DodgeChance(); },
                                1.3f},
                      ClassCase{"DamageCoefOfTheKind",
                                Kind::Warrior,
                                [](S& s) { s.damageCoef = 12; },
                                {},
                                [](CharacterClass& c) { return c.DamageCoef(); },
                                12}),
    [](const ::testing::TestParamInfo<ClassCase>& tp) { return tp.param.name; });

// The type string serves both as the component type in the JSON and as the test's name, so it has
// to be a plain alphanumeric word.
struct KindCase {
    std::string type;
    CharacterClassEnum classType;
    // Its damage with baseDamage 1, damageCoef 1 and the three attributes 10, 20 and 30.
    float damage;
};

class ClassKindTest : public test::SceneFixture, public ::testing::WithParamInterface<KindCase> {};

// Each kind comes from scene data under its own name and picks its own attribute.
TEST_P(ClassKindTest, SceneDataMakesTheKindWithItsMainAttribute) {
    const KindCase& c = GetParam();
    // The type name is spliced in between two raw string literals. With both damage values at 1,
    // damage is one plus the main attribute, so 31 points to intelligence, 21 to agility and 11 to
    // strength.
    auto parsed = engine::SceneData::Parse(R"({"name": "Class", "components": [{"type": ")" + c.type +
                                               R"(", "baseDamage": 1, "damageCoef": 1, "baseStrength": 10,
                                                  "baseAgility": 20, "baseIntelligence": 30}]})",
                                           "class.json", engine::SceneData::Kind::Template);
    // Asserted rather than expected, because the template below is built from the parsed data.
    ASSERT_NE(parsed, nullptr);
    engine::GameObject& made = engine::Instantiate(engine::SceneData::MakeTemplate(parsed, "Classes/Test"));
    // Looked up by the base type, which lets one test body find whichever of the four kinds the
    // data made.
    auto* cls = made.GetComponent<CharacterClass>();
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->ClassType(), c.classType);
    EXPECT_FLOAT_EQ(cls->Damage(), c.damage);
}

// Range and Rogue share agility and therefore the damage 21; only the class type check tells them
// apart.
INSTANTIATE_TEST_SUITE_P(Kinds, ClassKindTest,
                         ::testing::Values(KindCase{"Mage", CharacterClassEnum::Mage, 31},
                                           KindCase{"Range", CharacterClassEnum::Range, 21},
                                           KindCase{"Rogue", CharacterClassEnum::Rogue, 21},
                                           KindCase{"Warrior", CharacterClassEnum::Warrior, 11}),
                         [](const ::testing::TestParamInfo<KindCase>& tp) { return tp.param.type; });

class CharacterClassDataTest : public test::SceneFixture {};

// One bad field must not cost the whole component: it is still created, the damage type stays
// None, the log names the value, and baseDamage from the same entry is applied.
TEST_F(CharacterClassDataTest, AnUnknownDamageTypeIsLoggedAndLeftAtNone) {
    auto parsed = engine::SceneData::Parse(
        R"({"name": "Class", "components": [{"type": "Warrior", "damageType": 9, "baseDamage": 4}]})", "bad-class.json",
        engine::SceneData::Kind::Template);
    ASSERT_NE(parsed, nullptr);
    engine::GameObject& made = engine::Instantiate(engine::SceneData::MakeTemplate(parsed, "Classes/Bad"));
    auto* cls = made.GetComponent<Warrior>();
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->DamageType(), DamageTypeEnum::None);
    EXPECT_FLOAT_EQ(cls->Damage(), 4) << "the rest of the entry is still read";
    EXPECT_TRUE(LogCapture().Contains("damageType 9 is no damage type"));
}

TEST_F(CharacterClassDataTest, HealthAndManaAreTheClassOwnStoredValues) {
    Warrior& cls = engine::GameObject::Create("Class").AddComponent<Warrior>();
    // Both values lie outside what a unit would allow, one below zero and one high, and must be
    // read back unchanged. Code that uses the class directly has to do its own limiting.
    cls.SetHealth(-5);
    cls.SetMana(900);
    EXPECT_EQ(cls.Health(), -5) << "the class layer stores, the unit clamps";
    EXPECT_EQ(cls.Mana(), 900);
    EXPECT_FALSE(cls.IsImmortal() || cls.IsStun() || cls.IsInvisible());
}

}  // namespace
}  // namespace tarnvale
