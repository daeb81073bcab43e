/*
 * Tests the ability container on top of a fixed base layer whose Damage is 100. The fixture makes
 * scene abilities that write their calls to one shared journal, so a test can check the stat sum,
 * the list order and the order of relayed calls together. Step() lets pending object destruction
 * take place before the list is read again.
 */
#include "abilities/AbilitiesContainer.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/Damage.h"
#include "platform/engine/GameObject.h"
#include "tests/abilities/StatChainSupport.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using test::Stat;

class AbilitiesContainerTest : public test::SceneFixture {
protected:
    // Runs after the container is built. The container shares this layer, so the value still
    // reaches its stats.
    AbilitiesContainerTest() { base->Set(Stat::Damage, 100); }

    // Abilities share one journal, so the relays' order can be read.
    test::TestAbility& MakeAbility(const std::string& id, float damageFraction = 0) {
        auto& ability = engine::GameObject::Create("Ability " + id).AddComponent<test::TestAbility>();
        ability.id = id;
        ability.journal = journal;
        ability.fractions.Set(Stat::Damage, damageFraction);
        return ability;
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (IAbility* ability : container.Abilities()) ids.push_back(ability->Id());
        return ids;
    }

    // Declared before the container, because members are initialised in this order and the
    // container takes the layer in its constructor.
    std::shared_ptr<test::FixedLayer> base = std::make_shared<test::FixedLayer>();
    std::shared_ptr<std::string> journal = std::make_shared<std::string>();
    AbilitiesContainer container{base};
};

// The twin carries a larger fraction on purpose: 100 with 0.1 gives 110, while adding the twin's
// 0.5 would give 160.
TEST_F(AbilitiesContainerTest, ASecondAbilityWithAHeldIdIsIgnoredAndNotFollowed) {
    auto& first = MakeAbility("fire", 0.1f);
    auto& twin = MakeAbility("fire", 0.5f);
    container.Add(first);
    container.Add(twin);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"fire"}));
    EXPECT_EQ(container.GetAbility("fire"), &first);
    EXPECT_FLOAT_EQ(container.Damage(), 110.0f) << "only the first one counts";

    // The one subscriber is the container's own, through which it learns that the ability is going
    // away. None on the twin means that the twin's end cannot disturb the entry with the same id.
    EXPECT_EQ(first.OnDestroyInstance().SubscriberCount(), 1);
    EXPECT_EQ(twin.OnDestroyInstance().SubscriberCount(), 0) << "the container does not follow the twin";
}

TEST_F(AbilitiesContainerTest, ADestroyedAbilityLeavesTheListAndTheStats) {
    auto& fire = MakeAbility("fire", 0.2f);
    auto& ice = MakeAbility("ice", 0.3f);
    container.Add(fire);
    container.Add(ice);
    // Fractions add up before they meet the base: 100 * (1 + 0.2 + 0.3) = 150. Multiplying them in
    // turn would give 156. Once fire is gone, 130 is left.
    ASSERT_FLOAT_EQ(container.Damage(), 150.0f);

    engine::Destroy(&fire.GetGameObject());
    Step();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"ice"}));
    EXPECT_FALSE(container.Contains("fire"));
    EXPECT_FLOAT_EQ(container.Damage(), 130.0f);
}

TEST_F(AbilitiesContainerTest, AttackAndHitReachEveryAbilityInOrderActiveOrNot) {
    auto& fire = MakeAbility("fire");
    auto& ice = MakeAbility("ice");
    // An inactive ability is still told of attacks and hits, so the journal must show ice in both
    // rounds.
    ice.active = false;
    container.Add(fire);
    container.Add(ice);

    auto order = std::make_shared<Damage>();
    container.Attack(*order);
    container.Hit(order->Info());
    // One letter for the call and then the id: both attacks in the order of adding, then both
    // hits.
    EXPECT_EQ(*journal, "Afire Aice Hfire Hice ");
    EXPECT_EQ(ice.attacks, 1);
    EXPECT_EQ(ice.hits, 1);
}

TEST_F(AbilitiesContainerTest, LookUpsMatchTheIdExactly) {
    container.Add(MakeAbility("Fire"));
    EXPECT_NE(container.GetAbility("Fire"), nullptr);
    EXPECT_TRUE(container.Contains("Fire"));
    EXPECT_EQ(container.GetAbility("fire"), nullptr) << "case-sensitive";
    EXPECT_FALSE(container.Contains("fire"));
    // A prefix is not a match, and neither is the empty id below.
    EXPECT_EQ(container.GetAbility("Fir"), nullptr);
    EXPECT_FALSE(container.Contains(""));
}

TEST_F(AbilitiesContainerTest, RemoveAllDestroysTheMatchingOnesAndKeepsTheOthersInOrder) {
    auto& a = MakeAbility("a");
    auto& b = MakeAbility("b");
    auto& c = MakeAbility("c");
    container.Add(a);
    container.Add(b);
    container.Add(c);

    container.RemoveAll("b");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"a", "c"}));
    // The destroy call and the removal from the list are both checked before any Step, so they
    // happen within RemoveAll itself.
    EXPECT_EQ(b.destroys, 1);
    EXPECT_EQ(a.destroys + c.destroys, 0);
    Step();  // b's object goes; nothing else may change
    EXPECT_EQ(Ids(), (std::vector<std::string>{"a", "c"}));
}

TEST_F(AbilitiesContainerTest, StopAllStopsEachOnceAndClearDestroysEachThenEmpties) {
    container.Add(MakeAbility("a"));
    container.Add(MakeAbility("b"));
    container.StopAll();
    EXPECT_EQ(*journal, "Sa Sb ");
    // Stopping leaves the list as it was; only Clear empties it.
    EXPECT_EQ(Ids(), (std::vector<std::string>{"a", "b"}));

    // Emptied so that the next check sees the calls made by Clear and none from StopAll.
    journal->clear();
    container.Clear();
    EXPECT_EQ(*journal, "Da Db ");
    EXPECT_TRUE(Ids().empty());
    Step();
    EXPECT_FLOAT_EQ(container.Damage(), 100.0f);
}

TEST_F(AbilitiesContainerTest, AnAbilityThatDestroysItselfWhileStoppedLeavesTheWalkSound) {
    auto& a = MakeAbility("a");
    auto& b = MakeAbility("b");
    container.Add(a);
    container.Add(b);
    // The first one removes itself from the list in the middle of the walk.
    a.OnDestroyInstance().Raise(a);
    container.StopAll();
    EXPECT_EQ(*journal, "Sb ");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"b"}));
}

TEST_F(AbilitiesContainerTest, AnAbilityThatIsNoSceneObjectIsRefusedAndLogged) {
    test::PlainAbility plain;
    // A fraction of 1 would double the damage to 200, so the 100 expected below shows that the
    // refused ability adds nothing.
    plain.fractions.Set(Stat::Damage, 1.0f);
    container.Add(plain);
    EXPECT_TRUE(Ids().empty());
    EXPECT_FALSE(container.Contains("plain"));
    EXPECT_EQ(plain.OnDestroyInstance().SubscriberCount(), 0);
    EXPECT_FLOAT_EQ(container.Damage(), 100.0f);
    EXPECT_TRUE(LogCapture().Contains("LayerRef"));
}

}  // namespace
}  // namespace tarnvale
