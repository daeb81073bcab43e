/*
 * Checks the snake's four abilities on a hero with 10 damage and 100 mana, against enemies that
 * carry effects and record the type and amount of each hit. Poisoned blades work through plain
 * attacks, while the other three start with a press and go on at an animation event. They differ
 * in what starts at which moment, so many checks are placed just before and just after a computed
 * time. The hero is created in SetUp, before any ability is held.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/EffectDamagePerSecond.h"
#include "abilities/SnakeFanDaggers.h"
#include "abilities/SnakeInvisibility.h"
#include "abilities/SnakePoisonedBlades.h"
#include "abilities/SnakeStiflingCloud.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Widget.h"
#include "tests/abilities/LiveEnemySupport.h"
#include "units/projectiles/ShotObject.h"

namespace tarnvale {
namespace {

using P = ParameterEnum;

class SnakeAbilitiesTest : public test::LiveKitFixture {
protected:
    void SetUp() override {
        LiveKitFixture::SetUp();
        MakeKitHero();
    }
};

// ---- poisoned blades

TEST_F(SnakeAbilitiesTest, ALandedAttackPoisonsTheSurvivorWithMagicAndASecondOneRestartsIt) {
    Held<SnakePoisonedBlades>(Parameters{{P::TIME, "4"}, {P::DAMAGE_COEF, "0.25"}}, "snakePoisonedBlades");
    test::LiveEnemy& enemy = Foe({2, 0, 0});
    PlainAttack(enemy);
    Step();
    auto poisons = Carried<EffectDamagePerSecond>(enemy);
    ASSERT_EQ(poisons.size(), 1u);
    EXPECT_FLOAT_EQ(poisons[0]->Duration(), 4);
    // The effect stores the total for its whole duration; it is dealt out in hits of 2.5, as the
    // loop below checks.
    EXPECT_FLOAT_EQ(poisons[0]->Value(), 10) << "4 s x 0.25 x the hero's 10";
    ASSERT_TRUE(poisons[0]->Properties());
    EXPECT_EQ(poisons[0]->Properties()->count(Helper::HashValue(std::string("DamageClass"))), 1u);
    Run(2.0f);
    PlainAttack(enemy);
    Step();
    EXPECT_EQ(Carried<EffectDamagePerSecond>(enemy).size(), 1u);
    // Drops what was recorded so far, the plain attacks included, so that the loop sees just the
    // poison that follows the second attack.
    enemy.hits.clear();
    // Counted from the first attack this is nearly 6 s, so a poison that had not been restarted
    // would be gone. The 0.5 s run further down passes the four seconds of the second one.
    Run(3.75f);
    EXPECT_EQ(Carried<EffectDamagePerSecond>(enemy).size(), 1u) << "four seconds from the second attack";
    ASSERT_FALSE(enemy.hits.empty());
    for (const auto& hit : enemy.hits) {
        EXPECT_EQ(hit.type, DamageTypeEnum::Magic);
        EXPECT_FLOAT_EQ(hit.amount, 2.5f);
    }
    Run(0.5f);
    EXPECT_TRUE(Carried<EffectDamagePerSecond>(enemy).empty());
}

TEST_F(SnakeAbilitiesTest, ClosedBladesPoisonNothing) {
    auto& blades = Held<SnakePoisonedBlades>(Parameters{{P::TIME, "4"}}, "snakePoisonedBlades");
    // Closes the ability while it is still held, so the attack finds the blades but must leave no
    // effect.
    blades.LevelDowngrade();
    test::LiveEnemy& enemy = Foe({2, 0, 0});
    PlainAttack(enemy);
    Step();
    EXPECT_TRUE(enemy.Effects().empty());
    EXPECT_FALSE(blades.EffectIsActive());
}

// ---- invisibility

class SnakeInvisibilityTest : public SnakeAbilitiesTest {
protected:
    // Gives the hero two mesh objects whose alpha can be read, and configures them as its meshes
    // before the ability is held. Two are used so that a fade that touched just one of them would
    // show.
    void SetUp() override {
        SnakeAbilitiesTest::SetUp();
        for (const char* name : {"Body", "Tail"}) {
            engine::GameObject& mesh = engine::GameObject::Create(name, &hero->GetTransform());
            meshes.push_back(&mesh.AddComponent<ui::Widget>());
        }
        GamePerson::Settings body;
        for (ui::Widget* mesh : meshes) body.meshes.emplace_back(&mesh->GetGameObject());
        hero->Configure(body);
        invisibility = &Held<SnakeInvisibility>(
            Parameters{{P::MANA_COST, "10"}, {P::COOLDOWN, "10"}, {P::TIME, "3"}, {P::DAMAGE_COEF, "0.5"}},
            "snakeInvisibility");
    }

    // One alpha per mesh, in the order Body, Tail. The values compared, 0.5 and 1, are exact in a
    // float, so plain equality works.
    std::vector<float> Opacities() const {
        std::vector<float> seen;
        for (const ui::Widget* mesh : meshes) seen.push_back(mesh->Alpha());
        return seen;
    }

    std::vector<ui::Widget*> meshes;
    SnakeInvisibility* invisibility = nullptr;
};

TEST_F(SnakeInvisibilityTest, TheCooldownRunsFromThePressAndTheFadeFromTheEvent) {
    ASSERT_TRUE(invisibility->Run());
    EXPECT_EQ(invisibility->State(), AbilityState::Recharge) << "the cooldown shows at the press";
    EXPECT_EQ(hero->stopMovementCalls, 1);
    EXPECT_FALSE(invisibility->IsInvisible());
    Run(0.5f);
    bridge->OnCustomOneCall.Raise();
    EXPECT_EQ(hero->mana, 90);
    EXPECT_TRUE(invisibility->IsInvisible());
    EXPECT_TRUE(invisibility->EffectIsActive());
    // The hero's 10 plus half of it, from the damage coefficient of 0.5.
    EXPECT_FLOAT_EQ(hero->Damage(), 15);
    // 1 s after the press and 0.5 s after the event: the fade has reached its half opacity.
    Run(0.5f);
    EXPECT_EQ(Opacities(), (std::vector<float>{0.5f, 0.5f}));
    // Now 3.75 s after the press. The period began at 0.5 s and lasts 3 s, so it ended at 3.5 s.
    Run(2.75f);
    EXPECT_FALSE(invisibility->IsInvisible()) << "three seconds after the event";
    EXPECT_FLOAT_EQ(hero->Damage(), 10);
    Run(0.5f);
    EXPECT_EQ(Opacities(), (std::vector<float>{1, 1}));
    // At 9.75 s the cooldown is still running, and the next run ends at 10.25 s. Had it started at
    // the event it would last until 10.5 s, so Ready there shows that it counts from the press.
    Run(5.5f);
    EXPECT_EQ(invisibility->State(), AbilityState::Recharge);
    Run(0.5f);
    EXPECT_EQ(invisibility->State(), AbilityState::Ready) << "ten seconds after the press";
}

TEST_F(SnakeInvisibilityTest, APausedGameShowsTheSnakeAndTheResumeHidesItAgain) {
    ASSERT_TRUE(invisibility->Run());
    bridge->OnCustomOneCall.Raise();
    ASSERT_TRUE(invisibility->IsInvisible());
    timers->PauseAll();
    EXPECT_FALSE(invisibility->IsInvisible());
    EXPECT_FLOAT_EQ(hero->Damage(), 10);
    // Longer than the whole period of 3 s, so if time still counted during the pause the snake
    // would stay visible after the resume.
    Run(5.0f);
    timers->ResumeAll();
    EXPECT_TRUE(invisibility->IsInvisible()) << "the pause did not eat the period";
}

TEST_F(SnakeInvisibilityTest, StoppedAndResetOnDeathTheSnakeIsOpaqueAgain) {
    ASSERT_TRUE(invisibility->Run());
    bridge->OnCustomOneCall.Raise();
    Run(0.5f);
    ASSERT_EQ(Opacities(), (std::vector<float>{0.5f, 0.5f}));
    // Stop and Reset come as a pair, as on a death. Together they end the effect and clear the 10
    // s cooldown; the meshes get 0.5 s to fade back.
    invisibility->Stop();
    invisibility->Reset();
    Run(0.5f);
    EXPECT_EQ(Opacities(), (std::vector<float>{1, 1}));
    EXPECT_FALSE(invisibility->IsInvisible());
    EXPECT_EQ(invisibility->State(), AbilityState::Ready);
}

// ---- stifling cloud

TEST_F(SnakeAbilitiesTest, TheCloudStrikesEachSecondFromThePressAndEndsItsTimeAfterTheEvent) {
    auto& cloud = Held<SnakeStiflingCloud>(Parameters{{P::MANA_COST, "30"},
                                                      {P::COOLDOWN, "10"},
                                                      {P::TIME, "5"},
                                                      {P::RADIUS, "3"},
                                                      {P::DAMAGE_COEF, "1"},
                                                      {P::ATTACK_SPEED_COEF, "0.5"}},
                                           "snakeStiflingCloud");
    test::LiveEnemy& near = Foe({2, 0, 0});
    test::LiveEnemy& far = Foe({4, 0, 0});
    EXPECT_FLOAT_EQ(cloud.LockTime(), 6);
    ASSERT_TRUE(cloud.Run());
    EXPECT_EQ(hero->mana, 70) << "the mana goes at the press";
    // The state stays Ready while the cloud is out and changes to Recharge when it ends. A second
    // press is held off by CanActive instead, which is checked below.
    EXPECT_EQ(cloud.State(), AbilityState::Ready);
    // The hero's 10 doubled by the damage coefficient of 1, and back to 10 when the cloud ends.
    EXPECT_FLOAT_EQ(hero->Damage(), 20);
    EXPECT_FLOAT_EQ(hero->AttackSpeed(), 3);
    Run(0.5f);
    bridge->OnCustomTwoCall.Raise();
    std::vector<std::size_t> strikes;
    for (int second = 1; second <= 5; ++second) {
        // The first step is shorter because 0.5 s has already passed since the press. The counts
        // are thus read at 1, 2, 3, 4 and 5 s.
        Run(second == 1 ? 0.5f : 1.0f);
        strikes.push_back(near.hits.size());
    }
    EXPECT_EQ(strikes, (std::vector<std::size_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(near.Amounts(), std::vector<float>(5, 20.0f)) << "the hero's damage with the cloud's own bonus";
    EXPECT_TRUE(far.hits.empty());
    EXPECT_TRUE(cloud.IsActive());
    EXPECT_FALSE(cloud.CanActive());
    // The event came at 0.5 s and the time is 5 s, so the cloud ends at 5.5 s, before a sixth
    // strike could fall at 6 s.
    Run(0.5f);
    EXPECT_FALSE(cloud.IsActive()) << "5.5 s after the press";
    EXPECT_EQ(cloud.State(), AbilityState::Recharge);
    EXPECT_FLOAT_EQ(hero->Damage(), 10);
    // The cooldown starts at the cloud's end: 15.25 s after the press it is still running, and at
    // 15.5 s it is over.
    Run(9.75f);
    EXPECT_EQ(cloud.State(), AbilityState::Recharge);
    Run(0.25f);
    EXPECT_EQ(cloud.State(), AbilityState::Ready) << "ten seconds after the cloud";
    EXPECT_EQ(near.hits.size(), 5u);
}

TEST_F(SnakeAbilitiesTest, ACloudWithoutATimeIsRefusedAndKeepsTheMana) {
    // The bag has no TIME. The refusal must come before the mana is taken, and the log must name
    // the ability.
    auto& cloud = Held<SnakeStiflingCloud>(Parameters{{P::MANA_COST, "30"}, {P::COOLDOWN, "10"}}, "snakeStiflingCloud");
    EXPECT_FALSE(cloud.Run());
    EXPECT_EQ(hero->mana, 100);
    EXPECT_TRUE(LogCapture().Contains("snakeStiflingCloud"));
}

// ---- fan of daggers

struct FanCase {
    std::string name;
    float degrees;  // off the snake's facing
    // Measured from the snake, against the fan's reach of 6.
    float distance;
    // Whether a dagger is expected to fly at the enemy.
    bool dagger;
};

class SnakeFanTest : public SnakeAbilitiesTest, public ::testing::WithParamInterface<FanCase> {};

TEST_P(SnakeFanTest, ADaggerFliesAtEachEnemyInsideTheSixtyDegreeFan) {
    const FanCase& tested = GetParam();
    SnakeFanDaggers::Settings settings;
    settings.projectileTemplate = engine::TemplateRef{"Shots/Dagger"};
    auto& fan = HeldWith<SnakeFanDaggers>(
        settings, Parameters{{P::MANA_COST, "25"}, {P::COOLDOWN, "7"}, {P::RADIUS, "6"}, {P::DAMAGE_COEF, "1.5"}},
        "snakeFanDaggers");
    // The snake turns toward the tapped origin, so it faces +X.
    hero->GetTransform().SetPosition({-5, 0, 0});
    const float radians = tested.degrees * 3.14159265f / 180.0f;
    // Places the enemy by angle and distance from the snake at x -5. For 29 degrees and 3 units
    // that is about x -2.4 and z 1.5; a negative angle puts it on the other side.
    test::LiveEnemy& enemy = Foe({-5 + tested.distance * std::cos(radians), 0, tested.distance * std::sin(radians)});
    ASSERT_TRUE(fan.Run());
    TapGroundAtOrigin();
    ASSERT_EQ(fan.State(), AbilityState::Activating);
    bridge->OnCustomThreeCall.Raise();
    EXPECT_EQ(fan.State(), AbilityState::Recharge);
    EXPECT_EQ(hero->mana, 75) << "taken whether or not a dagger flies";
    // Searched right after the event with no frame run, so the daggers are seen at launch, before
    // they can reach anyone.
    const auto daggers = engine::FindActiveComponents<ShotObject>();
    if (tested.dagger) {
        ASSERT_EQ(daggers.size(), 1u);
        EXPECT_EQ(daggers[0]->Target(), &enemy);
        ASSERT_TRUE(daggers[0]->CarriedDamage());
        // The hero's 10 times the coefficient of 1.5.
        EXPECT_FLOAT_EQ(daggers[0]->CarriedDamage()->Amount(), 15);
    } else {
        EXPECT_TRUE(daggers.empty());
    }
}

// The sixty degrees are split evenly about the facing, so 29 degrees is inside on either side and
// 31 is outside. The last row is straight ahead but at 6.5, past the reach of 6.
INSTANTIATE_TEST_SUITE_P(Fan, SnakeFanTest,
                         ::testing::Values(FanCase{"StraightAhead", 0, 3, true},
                                           FanCase{"TwentyNineDegreesOff", 29, 3, true},
                                           FanCase{"TwentyNineDegreesToTheOtherSide", -29, 3, true},
                                           FanCase{"ThirtyOneDegreesOff", 31, 3, false},
                                           FanCase{"Behind", 180, 3, false},
                                           FanCase{"AheadButOutOfReach", 0, 6.5f, false}),
                         [](const auto& tested) { return tested.param.name; });

}  // namespace
}  // namespace tarnvale
