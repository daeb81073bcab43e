/*
 * Checks how a bag of keyed text values is read, merged, copied, described and loaded from
 * authored JSON. An absent key and an unreadable value both end in the getter's default, the
 * second with a log line. Bags built in code may hold bad values until they are read, while an
 * authored bag with one bad entry is dropped whole. The order of keys is part of the behaviour,
 * because the info text follows it, and merging and loading order them differently. Two static
 * multipliers on Hero scale the cooldown and mana cost of every bag.
 */
#include "abilities/Parameters.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "profile/LocalizationExtentions.h"
#include "tests/abilities/AbilityTestSupport.h"
#include "tests/support/SceneFixture.h"
#include "units/Hero.h"

namespace tarnvale {
namespace {

using P = ParameterEnum;

class ParametersTest : public test::SceneFixture {};

// The getter is held as a function so that one test body can cover them all. Those that return
// whole numbers are cast to float in their rows.
struct DefaultCase {
    std::string name;
    std::function<float(const Parameters&)> read;
    float expected;
};

class ParametersDefaultTest : public ParametersTest, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(ParametersDefaultTest, AnEmptyBagReadsTheKeysDefault) {
    const Parameters empty;
    EXPECT_FLOAT_EQ(GetParam().read(empty), GetParam().expected);
}

// The defaults are not uniform. Most coefficients read 1, which leaves a product unchanged, but
// CriticalChanceCoef and MoveSpeedCoef read 0, as do the plain amounts. A caller that multiplies
// by either of those two gets zero when the key is absent.
INSTANTIATE_TEST_SUITE_P(
    Keys, ParametersDefaultTest,
    ::testing::Values(DefaultCase{"Time", [](const Parameters& p) { return p.Time(); }, 0},
                      DefaultCase{"Cooldown", [](const Parameters& p) { return p.Cooldown(); }, 0},
                      DefaultCase{"Radius", [](const Parameters& p) { return p.Radius(); }, 0},
                      DefaultCase{"ArmorCoef", [](const Parameters& p) { return p.ArmorCoef(); }, 1},
                      DefaultCase{"DamageCoef", [](const Parameters& p) { return p.DamageCoef(); }, 1},
                      DefaultCase{"TargetDamageCoef", [](const Parameters& p) { return p.TargetDamageCoef(); }, 1},
                      DefaultCase{"AroundDamageCoef", [](const Parameters& p) { return p.AroundDamageCoef(); }, 1},
                      DefaultCase{"AttackSpeedCoef", [](const Parameters& p) { return p.AttackSpeedCoef(); }, 1},
                      DefaultCase{"CriticalChanceCoef", [](const Parameters& p) { return p.CriticalChanceCoef(); }, 0},
                      DefaultCase{"SlowdownMoveCoef", [](const Parameters& p) { return p.SlowdownMoveCoef(); }, 1},
                      DefaultCase{"Damage", [](const Parameters& p) { return p.Damage(); }, 0},
                      DefaultCase{"ManaCost", [](const Parameters& p) { return static_cast<float>(p.ManaCost()); }, 0},
                      DefaultCase{"EnemyCount",
                                  [](const Parameters& p) { return static_cast<float>(p.EnemyCount()); }, 0},
                      DefaultCase{"MoveSpeedCoef", [](const Parameters& p) { return p.MoveSpeedCoef(); }, 0},
                      DefaultCase{"MagicResistCoef", [](const Parameters& p) { return p.MagicResistCoef(); }, 1},
                      DefaultCase{"PhysicsResistCoef", [](const Parameters& p) { return p.PhysicsResistCoef(); }, 1}),
    [](const auto& tested) { return tested.param.name; });

TEST_F(ParametersTest, AnEmptyBagHasTheOneElementShotListAndNoText) {
    const Parameters empty;
    // A missing list is one shot at full damage, not an empty list.
    EXPECT_EQ(empty.NumberShotDamageCoef(), std::vector<float>{1.0f});
    EXPECT_EQ(empty.Info(), "");
    EXPECT_EQ(empty.Count(), 0);
}

TEST_F(ParametersTest, APresentListKeyWithAnEmptyValueIsAnEmptyList) {
    // Present but empty differs from absent: this gives no elements, where a missing key gives a
    // single 1. Code that indexes the list has to allow for that.
    const Parameters bag{{P::NUMBER_SHOT_DAMAGE_COEF, ""}};
    EXPECT_TRUE(bag.NumberShotDamageCoef().empty());
    const Parameters two{{P::NUMBER_SHOT_DAMAGE_COEF, "0.5,1"}};
    EXPECT_EQ(two.NumberShotDamageCoef(), (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(ParametersTest, AMergeReplacesInPlaceAndPutsNewKeysFirst) {
    Parameters bag;
    bag.SetValues(Parameters{{P::RADIUS, "3"}});
    // RADIUS is already there, so it keeps its slot and only its value turns from 3 to 4. DAMAGE
    // is new and goes to the front, which makes the order DAMAGE, RADIUS.
    bag.SetValues(Parameters{{P::DAMAGE, "10"}, {P::RADIUS, "4"}});
    EXPECT_EQ(bag.Keys(), (std::vector<P>{P::DAMAGE, P::RADIUS}));
    EXPECT_FLOAT_EQ(bag.Radius(), 4);
    EXPECT_FLOAT_EQ(bag.Damage(), 10);

    // Several new keys at once end up in the reverse of the source's order.
    Parameters fresh;
    // Each new key is put in front of those before it: TIME, then DURATION, TIME, then RADIUS,
    // DURATION, TIME. A bag built straight from a list keeps the written order instead.
    fresh.SetValues(Parameters{{P::TIME, "1"}, {P::DURATION, "2"}, {P::RADIUS, "3"}});
    EXPECT_EQ(fresh.Keys(), (std::vector<P>{P::RADIUS, P::DURATION, P::TIME}));
}

TEST_F(ParametersTest, ACopySharesNothingWithItsSource) {
    Parameters source{{P::DAMAGE, "5"}};
    Parameters copy;
    copy.CopyFrom(source);
    // Changes one value and adds one key, so the copy would show sharing of either the values or
    // the list of keys.
    source.SetValues(Parameters{{P::DAMAGE, "6"}, {P::RADIUS, "1"}});
    EXPECT_FLOAT_EQ(copy.Damage(), 5);
    EXPECT_EQ(copy.Count(), 1);
}

TEST_F(ParametersTest, TheGameWideMultipliersScaleCooldownAndTruncateManaCost) {
    const Parameters bag{{P::MANA_COST, "15"}, {P::COOLDOWN, "8"}};
    // Set after the bag was built, which shows that the scaling happens on reading and that
    // existing bags follow a later change.
    Hero::manaCostCoef = 0.5f;
    Hero::coolDownCoef = 0.25f;
    // Half of 15 is 7.5, and the fraction is cut off, not rounded up to 8.
    EXPECT_EQ(bag.ManaCost(), 7);
    EXPECT_FLOAT_EQ(bag.Cooldown(), 2);
    EXPECT_EQ(bag.GetInt(P::MANA_COST, 0), 15) << "the raw getter is not scaled";
}

TEST_F(ParametersTest, TheInfoLineOfAPercentageKey) {
    // The stored coefficient is shown times one hundred, so 1.5 reads as 150%. The marks around
    // the number are part of the returned text.
    const Parameters bag{{P::DAMAGE_COEF, "1.5"}};
    EXPECT_EQ(bag.GetParameterInfo(P::DAMAGE_COEF),
              LocalizationExtentions::Localized("Abilities_Parameters_damageCoef") + ": [E6E600]150%[-]");
}

TEST_F(ParametersTest, InfoLinesFollowTheBagsOrderAndTheirKinds) {
    Hero::manaCostCoef = 0.5f;
    const Parameters bag{{P::NUMBER_SHOT_DAMAGE_COEF, "0.5,1"}, {P::MANA_COST, "15"}, {P::RADIUS, "2.5"}};
    // The expected labels go through the same localisation as the bag's own, so the test does not
    // depend on the wording of a language.
    const auto label = [](const char* key) { return LocalizationExtentions::Localized(key) + ": [E6E600]"; };
    // Three kinds of line. Each piece of a list becomes a percentage followed by a space, with a
    // slash between pieces, hence the space before the closing mark. Mana cost is shown as the
    // player pays it, halved and cut to 7, and the radius as it stands. Line breaks come only
    // between lines, with none after the last.
    EXPECT_EQ(bag.Info(), label("Abilities_Parameters_numberShorDamageCoef") + "50% /100% [-]\n" +
                              label("Abilities_Parameters_manaCost") + "7[-]\n" +
                              label("Abilities_Parameters_radius") + "2.5[-]");
    // A key that the bag does not hold gives empty text, not an exception.
    EXPECT_EQ(bag.GetParameterInfo(static_cast<P>(42)), "");
}

TEST_F(ParametersTest, AValueThatIsNoNumberIsLoggedAndReadsTheDefault) {
    // Neither value is refused when the bag is built in code; the getters still return something
    // usable. In the list a single unreadable piece is enough for the whole value to be reported.
    const Parameters bag{{P::DAMAGE_COEF, "lots"}, {P::NUMBER_SHOT_DAMAGE_COEF, "1,x"}};
    EXPECT_FLOAT_EQ(bag.DamageCoef(), 1);
    EXPECT_EQ(bag.NumberShotDamageCoef(), std::vector<float>{1.0f});
    EXPECT_TRUE(LogCapture().Contains("DAMAGE_COEF is not a number"));
    EXPECT_TRUE(LogCapture().Contains("NUMBER_SHOT_DAMAGE_COEF is not a list of numbers"));
}

// The bag is raw JSON that gets pasted into a larger document, so it has to be a complete object
// in itself.
struct BadBagCase {
    std::string name;
    std::string bag;
};

class ParametersBadDataTest : public ParametersTest, public ::testing::WithParamInterface<BadBagCase> {};

// A bad bag leaves the whole bag out, logged with the file and the field;
// the ability's other fields still arrive.
TEST_P(ParametersBadDataTest, ABadAuthoredBagIsLoggedAndLeftEmpty) {
    // The first raw string stops right after the field's colon, the case's bag is put in as its
    // value, and the last piece closes the component, the array and the kit.
    const std::string text = R"({"name": "Kit", "components": [{"type": "TestPassiveAbility", "id": "p1",
        "priority": 4, "baseValue": )" + GetParam().bag + "}]}";
    auto parsed = engine::SceneData::Parse(text, "bad-bag.json", engine::SceneData::Kind::Template);
    // A bad bag is not a syntax error, so parsing must still succeed and the kit can be
    // instantiated.
    ASSERT_NE(parsed, nullptr);
    engine::GameObject& kit = engine::Instantiate(engine::SceneData::MakeTemplate(parsed, "Abilities/TestBadBag"));
    const auto* ability = kit.GetComponent<test::TestPassiveAbility>();
    ASSERT_NE(ability, nullptr);
    // The priority stands beside the bad field in the same component, so its arrival shows that
    // only the bag was left out.
    EXPECT_EQ(ability->Priority(), 4);
    EXPECT_EQ(ability->ShortInfo(), "");
    // Both names are needed for a message that leads to the right place in the data.
    EXPECT_TRUE(LogCapture().Contains("bad-bag.json"));
    EXPECT_TRUE(LogCapture().Contains("baseValue"));
}

// Each row breaks a single rule and is otherwise well formed: keys must be known, values must
// parse, every piece between commas must be a number, both lists must be equally long, and no key
// may repeat. In LengthsDiffer the pair of DAMAGE and 1 is good by itself, yet it is dropped with
// the rest.
INSTANTIATE_TEST_SUITE_P(
    Bags, ParametersBadDataTest,
    ::testing::Values(BadBagCase{"UnknownKey", R"({"keys": ["SPEED"], "values": ["1"]})"},
                      BadBagCase{"ValueNotANumber", R"({"keys": ["DAMAGE"], "values": ["ten"]})"},
                      BadBagCase{"ListPieceNotANumber", R"({"keys": ["NUMBER_SHOT_DAMAGE_COEF"], "values": ["1,,2"]})"},
                      BadBagCase{"LengthsDiffer", R"({"keys": ["DAMAGE", "RADIUS"], "values": ["1"]})"},
                      BadBagCase{"KeyTwice", R"({"keys": ["DAMAGE", "DAMAGE"], "values": ["1", "2"]})"}),
    [](const auto& tested) { return tested.param.name; });

TEST_F(ParametersTest, AnAuthoredBagKeepsItsWrittenOrder) {
    auto parsed = engine::SceneData::Parse(R"({"name": "Kit", "components": [{"type": "TestPassiveAbility",
        "isOpen": true, "baseValue": {"keys": ["RADIUS", "DAMAGE", "NUMBER_SHOT_DAMAGE_COEF"],
                                      "values": ["3", "12.5", "0.5,1"]}}]})",
                                           "good-bag.json", engine::SceneData::Kind::Template);
    ASSERT_NE(parsed, nullptr);
    engine::GameObject& kit = engine::Instantiate(engine::SceneData::MakeTemplate(parsed, "Abilities/TestGoodBag"));
    auto* ability = kit.GetComponent<test::TestPassiveAbility>();
    ASSERT_NE(ability, nullptr);
    const Parameters& bag = ability->Parameters();
    // Loading must not behave like a merge into an empty bag, which would return these three keys
    // reversed.
    EXPECT_EQ(bag.Keys(), (std::vector<P>{P::RADIUS, P::DAMAGE, P::NUMBER_SHOT_DAMAGE_COEF}));
    EXPECT_FLOAT_EQ(bag.Damage(), 12.5f);
    // Messages about authored data carry the file's name, so its absence from the log means that
    // nothing in this bag was objected to.
    EXPECT_FALSE(LogCapture().Contains("good-bag.json"));
}

}  // namespace
}  // namespace tarnvale
