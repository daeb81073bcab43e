#include "combat/AttackManager.h"

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/Damage.h"
#include "foundation/flow/GameManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "tests/combat/DamageTestSupport.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

class AttackManagerTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject& managers = engine::GameObject::Create("Managers");
        game = &managers.AddComponent<GameManager>();
        attacks = &managers.AddComponent<AttackManager>();
        aggressor = &test::MakePerson("Aggressor");
        target = &test::MakePerson("Target");
    }

    // An order from the aggressor to the target whose callbacks write to `calls`.
    std::shared_ptr<Damage> Order(float amount, const std::string& name = "hit") {
        return std::make_shared<Damage>(aggressor, target, DamageTypeEnum::Physics, amount, Record(name + "+"),
                                        Record(name + "-"));
    }
    DamageCallback Record(const std::string& name) {
        return [this, name](const DamageInfo&, float) { calls.push_back(name); };
    }

    GameManager* game = nullptr;
    AttackManager* attacks = nullptr;
    test::TestPerson* aggressor = nullptr;
    test::TestPerson* target = nullptr;
    std::vector<std::string> calls;
};

struct GateCase {
    const char* name;
    bool withAggressor;
    bool aggressorRemote;
    bool targetRemote;
    bool gameOver;
    // What must follow:
    bool queued;
    int sendRaised;
    friend void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }
};

class AttackManagerGateTest : public AttackManagerTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(AttackManagerGateTest, DecidesAtOnceAndRefusalsAreSilent) {
    const GateCase& c = GetParam();
    if (c.aggressorRemote) aggressor->SetControlType(ControlTypeEnum::Server);
    if (c.targetRemote) target->SetControlType(ControlTypeEnum::Server);
    if (c.gameOver) game->LoseGame();
    ASSERT_EQ(GameManager::IsGameOver(), c.gameOver);

    int sendRaised = 0;
    bool targetSeenWhileSent = false;
    auto sent = AttackManager::OnNeedSendDamage.Subscribe([&](Damage& damage) {
        ++sendRaised;
        targetSeenWhileSent = damage.Target() == target;
    });
    auto order = std::make_shared<Damage>(c.withAggressor ? aggressor : nullptr, target, DamageTypeEnum::Magic, 10,
                                          Record("+"), Record("-"));
    attacks->Hit(order);

