/*
 * Checks that a boosts container layers the boosts it holds over an inner set of stats. Each
 * active boost adds its share of the inner value, so shares sum and do not compound, and every
 * read works the result out anew. The container refers to boosts without owning them: removing or
 * clearing leaves their game objects alive.
 */
#include "abilities/BoostsContainer.h"

#include <memory>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "tests/abilities/StatChainSupport.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using test::Stat;

// The inner layer holds a damage of 50 and a dodge chance of 0.2, from which the expected numbers
// below follow.
class BoostsContainerTest : public test::SceneFixture {
protected:
    BoostsContainerTest() {
        base->Set(Stat::DodgeChance, 0.2f);
        base->Set(Stat::Damage, 50);
    }

    // Each boost sits on a game object of its own, so two calls give two distinct instances even
    // with equal fractions.
    template <class T = test::TestBoost>
    T& MakeBoost(float damageFraction = 0) {
        auto& boost = engine::GameObject::Create("Boost").AddComponent<T>();
        boost.fractions.Set(Stat::Damage, damageFraction);
        return boost;
    }

    // Declared before the container, which is built from it. The constructor body sets the stats
    // later, and the container sees them because both share this one layer.
    std::shared_ptr<test::FixedLayer> base = std::make_shared<test::FixedLayer>();
    BoostsContainer container{base};
};

// Adding the same instance twice counts once: 50 + 0.2 * 50 = 60. A second instance adds another
// 10 for 70; compounding would give 72.
TEST_F(BoostsContainerTest, OneInstanceIsHeldOnceButTwoOfOneKindBothCount) {
    auto& rage = MakeBoost(0.2f);
    container.Add(rage);
    container.Add(rage);
    EXPECT_EQ(container.Boosts(), (std::vector<BoostBase*>{&rage}));
    EXPECT_FLOAT_EQ(container.Damage(), 60.0f);

    auto& secondRage = MakeBoost(0.2f);
    container.Add(secondRage);
    EXPECT_EQ(container.Boosts(), (std::vector<BoostBase*>{&rage, &secondRage}));
    EXPECT_FLOAT_EQ(container.Damage(), 70.0f);
}

TEST_F(BoostsContainerTest, RemoveAnswersWhetherTheBoostWasHeld) {
    auto& held = MakeBoost(1.0f);
    auto& stranger = MakeBoost(1.0f);
    container.Add(held);

    EXPECT_FALSE(container.Remove(stranger));
    EXPECT_EQ(container.Boosts(), (std::vector<BoostBase*>{&held}));
    EXPECT_TRUE(container.Remove(held));
    EXPECT_TRUE(container.Boosts().empty());
    EXPECT_FALSE(container.Remove(held)) << "only once";
    EXPECT_FALSE(held.GetGameObject().IsMarkedForDestroy()) << "the boost itself lives on";
}

// The lookup compares exact type ids, so asking for a base kind does not find a derived boost.
TEST_F(BoostsContainerTest, ContainsMatchesTheExactType) {
    container.Add(MakeBoost<test::DerivedTestBoost>());
    EXPECT_TRUE(container.Contains<test::DerivedTestBoost>());
    EXPECT_FALSE(container.Contains<test::TestBoost>()) << "a derived kind is not its base";
    EXPECT_FALSE(container.Contains<BoostBase>());

    container.Add(MakeBoost<test::TestBoost>());
    EXPECT_TRUE(container.Contains(std::type_index(typeid(test::TestBoost))));
}

TEST_F(BoostsContainerTest, AfterClearEveryStatIsTheInnerOne) {
    auto& luck = MakeBoost(0.5f);
    luck.fractions.Set(Stat::DodgeChance, 1.0f);
    luck.immortal = true;
    container.Add(luck);
    // 0.2 + 1.0 * 0.2 = 0.4, a share of the inner chance and not a flat addition.
    ASSERT_FLOAT_EQ(container.DodgeChance(), 0.4f);
    ASSERT_TRUE(container.IsImmortal());

    container.Clear();
    EXPECT_FLOAT_EQ(container.DodgeChance(), 0.2f);
    EXPECT_FLOAT_EQ(container.Damage(), 50.0f);
    EXPECT_FALSE(container.IsImmortal());
    EXPECT_FALSE(luck.GetGameObject().IsMarkedForDestroy()) << "clearing destroys no boost";
}

// An inactive boost stays in the list and adds nothing. Switching it on needs no call to the
// container: the next read gives 50 + 50 = 100.
TEST_F(BoostsContainerTest, AnInactiveBoostCountsAgainOnceActive) {
    auto& secondChance = MakeBoost(1.0f);
    secondChance.active = false;
    container.Add(secondChance);
    EXPECT_FLOAT_EQ(container.Damage(), 50.0f);
    secondChance.active = true;
    EXPECT_FLOAT_EQ(container.Damage(), 100.0f) << "nothing is cached";
}

}  // namespace
}  // namespace tarnvale
