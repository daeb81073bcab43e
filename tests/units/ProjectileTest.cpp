/*
 * Flies shots frame by frame and checks how each flight ends: in a hit, in a miss or after a set
 * distance. Homing shots come from the pool through Fire, whose order appends the amount to landed
 * or failed, while a handler counts the ends of the flight. Straight bullets are built outside the
 * pool, and their contacts are reported by hand. The orders those contacts make wait in the
 * AttackManager until the next Step, so pending counts are read before it and health after it.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "combat/AttackManager.h"
#include "combat/Damage.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ObjectPool.h"
#include "tests/units/EnemyTestSupport.h"
#include "units/projectiles/ShotEffect.h"
#include "units/projectiles/ShotObject.h"
#include "units/projectiles/WithoutTargetBullet.h"

namespace tarnvale {
namespace {

// Contact is reported by the physics step; the tests report it directly.
class TouchingBullet final : public WithoutTargetBullet {
public:
    void Touch(engine::Collider& other) { OnTriggerEnter(other); }
};

class ProjectileTest : public test::EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        engine::Template shot;
        shot.name = "TestShot";
        shot.build = [](engine::GameObject& root) { root.AddComponent<ShotObject>(); };
        engine::Resources::RegisterTemplate("Shots/TestShot", shot);
        // Stands behind the farthest start used below, z -10, so it is never between a shot and
        // its target.
        attacker = &MakeAttacker(PersonType::Hero, {0, 0, -20});
        Step();
    }

    // A shot from the pool at a position, carrying an order with counting callbacks.
    ShotObject& Fire(const engine::Vector3& from, GamePerson& target, float amount = 10) {
        engine::GameObject* object = engine::ObjectPool::Spawn(engine::Resources::Load("Shots/TestShot"), from);
        ShotObject* shot = object->GetComponent<ShotObject>();
        // Both callbacks write to the fixture, so a test can tell a hit from a miss by which list
        // grew, and count repeats by its size.
        auto order = std::make_shared<Damage>(
            attacker, &target, DamageTypeEnum::None, amount,
            [this](const DamageInfo&, float a) { landed.push_back(a); },
            [this](const DamageInfo&, float a) { failed.push_back(a); });
        shot->Init(order);
        // A fresh counter for each call. The handler shares ownership of its own one, so a late
        // end of an earlier shot can't raise the count of the newest.
        endings = std::make_shared<int>(0);
        auto count = endings;
        // Attached after Init and before StartFlight: an end raised during the launch is counted,
        // one raised inside Init is not.
        Listen(shot->OnEndFlight, [count] { ++*count; });
        shot->StartFlight();
        return *shot;
    }

    // Keeps the subscription in the fixture, so it lasts until TearDown and not just for the
    // statement that made it.
    template <class Sig, class F>
    void Listen(engine::Event<Sig>& event, F&& handler) {
        tokens.push_back(event.Subscribe(std::forward<F>(handler)));
    }
    void TearDown() override {
        // Some handlers refer to locals of a test body that has returned by now, so the
        // subscriptions go before the scene is torn down.
        tokens.clear();
        EnemyFixture::TearDown();
    }

    test::RewardedPerson* attacker = nullptr;
    std::vector<float> landed;
    std::vector<float> failed;
    std::shared_ptr<int> endings;
    std::vector<engine::Subscription> tokens;
};

TEST_F(ProjectileTest, AShotCloserThanTheHitDistanceLandsInItsFirstFrame) {
    Enemy& enemy = SpawnEnemy();
    Fire({0, 2.1f, 0}, enemy);
    Step();
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_FLOAT_EQ(landed[0], 10);
    // The enemy starts with 100 health, and the order takes 10.
    EXPECT_EQ(enemy.Health(), 90);
    EXPECT_EQ(*endings, 1);
}

TEST_F(ProjectileTest, AHomingShotFliesAtItsSpeedAndLandsOnce) {
    Enemy& enemy = SpawnEnemy();
    ShotObject& shot = Fire({0, 2, -9}, enemy);
    Step();
    // 30 units a second for one frame.
    EXPECT_NEAR(shot.Position().z, -9 + 30.0f / 60.0f, 1e-3);
    // Nine units at 30 a second take at most 0.3 seconds; the rest of the second would show a
    // second landing or a second end.
    RunFor(1);
    EXPECT_EQ(landed.size(), 1u);
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(*endings, 1);
}

TEST_F(ProjectileTest, ATargetDeadInFlightTurnsTheShotIntoAMissAtItsLastPoint) {
    Enemy& enemy = SpawnEnemy({0, 0, 0});
    ShotObject& shot = Fire({0, 2, -10}, enemy);
    // A pooled object outlives its flight, so its transform and the shot can still be read after
    // the end.
    engine::GameObject& object = shot.GetGameObject();
    Step();
    enemy.SetPosition({0, 0, 1});
    // This frame lets the shot see the target at its new place. If the target died before it, the
    // last point would still be the old one, at z 0.
    Step();
    enemy.KillSelf();
    RunFor(1.5f);
    ASSERT_EQ(failed.size(), 1u);
    // A miss reports an amount of 0, not the 10 the order carries.
    EXPECT_EQ(failed[0], 0);
    EXPECT_TRUE(landed.empty());
    EXPECT_EQ(*endings, 1);
    // It flew on to where the target was last seen, which had moved from the start.
    EXPECT_GT(shot.LastTargetPosition().z, 0.1f);
    EXPECT_NEAR(object.GetTransform().Position().z, shot.LastTargetPosition().z, 1e-3);
    EXPECT_FALSE(engine::ObjectPool::IsSpawned(object));
}

TEST_F(ProjectileTest, AShotAtAnAlreadyDeadTargetMissesFromTheStart) {
    Enemy& enemy = SpawnEnemy();
    enemy.KillSelf();
    // The same start as in the first test, close enough to land in one frame, so the dead target
    // is what makes the difference.
    Fire({0, 2.1f, 0}, enemy);
    Step();
    EXPECT_EQ(failed.size(), 1u);
    EXPECT_TRUE(landed.empty());
}

TEST_F(ProjectileTest, AShotWithoutATargetEndsAtOnce) {
    engine::GameObject* object = engine::ObjectPool::Spawn(engine::Resources::Load("Shots/TestShot"));
    ShotObject* shot = object->GetComponent<ShotObject>();
    int ended = 0;
    // Subscribed before Init, because an order without a target ends the shot inside Init, with no
    // StartFlight at all.
    Listen(shot->OnEndFlight, [&ended] { ++ended; });
    shot->Init(std::make_shared<Damage>());
    EXPECT_EQ(ended, 1);
    RunFor(0.5f);
    EXPECT_FALSE(engine::ObjectPool::IsSpawned(*object));
}

struct StraightCase {
    const char* name;
    float range;
    // When set, the end point decides the distance; otherwise the range does and endZ is ignored.
    bool destroyOnEndPosition;
    float endZ;
    float expectedEnd;
};

class StraightShotTest : public ProjectileTest, public ::testing::WithParamInterface<StraightCase> {};

TEST_P(StraightShotTest, EndsOnceItHasFlownItsDistance) {
    auto& bullet = engine::GameObject::Create("Bullet").AddComponent<TouchingBullet>();
    int ended = 0;
    float endZ = 0;
    // Read as it ends: a shot outside the pool is destroyed after its end.
    Listen(bullet.OnEndFlight, [&ended, &endZ, &bullet] {
        ++ended;
        endZ = bullet.Position().z;
    });
    const StraightCase& c = GetParam();
    bullet.SetParams({0, 0, 2}, false, c.range, c.destroyOnEndPosition, engine::Vector3(0, 0, c.endZ));
    bullet.Init(std::make_shared<Damage>());
    bullet.StartFlight();
    RunFor(1);
    EXPECT_EQ(ended, 1);
    // It stops in the first frame at or past its distance: within one frame's flight.
    EXPECT_GE(endZ, c.expectedEnd - 1e-3);
    // The direction has length 2, so the bound allows 2 × 30 / 60 = 1 unit of overshoot: ByRange
    // must end between 5 and 6.
    EXPECT_LE(endZ, c.expectedEnd + 2 * 30.0f / 60.0f + 1e-3);
}

// Range 5 with an end point at 2 gives 5 or 2, depending on the flag. Range 3 with an end point at
// 8 flies the full 8, so the end point replaces the range and doesn't merely shorten it.
INSTANTIATE_TEST_SUITE_P(Distances, StraightShotTest,
                         ::testing::Values(StraightCase{"ByRange", 5, false, 2, 5},
                                           StraightCase{"ByEndPoint", 5, true, 2, 2},
                                           StraightCase{"EndPointBeyondRange", 3, true, 8, 8}),
                         [](const ::testing::TestParamInfo<StraightCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(ProjectileTest, AnImmortalStraightShotGivesEachEnemyItsOwnOrder) {
    auto& bullet = engine::GameObject::Create("Bullet").AddComponent<TouchingBullet>();
    bullet.SetParams({1, 0, 0}, true, 50, false);
    // The order names no target. Each contact makes one for the enemy touched, with the same
    // amount and callback, which is why 7 lands three times.
    bullet.Init(std::make_shared<Damage>(attacker, nullptr, DamageTypeEnum::None, 7.0f,
                                         [this](const DamageInfo&, float a) { landed.push_back(a); }));
    bullet.StartFlight();
    std::vector<Enemy*> enemies{&SpawnEnemy({2, 0, 0}), &SpawnEnemy({4, 0, 0}), &SpawnEnemy({6, 0, 0})};
    for (Enemy* enemy : enemies) bullet.Touch(*enemy->GetComponent<engine::Collider>());
    EXPECT_EQ(AttackManager::ExistingInstance()->PendingCount(), 3);
    Step();
    EXPECT_EQ(landed, (std::vector<float>{7, 7, 7}));
    for (Enemy* enemy : enemies) EXPECT_EQ(enemy->Health(), 93);
    EXPECT_TRUE(bullet.IsStart());
}

TEST_F(ProjectileTest, AMortalStraightShotStopsInItsFirstEnemyButStillHitsAnother) {
    auto& bullet = engine::GameObject::Create("Bullet").AddComponent<TouchingBullet>();
    bullet.SetParams({1, 0, 0}, false, 50, false);
    bullet.Init(std::make_shared<Damage>(attacker, nullptr, DamageTypeEnum::None, 7.0f));
    bullet.StartFlight();
    Enemy& first = SpawnEnemy({2, 0, 0});
    Enemy& second = SpawnEnemy({3, 0, 0});
    bullet.Touch(*first.GetComponent<engine::Collider>());
    EXPECT_FALSE(bullet.IsStart());
    // The stopped bullet becomes a child of the enemy it hit, so it moves along with it.
    EXPECT_EQ(bullet.GetTransform().Parent(), &first.GetTransform());
    // Being stopped doesn't block a further contact: this one still queues an order, and both are
    // waiting because no frame has run.
    bullet.Touch(*second.GetComponent<engine::Collider>());
    EXPECT_EQ(AttackManager::ExistingInstance()->PendingCount(), 2);
}

TEST_F(ProjectileTest, AVisualShotBurnsOutAtItsTarget) {
    auto& effect = engine::GameObject::Create("Effect").AddComponent<ShotEffect>();
    engine::GameObject& target = engine::GameObject::Create("Target");
    target.GetTransform().SetPosition({0, 0, 5});
    int ended = 0;
    Listen(effect.OnEndEffect, [&ended, &effect](engine::GameObject& object) {
        EXPECT_EQ(&object, &effect.GetGameObject());
        ++ended;
    });
    effect.Activate(target.GetTransform());
    Step();
    // It flies at 50 units a second, so the 5 units to the target take about six frames and
    // RunFor(1) is ample.
    EXPECT_NEAR(effect.Position().z, 50.0f / 60.0f, 1e-3);
    RunFor(1);
    EXPECT_FALSE(effect.IsActive());
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace tarnvale
