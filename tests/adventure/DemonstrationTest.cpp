/*
 * Drives the hero showroom at two levels. ShowroomTest, BearAbilityTest and ShowroomCameraTest
 * build just the pieces they need in code, while ShowroomSceneTest loads the registered scene and
 * works on what it finds there. In the first kind, clicks go into the UI control, the manager
 * changes the current person and announces it, and the tests compare both sides with the
 * animator's parameters. In the scene tests, clip events are fired by hand on a unit's controller,
 * and the resulting shots, effects and sounds are read back. Time moves only through Step and
 * RunFor, so what is checked straight after a call happened within that call.
 */
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "adventure/BearDemoAnimation.h"
#include "adventure/DemoAnimation.h"
#include "adventure/DemoGamePersonSoundEffect.h"
#include "adventure/DemoSuperAttackEffects.h"
#include "adventure/DemonstrationCameraControl.h"
#include "adventure/DemonstrationManager.h"
#include "adventure/DemonstrationUIControl.h"
#include "platform/engine/AnimationController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/SceneManager.h"
#include "platform/sound/SoundLibrary.h"
#include "presentation/MeteorRainGamePlayEffect.h"
#include "tests/support/SceneFixture.h"
#include "tests/units/UnitSoundsSupport.h"
#include "units/TrainingTarget.h"

namespace tarnvale::test {
namespace {

using engine::Vector3;

// A showroom unit: the showroom's controller and the plain or the bear's animation.
template <class Animation = DemoAnimation>
Animation& MakeUnit(const std::string& name) {
    // The controller goes on before the animation, so the animation has one on its object from the
    // moment it is added.
    engine::GameObject& object = engine::GameObject::Create(name);
    (void)object.AddComponent<engine::AnimationController>({.controller = "Showroom"});
    return object.AddComponent<Animation>();
}

// Showrooms built in code: a pedestal, the units in order, the buttons' control.
class ShowroomTest : public SceneFixture {
protected:
    // Makes the units in the order of the names and hands them to the manager in that same order,
    // so units_[i] is the manager's person i. The closing Step gives the new components their
    // first frame, so a test starts with the opening unit already shown. Call it once, first in
    // the test.
    void Build(const std::vector<std::string>& names) {
        pedestal_ = &engine::GameObject::Create("Pedestal").GetTransform();
        // Away from the origin on all three axes, so a unit that was never moved can't pass for
        // one on the pedestal.
        pedestal_->SetPosition({1, 0.5f, 2});
        DemonstrationManager::Settings settings;
        for (const std::string& name : names) {
            DemoAnimation& unit = MakeUnit(name);
            units_.push_back(&unit);
            settings.persons.emplace_back(&unit.GetTransform());
        }
        manager_ = &engine::GameObject::Create("Showroom").AddComponent<DemonstrationManager>(settings);
        // Subscribed before the first Step, so the announcement of the opening unit is recorded
        // too and changes_ begins with it.
        Listen(manager_->CurrentPersonChanged,
               [this](engine::Transform& person) { changes_.push_back(person.GetGameObject().Name()); });
        DemonstrationUIControl::Settings controls;
        controls.pivotPlace = pedestal_;
        control_ = &engine::GameObject::Create("Controls").AddComponent<DemonstrationUIControl>(controls);
        Step();
    }
    // The handler captures this fixture and writes to changes_, so the subscriptions go before the
    // base fixture takes the scene down.
    void TearDown() override {
        subscriptions_.clear();
        SceneFixture::TearDown();
    }
    // Keeps the handle that Subscribe returns until TearDown, whatever the event's argument type.
    template <class Event, class Handler>
    void Listen(Event& event, Handler handler) {
        subscriptions_.push_back(event.Subscribe(handler));
    }

    // Asks the manager rather than the control, so a test can hold the two against each other. The
    // null check is for a showroom built without names.
    std::string Shown() const {
        engine::Transform* current = manager_->CurrentPerson();
        return current == nullptr ? "" : current->GetGameObject().Name();
    }
    // Reads each unit's own active flag, in the order of Build, whether or not the manager has
    // ever shown the unit.
    std::vector<std::string> ActiveUnits() const {
        std::vector<std::string> active;
        for (DemoAnimation* unit : units_) {
            if (unit->GetGameObject().ActiveSelf()) active.push_back(unit->GetGameObject().Name());
        }
        return active;
    }
    // Dereferences without a check, which holds for units from MakeUnit because they get their
    // controller there.
    static engine::AnimationController& Animator(DemoAnimation& unit) { return *unit.Animator(); }

