/*
 * Checks how a damage order holds its effects, its properties table and its callbacks, how the
 * info copies it gives out relate to it, and how a dispose or a run uses it up. Orders are built
 * between two fresh units, and where reports matter they carry callbacks that write a name and an
 * amount into one log. The tests call the success and failure reports by hand, or run the order
 * and read the target's health and hit count. The log keeps the sequence in which the callbacks
 * ran.
 */
#include "combat/Damage.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/DamageInfo.h"
#include "combat/EffectBase.h"
#include "tests/combat/DamageTestSupport.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

class DamageTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        aggressor = &test::MakePerson("Aggressor");
        target = &test::MakePerson("Target");
    }

    test::TestPerson* aggressor = nullptr;
    test::TestPerson* target = nullptr;
    std::vector<std::string> calls;

    // The callback captures this fixture and its own copy of the name, so it may outlive the
    // string passed in but not the test. std::to_string writes six decimals, which is why an
    // amount of 3 is logged as "p1:3.000000".
    DamageCallback Record(const std::string& name) {
        return [this, name](const DamageInfo&, float amount) { calls.push_back(name + ":" + std::to_string(amount)); };
    }
};

TEST_F(DamageTest, EveryConstructorGivesItsOwnEffectsAndTable) {
    auto properties = std::make_shared<DamageProperties>();
    (*properties)[std::string("DamageClass")] = std::string("Poison");
    const Damage empty;
    const Damage plain(aggressor, target, DamageTypeEnum::Magic, 5);
    const Damage withEffects(aggressor, target, DamageTypeEnum::Magic, 5, {}, {},
                             {std::make_shared<EffectBase>(), std::make_shared<EffectBase>()});
    const Damage withBoth(aggressor, target, DamageTypeEnum::Physics, 7, {}, {}, {}, properties);

    EXPECT_EQ(empty.Aggressor(), nullptr);
    EXPECT_EQ(empty.Type(), DamageTypeEnum::None);
    EXPECT_FLOAT_EQ(empty.Amount(), 0);
    // An order made without effects or properties still answers an empty list and an empty table,
    // not null.
    for (const Damage* order : {&empty, &plain}) {
        ASSERT_NE(order->Effects(), nullptr);
        EXPECT_TRUE(order->Effects()->empty());
        ASSERT_NE(order->Properties(), nullptr);
        EXPECT_TRUE(order->Properties()->empty());
    }
    EXPECT_NE(empty.Properties(), plain.Properties()) << "a new table for each order";
    EXPECT_EQ(withEffects.Effects()->size(), 2u);
    EXPECT_EQ(withBoth.Properties(), properties) << "the given table itself, not a copy";
    EXPECT_EQ(plain.Aggressor(), aggressor);
    EXPECT_EQ(plain.Target(), target);
}

TEST_F(DamageTest, AddedCallbacksRunAfterTheOnesThereAndEachKindStaysApart) {
    // The positive slot starts filled and the negative one null, so the adds below cover both
    // chaining behind a callback and filling an empty slot.
    Damage order(aggressor, target, DamageTypeEnum::Physics, 3, Record("p1"), nullptr);
    order.AddPositiveCallback(Record("p2"));
    order.AddNegativeCallback(Record("n1"));
    order.AddNegativeCallback(Record("n2"));

    const DamageInfo info = order.Info();
    info.Successful(3);
    info.Failed();
    // Failed hands its callbacks an amount of 0, whatever the order's own amount is; here that is
    // 3.
    EXPECT_EQ(calls, (std::vector<std::string>{"p1:3.000000", "p2:3.000000", "n1:0.000000", "n2:0.000000"}));
}

TEST_F(DamageTest, InfoIsAFreshCopySharingTheEffectsAndTheTable) {
    Damage order(aggressor, target, DamageTypeEnum::Magic, 12, Record("p"), Record("n"));
    order.AddEffects(std::make_shared<EffectBase>());
    const DamageInfo first = order.Info();
    order.SetAmount(20);
    const DamageInfo second = order.Info();

    EXPECT_FLOAT_EQ(first.Amount(), 12) << "a copy made before the write keeps its amount";
    EXPECT_FLOAT_EQ(second.Amount(), 20);
    EXPECT_EQ(second.Aggressor(), aggressor);
    EXPECT_EQ(second.Target(), target);
    EXPECT_EQ(second.Type(), DamageTypeEnum::Magic);
    EXPECT_EQ(first.Effects(), second.Effects());
    EXPECT_EQ(first.Effects(), order.Effects());
    EXPECT_EQ(first.Properties(), order.Properties());

    order.AddEffects(std::make_shared<EffectBase>());
    // The copy was made while the list held one effect. The second was added through the order,
    // yet the old copy counts 2, because both point at one list.
    EXPECT_EQ(first.Effects()->size(), 2u) << "shared, not copied";
}

TEST_F(DamageTest, AReducedCopyChangesOnlyTheAmount) {
    Damage order(aggressor, target, DamageTypeEnum::Physics, 40, Record("p"), nullptr);
    // Takes the amount from the second argument and the rest from the given info: 40 becomes 10,
    // while the type, the aggressor, the callbacks and the effects pointer carry over.
    const DamageInfo reduced(order.Info(), 10);
    EXPECT_FLOAT_EQ(reduced.Amount(), 10);
    EXPECT_EQ(reduced.Aggressor(), aggressor);
    EXPECT_EQ(reduced.Type(), DamageTypeEnum::Physics);
    EXPECT_EQ(reduced.Effects(), order.Effects());
    reduced.Successful(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"p:10.000000"}));
}

TEST_F(DamageTest, DisposeLetsGoOfTheReferencesButKeepsTypeAndAmount) {
    Damage order(aggressor, target, DamageTypeEnum::Magic, 9, Record("p"), Record("n"));
    order.Dispose();
    // After a dispose the effects and properties are null, not empty as on a fresh order, so code
    // that holds an order past this point has to expect null.
    EXPECT_EQ(order.Aggressor(), nullptr);
    EXPECT_EQ(order.Target(), nullptr);
    EXPECT_EQ(order.Effects(), nullptr);
    EXPECT_EQ(order.Properties(), nullptr);
    EXPECT_FALSE(order.PositiveCallback());
    EXPECT_FALSE(order.NegativeCallback());
    EXPECT_EQ(order.Type(), DamageTypeEnum::Magic);
    EXPECT_FLOAT_EQ(order.Amount(), 9);
    order.AddEffects(std::make_shared<EffectBase>());  // a spent order takes nothing more
    EXPECT_EQ(order.Effects(), nullptr);
}

TEST_F(DamageTest, ACopyWithoutCallbacksReportsToNobody) {
    const Damage order(aggressor, target, DamageTypeEnum::None, 1);
    const DamageInfo info = order.Info();
    // Neither callback was given, so both reports have to pass over an empty one.
    info.Successful(1);
    info.Failed();
    EXPECT_TRUE(calls.empty());
}

TEST_F(DamageTest, RunDeliversOnceAndIsSpentAfterwards) {
    auto order = std::make_shared<Damage>(aggressor, target, DamageTypeEnum::Physics, 30, Record("p"), nullptr);
    // The first run takes health from 100 to 70 and reports once. The second finds the order
    // spent, so the hit count, the health and the log stay as they were.
    order->Run();
    order->Run();
    EXPECT_EQ(target->hitsTaken, 1);
    EXPECT_EQ(target->health, 70);
    EXPECT_EQ(calls, (std::vector<std::string>{"p:30.000000"}));
}

}  // namespace
}  // namespace tarnvale
