/*
 * Checks how an enemy's animation state, its controller's parameters and its sounds go together.
 * The first tests drive the animation bridge and the controller and read the state back after
 * stepping the scene. The sound suite puts a boss and a plain sound component on one enemy body,
 * with looping sounds, so that what is still playing shows both what was started and what was not
 * stopped.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/AnimationController.h"
#include "presentation/BossSoundEffect.h"
#include "presentation/EnemySoundEffect.h"
#include "tests/units/EnemyTestSupport.h"
#include "tests/units/UnitSoundsSupport.h"

namespace tarnvale {
namespace {

using State = GamePersonAnimation::State;

class EnemyAnimationTest : public test::EnemyFixture {};

TEST_F(EnemyAnimationTest, AStandingEnemyInLocomotionIsIdleAndMayMove) {
    Enemy& enemy = SpawnEnemy();
    Step();
    EXPECT_EQ(enemy.Animator()->CurrentState(), State::Idle);
    EXPECT_TRUE(enemy.CanMove());
}

TEST_F(EnemyAnimationTest, WithoutAMaximumSpeedTheWalkBlendFallsByAQuarterOfTheGap) {
    Enemy& enemy = SpawnEnemy();
    Step();
    engine::AnimationController* controller = enemy.Animator()->Animator();
    ASSERT_NE(controller, nullptr);
    enemy.Agent()->SetMaxSpeed(0);
    // With no maximum speed the blend heads for zero, losing a quarter of what is left per step: 1
    // becomes 0.75, then 0.75 - 0.1875 = 0.5625.
    controller->SetFloat("speed", 1);
    Step();
    EXPECT_FLOAT_EQ(controller->GetFloat("speed"), 0.75f);
    Step();
    EXPECT_FLOAT_EQ(controller->GetFloat("speed"), 0.5625f);
}

TEST_F(EnemyAnimationTest, TheAttackFlagIsHeldUntilTheAttackClipBegins) {
    Enemy& enemy = SpawnEnemy();
    Step();
    engine::AnimationController* controller = enemy.Animator()->Animator();
    ASSERT_TRUE(enemy.Animator()->Attack(AttackTypeEnum::Default));
    EXPECT_TRUE(controller->GetBool("isAttack"));
    // The flag is raised at once by Attack, but the state changes only as the controller runs; 0.2
    // seconds is enough for the attack clip to begin.
    RunFor(0.2f);
    EXPECT_EQ(enemy.Animator()->CurrentState(), State::Attack);
    EXPECT_FALSE(controller->GetBool("isAttack"));
    // Attack speed 1 times a one-second clip.
    EXPECT_FLOAT_EQ(controller->Speed(), enemy.AnimatorAttackSpeed());
    EXPECT_FALSE(enemy.CanMove());
}

// Sounds of an enemy and a boss beside a state-controlled bridge, with a
// library in which every sound loops until stopped.
class EnemySoundsTest : public test::EnemyFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, since spawning the enemy relies on what it prepares.
        EnemyFixture::SetUp();
        library = &test::MakeLoopingLibrary({"step", "swing", "idle1", "idle2", "idle", "death", "super"});
        enemy = &SpawnEnemy();
        engine::GameObject& body = enemy->GetGameObject();
        BossSoundEffect::Settings settings;
        test::NameUnitSounds(settings);
        settings.superAttackName = "super";
        boss = &body.AddComponent<BossSoundEffect>(settings);
        // Built from the boss's settings, so both components work with the same sound names.
        plain = &body.AddComponent<EnemySoundEffect>(EnemySoundEffect::Settings{settings});
        Step();
    }
    std::vector<std::string> Playing() const { return test::PlayingNames(*library); }

    sound::SoundLibrary* library = nullptr;
    Enemy* enemy = nullptr;
    BossSoundEffect* boss = nullptr;
    EnemySoundEffect* plain = nullptr;
};

TEST_F(EnemySoundsTest, AnEnemysStepsAreSilentAndAStandingBossMakesNoStep) {
    plain->Step();
    boss->Step();
    EXPECT_TRUE(Playing().empty());
}

TEST_F(EnemySoundsTest, TheBossPlaysTheIdleOfItsVariantAndAnAttackStopsBoth) {
    ASSERT_EQ(enemy->Animator()->CurrentState(), State::Idle);
    boss->Idle();
    EXPECT_EQ(Playing(), (std::vector<std::string>{"idle1"}));
    boss->Attack();
    // The attack has ended the idle loop, which would otherwise still be listed.
    EXPECT_EQ(Playing(), (std::vector<std::string>{"swing"}));
    boss->SuperAttack();
    // The super attack leaves the swing running. The list does not follow the order in which the
    // sounds were started.
    EXPECT_EQ(Playing(), (std::vector<std::string>{"super", "swing"}));
}

TEST_F(EnemySoundsTest, TheFirstCustomSoundEventPlaysTheSuperAttack) {
    // Raised on the animation bridge rather than called on the boss component, so this covers the
    // subscription between them.
    enemy->Animator()->OnCustomOneCallSound.Raise();
    EXPECT_EQ(Playing(), (std::vector<std::string>{"super"}));
}

}  // namespace
}  // namespace tarnvale