    EXPECT_EQ(attacks->PendingCount(), c.queued ? 1 : 0);
    EXPECT_EQ(sendRaised, c.sendRaised);
    if (c.sendRaised > 0) {
        EXPECT_TRUE(targetSeenWhileSent) << "the order is whole during the event";
    }
    if (!c.queued) {
        EXPECT_EQ(order->Aggressor(), nullptr) << "a refused order is spent";
        EXPECT_EQ(order->Target(), nullptr);
    }
    Step();
    // A remote target decides nothing here: it only counts a local delivery.
    const int delivered = c.targetRemote ? 0 : target->hitsTaken;
    EXPECT_EQ(delivered, c.queued ? 1 : 0);
    EXPECT_EQ(calls, c.queued ? std::vector<std::string>{"+"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(AttackManager, AttackManagerGateTest,
                         ::testing::Values(GateCase{"Accepted", true, false, false, false, true, 0},
                                           GateCase{"GameOverDrops", true, false, false, true, false, 0},
                                           GateCase{"GameOverWinsOverARemoteTarget", true, false, true, true, false, 0},
                                           GateCase{"NoAggressor", false, false, false, false, false, 0},
                                           GateCase{"RemoteAggressor", true, true, false, false, false, 0},
                                           GateCase{"RemoteAggressorAndTargetSendsNothing", true, true, true, false,
                                                    false, 0},
                                           GateCase{"RemoteTargetIsSentOnce", true, false, true, false, false, 1}),
                         [](const ::testing::TestParamInfo<GateCase>& p) { return std::string(p.param.name); });

// Records, in its per-frame handler, how often the target was hit so far.
class HitProbe final : public engine::Component {
public:
    explicit HitProbe(const test::TestPerson* watched) : watched_(watched) {}
    std::vector<int> seenInUpdate;

protected:
    void OnUpdate() override { seenInUpdate.push_back(watched_->hitsTaken); }

private:
    const test::TestPerson* watched_;
};

TEST_F(AttackManagerTest, TheDrainRunsAfterEveryPerFrameHandler) {
    attacks->Hit(Order(5));
    // Made after the manager, so its update would follow a drain run in the update pass.
    auto& probe = engine::GameObject::Create("Probe").AddComponent<HitProbe>(target);
    Step();
    EXPECT_EQ(probe.seenInUpdate, std::vector<int>{0});
    EXPECT_EQ(target->hitsTaken, 1);
    EXPECT_EQ(attacks->PendingCount(), 0);
}

TEST_F(AttackManagerTest, OrdersQueuedDuringTheDrainWaitForTheNextFrame) {
    auto first = Order(5, "first");
    // The target answers the hit at once, as a boss returning damage does.
    target->onIntake = [this](const DamageInfo&) {
        target->onIntake = nullptr;
        attacks->Hit(target, aggressor, DamageTypeEnum::Magic, 7);
    };
    first->AddPositiveCallback([this](const DamageInfo&, float) { attacks->Hit(Order(3, "second")); });
    attacks->Hit(first);

    Step();
    EXPECT_EQ(target->hitsTaken, 1);
    EXPECT_EQ(aggressor->hitsTaken, 0) << "not in the drain that queued it";
    EXPECT_EQ(attacks->PendingCount(), 2);
    Step();
    EXPECT_EQ(target->hitsTaken, 2);
    EXPECT_EQ(aggressor->hitsTaken, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first+", "second+"}));
}

TEST_F(AttackManagerTest, OfTwoLethalOrdersTheSecondIsSkippedWithoutCallbacks) {
    target->health = 10;
    attacks->Hit(Order(50, "first"));
    attacks->Hit(Order(50, "second"));
    Step();
    EXPECT_TRUE(target->IsDeath());
    EXPECT_EQ(target->hitsTaken, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first+"}));
}

TEST_F(AttackManagerTest, ASpentOrderIsRefusedAndAnOrderQueuedTwiceLandsOnce) {
    auto order = Order(5);
    attacks->Hit(order);
    attacks->Hit(order);  // a projectile reporting the same hit twice
    Step();
    EXPECT_EQ(target->hitsTaken, 1);

    attacks->Hit(order);
    EXPECT_EQ(attacks->PendingCount(), 0) << "spent: no aggressor any more";
    Step();
    EXPECT_EQ(target->hitsTaken, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"hit+"}));
}

TEST_F(AttackManagerTest, ForceHitQueuesWithoutTheGateEvenAfterTheLevelEnds) {
    game->LoseGame();
    ASSERT_TRUE(GameManager::IsGameOver());
    aggressor->SetControlType(ControlTypeEnum::Server);  // the partner's mirror
    auto order = Order(4);
    attacks->ForceHit(order);
    EXPECT_EQ(attacks->PendingCount(), 1);
    Step();
    EXPECT_EQ(target->hitsTaken, 1);
    EXPECT_EQ(target->health, 96);
    EXPECT_EQ(calls, (std::vector<std::string>{"hit+"}));
}

struct BadAmountCase {
    const char* name;
    float amount;
    friend void PrintTo(const BadAmountCase& c, std::ostream* os) { *os << c.name; }
};

class ForceHitAmountTest : public AttackManagerTest, public ::testing::WithParamInterface<BadAmountCase> {};

TEST_P(ForceHitAmountTest, AnAmountThatIsNoFiniteNonNegativeNumberIsRefusedAndLogged) {
    auto order = Order(GetParam().amount);
    attacks->ForceHit(order);
    EXPECT_EQ(attacks->PendingCount(), 0);
    EXPECT_TRUE(LogCapture().Contains("ForceHit()"));
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 1);
    Step();
    EXPECT_EQ(target->hitsTaken, 0);
    EXPECT_EQ(target->health, 100);
    EXPECT_TRUE(calls.empty());
}

INSTANTIATE_TEST_SUITE_P(AttackManager, ForceHitAmountTest,
                         ::testing::Values(BadAmountCase{"NotANumber", std::numeric_limits<float>::quiet_NaN()},
                                           BadAmountCase{"Infinite", std::numeric_limits<float>::infinity()},
                                           BadAmountCase{"MinusInfinite", -std::numeric_limits<float>::infinity()},
                                           BadAmountCase{"Negative", -1.0f}),
                         [](const ::testing::TestParamInfo<BadAmountCase>& p) { return std::string(p.param.name); });

TEST_F(AttackManagerTest, ForceHitTakesAZeroAmount) {
    attacks->ForceHit(Order(0));
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"hit-"})) << "the intake's miss, not a refusal";
}

TEST_F(AttackManagerTest, GameOverDropsThePendingOrdersWithoutCallbacks) {
    attacks->Hit(Order(5));
    attacks->ForceHit(Order(5));
    attacks->GameOver();
    EXPECT_EQ(attacks->PendingCount(), 0);
    Step();
    EXPECT_EQ(target->hitsTaken, 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(AttackManagerTest, AnOrderWhoseTargetOrAggressorWasRemovedIsSkipped) {
    test::TestPerson& other = test::MakePerson("Other");
    attacks->Hit(Order(5, "toRemovedTarget"));
    attacks->Hit(std::make_shared<Damage>(&other, aggressor, DamageTypeEnum::Physics, 5, Record("byRemoved+"),
                                          Record("byRemoved-")));
    engine::DestroyNow(&target->GetGameObject());
    engine::DestroyNow(&other.GetGameObject());
    target = nullptr;
    Step();
    EXPECT_EQ(aggressor->hitsTaken, 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(AttackManagerTest, ItsDestructionForgetsTheSendersAndThePendingOrders) {
    auto sent = AttackManager::OnNeedSendDamage.Subscribe([](Damage&) {});
    attacks->Hit(Order(5));
    engine::DestroyNow(attacks);
    attacks = nullptr;
    Step();
    EXPECT_EQ(AttackManager::OnNeedSendDamage.SubscriberCount(), 0);
    EXPECT_EQ(target->hitsTaken, 0) << "the manager went with its orders";
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace tarnvale