    // The pointers here don't own anything: the objects belong to the scene and are valid only
    // until the fixture's TearDown.
    engine::Transform* pedestal_ = nullptr;
    std::vector<DemoAnimation*> units_;
    DemonstrationManager* manager_ = nullptr;
    DemonstrationUIControl* control_ = nullptr;
    std::vector<std::string> changes_;
    std::vector<engine::Subscription> subscriptions_;
};

// With three units the opening index is 1, so B is shown first. The clicks then pass both ends of
// the list, and the manager, the control and the pedestal must agree after each one.
TEST_F(ShowroomTest, OpensOnTheSecondUnitAndWrapsAtBothEndsMovingEachToThePedestal) {
    Build({"A", "B", "C"});
    EXPECT_EQ(Shown(), "B");
    EXPECT_EQ(manager_->CurrentPersonIndex(), 1);
    EXPECT_EQ(control_->CurrentPerson(), units_[1]);

    struct Move {
        bool next;
        std::string shown;
    };
    // From B, next gives C, next wraps from index 2 to 0 for A, previous wraps from 0 back to 2
    // for C, and previous gives B. By then all three have been shown, so hiding the outgoing unit
    // must leave B alone active.
    for (const Move& move : {Move{true, "C"}, Move{true, "A"}, Move{false, "C"}, Move{false, "B"}}) {
        if (move.next) {
            control_->NextPersonClick();
        } else {
            control_->PreviousClick();
        }
        EXPECT_EQ(Shown(), move.shown);
        EXPECT_EQ(control_->CurrentPerson()->GetGameObject().Name(), move.shown);
        EXPECT_EQ(manager_->CurrentPerson()->Position(), pedestal_->Position()) << move.shown;
    }
    // Units that were never shown keep the active state the scene gave them.
    EXPECT_EQ(ActiveUnits(), (std::vector<std::string>{"B"}));
    // Five entries: the opening unit and one for each of the four clicks.
    EXPECT_EQ(changes_, (std::vector<std::string>{"B", "C", "A", "C", "B"}));
}

// With three units, -1 becomes 2, 3 becomes 0, 7 becomes 1 after two full turns, and -4 becomes 2.
// A bare remainder isn't enough for the negative ones: in C++ -4 % 3 is -1, which is no index.
TEST_F(ShowroomTest, AnIndexIsWrappedIntoTheList) {
    Build({"A", "B", "C"});
    for (const auto& [value, wrapped] : std::vector<std::pair<int, int>>{{-1, 2}, {3, 0}, {7, 1}, {-4, 2}, {2, 2}}) {
        manager_->SetCurrentPersonIndex(value);
        EXPECT_EQ(manager_->CurrentPersonIndex(), wrapped) << value;
    }
}

// Both directions wrap from the only unit back to itself. The unit must not be hidden as the
// outgoing one after being shown as the incoming one, and the opening and both clicks are each
// announced, which makes three entries.
TEST_F(ShowroomTest, OneUnitStaysShownAndIsAnnouncedOnEveryChange) {
    Build({"Only"});
    control_->NextPersonClick();
    control_->PreviousClick();
    EXPECT_EQ(Shown(), "Only");
    EXPECT_EQ(ActiveUnits(), (std::vector<std::string>{"Only"}));
    EXPECT_EQ(changes_, (std::vector<std::string>{"Only", "Only", "Only"}));
}

// Without units the manager has no current person and reports an error. The clicks and the extra
// frame check that the control copes with having no unit, and nothing may be announced.
TEST_F(ShowroomTest, AnEmptyShowroomLogsAndShowsNothing) {
    Build({});
    EXPECT_EQ(manager_->CurrentPerson(), nullptr);
    EXPECT_GE(LogCapture().Count(engine::LogLevel::Error), 1);
    control_->AttackClick();
    control_->StoneClick();
    Step();
    EXPECT_TRUE(changes_.empty());
}

// The gap to the goal shrinks by the same share each frame, so after 20 frames 0.75 to the power
// of 20, about 0.003, of it is left. That is why 0.99 and 0.01 are reachable bounds for walking
// and idling.
TEST_F(ShowroomTest, WalkThenIdleBlendsTheSpeedAQuarterOfTheGapAFrame) {
    Build({"A", "B"});
    DemoAnimation& shown = *control_->CurrentPerson();
    engine::AnimationController& animator = Animator(shown);
    control_->WalkClick();
    // The unit's own speed jumps to the maximum at once; only the animator's parameter is blended,
    // towards 1.
    EXPECT_FLOAT_EQ(shown.CurrentSpeed(), shown.MaxSpeed());
    // Starts from the value after the click, so the model follows the blend from wherever it
    // stands and doesn't assume zero.
    float expected = animator.GetFloat("speed");
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        expected += (1 - expected) * DemoAnimation::kSpeedBlend;
        ASSERT_NEAR(animator.GetFloat("speed"), expected, 1e-4f) << frame;
    }
    EXPECT_GT(animator.GetFloat("speed"), 0.99f);
    EXPECT_EQ(shown.CurrentState(), GamePersonAnimation::State::Walk);

    control_->IdleClick();
    // The expected value is carried over from the walking loop, not read again, so the blend has
    // to turn round without a jump.
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        expected -= expected * DemoAnimation::kSpeedBlend;
        ASSERT_NEAR(animator.GetFloat("speed"), expected, 1e-4f) << frame;
    }
    EXPECT_LT(animator.GetFloat("speed"), 0.01f);
    EXPECT_EQ(shown.CurrentState(), GamePersonAnimation::State::Idle);
}

// The stone button is a toggle: the first click stuns, the second releases. On a dying unit it
// clears the death flag and sets the stun in the same click, so the two flags are never left
// raised together.
TEST_F(ShowroomTest, StoneStunsAndReleasesAndWakesTheDeadFirst) {
    Build({"A", "B"});
    engine::AnimationController& animator = Animator(*control_->CurrentPerson());
    control_->StoneClick();
    EXPECT_TRUE(animator.GetBool("isStun"));
    control_->StoneClick();
    EXPECT_FALSE(animator.GetBool("isStun"));

    // Pressed while the death is still on its way.
    control_->DeathClick();
    // No frame has run since the click, so the flag is up but the controller hasn't yet moved to
    // the death state.
    ASSERT_TRUE(animator.GetBool("isDie"));
    control_->StoneClick();
    EXPECT_FALSE(animator.GetBool("isDie"));
    EXPECT_TRUE(animator.GetBool("isStun"));
    Step(3);
    // The reported state is Dead for the stun as well, so it can't tell the two apart. The hash of
    // the controller's state path on the next check proves that it is the stun.
    EXPECT_EQ(control_->CurrentPerson()->CurrentState(), GamePersonAnimation::State::Dead) << "the stun state";
    EXPECT_EQ(animator.CurrentStateInfo().fullPathHash, engine::AnimationController::HashOfName("Base Layer.Stun"));
}

// The flag is a request to the controller. It is up right after the click and must be down once
// the attack state is reached, three frames being enough for that, or the attack could be asked
// for again.
TEST_F(ShowroomTest, AnAttackRaisesItsFlagUntilTheAttackClipIsReached) {
    Build({"A", "B"});
    DemoAnimation& shown = *control_->CurrentPerson();
    control_->AttackClick();
    EXPECT_TRUE(Animator(shown).GetBool("isAttack"));
    Step(3);
    EXPECT_EQ(shown.CurrentState(), GamePersonAnimation::State::Attack);
    EXPECT_FALSE(Animator(shown).GetBool("isAttack"));
}

// Pausing switches the animator off, and resuming clears only the pause flag. The unit's own frame
// step runs again while its model stays frozen.
TEST_F(ShowroomTest, ResumeClearsThePauseAndLeavesTheModelStill) {
    Build({"A", "B"});
    DemoAnimation& shown = *control_->CurrentPerson();
    shown.Pause();
    ASSERT_FALSE(Animator(shown).Enabled());
    shown.Resume();
    EXPECT_FALSE(shown.IsPause());
    EXPECT_FALSE(Animator(shown).Enabled()) << "the showroom's resume keeps the animator off";
    control_->WalkClick();
    // Taken after the click, so the later rise comes from the blending frames. The parameter can
    // change although the animator is disabled.
    const float speed = Animator(shown).GetFloat("speed");
    Step(3);
    EXPECT_GT(Animator(shown).GetFloat("speed"), speed) << "its own frame step runs again";
}

// One ability number, and whether the animator's abilityNumber outlives the moment the ability
// state is reached.
struct BearAbilityCase {
    int ability;
    bool held;
};

class BearAbilityTest : public SceneFixture, public ::testing::WithParamInterface<BearAbilityCase> {};

// Each ability drops its activation flag on reaching its state. Numbers 1 and 3 are zeroed at that
// point too, while 2 stays for the hold time and is then zeroed.
TEST_P(BearAbilityTest, OnlyTheSecondAbilityKeepsItsNumberTwoSecondsMore) {
    BearDemoAnimation& bear = MakeUnit<BearDemoAnimation>("Bear");
    Step();
    bear.Reset();
    ASSERT_TRUE(bear.Attack(static_cast<AttackTypeEnum>(GetParam().ability)));
    // Waits frame by frame, ten at most, and stops on the first frame in the state, because the
    // hold is timed from there. The assertion after it catches a state that was never reached.
    for (int frame = 0; frame < 10 && bear.CurrentState() != GamePersonAnimation::State::Ability; ++frame) Step();
    ASSERT_EQ(bear.CurrentState(), GamePersonAnimation::State::Ability);
    engine::AnimationController& animator = *bear.Animator();
    EXPECT_FALSE(animator.GetBool("isActivatedAbility"));
    EXPECT_EQ(animator.GetInteger("abilityNumber"), GetParam().held ? GetParam().ability : 0);
    // Stops 0.1 seconds before the end of the hold, and the following 0.2 seconds end 0.1 past it,
    // so the number is pinned from both sides.
    RunFor(BearDemoAnimation::kSecondAbilityHold - 0.1f);
    EXPECT_EQ(animator.GetInteger("abilityNumber"), GetParam().held ? GetParam().ability : 0);
    RunFor(0.2f);
    EXPECT_EQ(animator.GetInteger("abilityNumber"), 0);
}

INSTANTIATE_TEST_SUITE_P(Abilities, BearAbilityTest,
                         ::testing::Values(BearAbilityCase{1, false}, BearAbilityCase{2, true},
                                           BearAbilityCase{3, false}),
                         [](const ::testing::TestParamInfo<BearAbilityCase>& tested) {
                             return "Ability" + std::to_string(tested.param.ability);
                         });

class ShowroomCameraTest : public SceneFixture {};

// The camera starts 10 units off along x only, so x alone carries the gap. One frame must leave 10
// * (1 - kGlide) of it.
TEST_F(ShowroomCameraTest, GlidesAFractionOfTheGapAndStopsCloseToItsDestination) {
    engine::Transform& destination = engine::GameObject::Create("Spot").GetTransform();
    destination.SetPosition({0, 4, -10});
    DemonstrationCameraControl& camera =
        engine::GameObject::Create("Camera").AddComponent<DemonstrationCameraControl>();
    camera.GetTransform().SetPosition({10, 4, -10});
    camera.SetDestination(&destination);
    Step();
    EXPECT_NEAR(camera.GetTransform().Position().x, 10 * (1 - DemonstrationCameraControl::kGlide), 1e-4f);
    Step(200);
    // The stop limit is a squared distance, hence the dot product. Dividing the remaining length
    // by 1 - kGlide undoes the last step and gives the gap before it, which must still have been
    // about 0.707 or more.
    const Vector3 rest = camera.GetTransform().Position();
    const Vector3 gap = destination.Position() - rest;
    EXPECT_LT(glm::dot(gap, gap), DemonstrationCameraControl::kStopSqrDistance);
    // One glide step short of the stop: it came from outside the threshold.
    EXPECT_GT(glm::length(gap) / (1 - DemonstrationCameraControl::kGlide), std::sqrt(0.5f) - 1e-4f);
    // Compared exactly: at rest the camera no longer moves at all, not even by a tiny glide.
    Step(10);
    EXPECT_EQ(camera.GetTransform().Position(), rest);
}

// The showroom as the runner opens it, from its scene data.
class ShowroomSceneTest : public SceneFixture {
protected:
    // The scene has to be registered before it can be loaded by name. Loading finishes over later
    // frames, so the loop steps until the scene is active, ten times at most, and one more frame
    // runs before the manager is looked up. A failed assertion here keeps the test body from
    // running.
    void SetUp() override {
        SceneFixture::SetUp();
        DemonstrationManager::RegisterScene();
        ASSERT_NE(engine::SceneManager::LoadSceneAsync(DemonstrationManager::kSceneName), nullptr);
        for (int i = 0; i < 10 && engine::SceneManager::ActiveSceneName() != DemonstrationManager::kSceneName; ++i) {
            Step();
        }
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), DemonstrationManager::kSceneName);
        Step();
        manager_ = DemonstrationManager::ExistingInstance();
        ASSERT_NE(manager_, nullptr);
        target_ = Find("Body")->GetComponent<TrainingTarget>();
        ASSERT_NE(target_, nullptr);
    }

    // The first object of that name in the active scene, active or not; nullptr when there is
    // none.
    static engine::GameObject* Find(const std::string& name) {
        for (engine::GameObject* object : engine::SceneManager::ActiveScene().Objects()) {
            if (object->Name() == name) return object;
        }
        return nullptr;
    }
    // Zero covers both a missing object and one that is switched off itself or through a parent,
    // so it suits shots however they are taken away.
    static int ActiveCount(const std::string& name) {
        int count = 0;
        for (engine::GameObject* object : engine::SceneManager::ActiveScene().Objects()) {
            if (object->Name() == name && object->ActiveInHierarchy()) ++count;
        }
        return count;
    }
    // Next until the unit is on the pedestal.
    engine::GameObject& Show(const std::string& name) {
        // Bounded by the number of persons: a name that isn't among them brings the list once
        // round to where it began, and that unit is returned.
        for (std::size_t i = 0; i < manager_->Persons().size(); ++i) {
            if (manager_->CurrentPerson()->GetGameObject().Name() == name) break;
            manager_->NextPerson();
        }
        Step();
        return manager_->CurrentPerson()->GetGameObject();
    }
    // Stands for the clip reaching its event, so no clip has to play up to it. A failed assertion
    // leaves only this function, and the test goes on.
    static void Fire(engine::GameObject& unit, const char* clipEvent) {
        ASSERT_TRUE(unit.GetComponent<engine::AnimationController>()->FireEvent(clipEvent)) << clipEvent;
    }

    DemonstrationManager* manager_ = nullptr;
    TrainingTarget* target_ = nullptr;
};

TEST_F(ShowroomSceneTest, OpensOnTheBearWithEveryPieceInPlace) {
    for (const engine::CaptureLogSink::Line& line : LogCapture().Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
    EXPECT_EQ(manager_->CurrentPerson()->GetGameObject().Name(), "Bear");
    EXPECT_EQ(manager_->CurrentPerson()->Position(), Find("Pedestal")->GetTransform().Position());
    EXPECT_NE(manager_->CurrentPerson()->GetGameObject().GetComponent<BearDemoAnimation>(), nullptr);
}

// Each event must make its own kind of shot. After two seconds both are gone and the target's
// health is what it was, so showroom shots are for show only.
TEST_F(ShowroomSceneTest, TheHawksCallsFireAnExplosiveShotThenANormalOneAndHurtNobody) {
    engine::GameObject& hawk = Show("Hawk");
    const int health = target_->Health();
    Fire(hawk, "AnimCustomOne");
    EXPECT_EQ(ActiveCount("HawkExplosiveBullet"), 1);
    EXPECT_EQ(ActiveCount("HawkBullet"), 0);
    const engine::Transform* pivot = hawk.GetTransform().Find("ShotPivot");
    ASSERT_NE(pivot, nullptr);
    // No frame has run since the event, so the shot is still exactly where it was launched.
    EXPECT_EQ(Find("HawkExplosiveBullet")->GetTransform().Position(), pivot->Position());
    Fire(hawk, "AnimCustomTwo");
    EXPECT_EQ(ActiveCount("HawkBullet"), 1);
    RunFor(2);
    EXPECT_EQ(target_->Health(), health);
    EXPECT_EQ(ActiveCount("HawkExplosiveBullet") + ActiveCount("HawkBullet"), 0);
}

TEST_F(ShowroomSceneTest, TheSalamandersThirdCallDropsAnUnturnedMeteorRainOnTheTarget) {
    engine::GameObject& salamander = Show("Salamander");
    Fire(salamander, "AnimCustomThree");
    engine::GameObject* rain = Find("MeteorRain");
    ASSERT_NE(rain, nullptr);
    EXPECT_NE(rain->GetComponent<MeteorRainGamePlayEffect>(), nullptr);
    EXPECT_EQ(rain->GetTransform().Position(), target_->GetTransform().Position());
    // The scalar part comes first, so this is the rotation that turns nothing.
    EXPECT_EQ(rain->GetTransform().Rotation(), engine::Quaternion(1, 0, 0, 0));
    Fire(salamander, "AnimCustomOne");
    EXPECT_EQ(ActiveCount("SalamanderFireball"), 1);
}

// The target is moved to (2, 0, 5) first, so the effect at (2, 7, 5) shows that it follows the
// target's present place, seven units up.
TEST_F(ShowroomSceneTest, TheMamontsSuperAttackPlaysSevenAboveItsTargetForItsDurationAndATenth) {
    engine::GameObject& mamont = Show("Mamont");
    Find("Target")->GetTransform().SetPosition({2, 0, 5});
    engine::ParticleEmitter* effect = Find("SuperAttack")->GetComponent<engine::ParticleEmitter>();
    ASSERT_NE(effect, nullptr);
    Fire(mamont, "AnimCustomOne");
    EXPECT_EQ(effect->GetTransform().Position(), Vector3(2, 7, 5));
    EXPECT_TRUE(effect->IsEmitting());
    // Ends 0.05 seconds before the stop is due, and the next 0.1 seconds end 0.05 after it.
    RunFor(effect->Duration() + DemoSuperAttackEffect::kStopAfterDuration - 0.05f);
    EXPECT_TRUE(effect->IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(effect->IsEmitting());
}

// No frame runs between the events, so the first idle sound is still playing when the second
// starts and both names are listed. The attack sound must then silence the two and remain alone.
TEST_F(ShowroomSceneTest, AHerosIdleSoundFollowsItsIdleClipAndAnAttackStopsBoth) {
    engine::GameObject& bear = Show("Bear");
    const sound::SoundLibrary* library = sound::SoundLibrary::ExistingInstance();
    ASSERT_NE(library, nullptr);
    Fire(bear, "AnimIdleSound");
    EXPECT_EQ(PlayingNames(*library), (std::vector<std::string>{"Bear_idle1"}));
    // Every third idle end plays the other clip once.
    for (int end = 0; end < 4; ++end) Fire(bear, "AnimIdleEnd");
    // Counted from zero: 1 is the second idle clip, and so the next idle sound is Bear_idle2.
    ASSERT_EQ(bear.GetComponent<DemoAnimation>()->IdleNumber(), 1);
    Fire(bear, "AnimIdleSound");
    EXPECT_EQ(PlayingNames(*library), (std::vector<std::string>{"Bear_idle1", "Bear_idle2"}));
    Fire(bear, "AnimAttackSound");
    EXPECT_EQ(PlayingNames(*library), (std::vector<std::string>{"Bear_attack"}));
}

TEST_F(ShowroomSceneTest, StepsSoundOnlyWhileTheUnitWalks) {
    engine::GameObject& bear = Show("Bear");
    const sound::SoundLibrary* library = sound::SoundLibrary::ExistingInstance();
    ASSERT_NE(library, nullptr);
    Fire(bear, "AnimStep");
    EXPECT_TRUE(PlayingNames(*library).empty());
    // The same event is silent at rest and sounds once the unit has a speed, so it is the speed
    // that decides, not the clip.
    bear.GetComponent<DemoAnimation>()->SetCurrentSpeed(10);
    Fire(bear, "AnimStep");
    EXPECT_EQ(PlayingNames(*library), (std::vector<std::string>{"Bear_step"}));
}

}  // namespace
}  // namespace tarnvale::test
