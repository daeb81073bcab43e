/*
 * Checks each kind of tutorial quest on its own, without a manager: the tests call Init, Activate,
 * RunQuest and Relese themselves, in the order a stage would. Waves, spawns, the portal's sensor
 * and the fire are reported by invoking their events by hand. The quests that show something first
 * hold the hero and the input from Activate on and give them back after RunQuest. What a quest
 * achieved is read from its done reports, the locks, the camera and the objects it removes.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/DefendBaseQuest.h"
#include "adventure/GoToPortalQuest.h"
#include "adventure/KillSimpleWaveQuest.h"
#include "adventure/KillTrollBossQuest.h"
#include "adventure/KillTrollsQuest.h"
#include "adventure/KillWaveQuest.h"
#include "adventure/LightFireplaceQuest.h"
#include "adventure/ShowCutSceneQuest.h"
#include "adventure/TutorialQuestRunner.h"
#include "foundation/tools/ActionExtension.h"
#include "levels/AltarHero.h"
#include "levels/AltarManager.h"
#include "levels/CollisionTrigger.h"
#include "levels/Wave.h"
#include "platform/engine/Camera.h"
#include "presentation/CameraManager.h"
#include "presentation/InputManager.h"
#include "presentation/LightingPath.h"
#include "tests/adventure/TutorialTestSupport.h"
#include "tests/levels/DialogTestSupport.h"
#include "units/Enemy.h"

namespace tarnvale::test {
namespace {

using engine::Vector3;

// An enemy of a wave as far as the quests need one.
class QuestEnemy final : public Enemy {
public:
    std::string Type() const override { return "Skeleton"; }
};

// The stage is the second one with its predecessor starred, so its tutorial is due. The tests here
// act as manager and wave spawner in one.
class TutorialQuestsTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        SelectStage(2, {"E2_S1_N", "E1_S1_N"});
    }
    void TearDown() override {
        // The callbacks capture this fixture and belong to events of objects in the scene, so they
        // are dropped before the base class takes the scene down.
        subs.clear();
        TutorialFixture::TearDown();
    }

    // A wave with nobody in it, reported by hand.
    Wave& MakeWave(const std::string& name) {
        Wave& wave = engine::GameObject::Create(name).AddComponent<Wave>();
        // Stopped, so that only the events a test invokes speak for this wave.
        wave.Stop();
        return wave;
    }
    // The event is static and carries the wave, so a quest hears of every wave's end and has to
    // decide for itself which ones count.
    static void EndWave(Wave& wave) { (void)ActionExtension::SafeInvoke(WavesManager::OnEndWave, wave); }

    // Counts the quest's done reports.
    void Follow(TutorialQuest& quest) {
        // Counts instead of setting a flag, so that a second report for the same quest shows. The
        // subscription is held in subs until TearDown.
        subs.push_back(quest.OnQuestDone.Subscribe([this](TutorialQuest&) { ++done; }));
    }

    // The level camera on a rig of its own, resting at the origin.
    CameraManager& MakeCamera() {
        // One object is camera, position root and rotation root at once. The manager sits on
        // another object, so disabling it leaves the camera itself alone.
        engine::GameObject& rig = engine::GameObject::Create("Rig");
        engine::Camera::Settings eye;
        eye.isMain = true;
        CameraManager::Settings settings;
        settings.mainCamera = engine::Ref<engine::Camera>(&rig.AddComponent<engine::Camera>(eye));
        settings.positionRoot = engine::Ref<engine::GameObject>(&rig);
        settings.rotationRoot = engine::Ref<engine::GameObject>(&rig);
        return engine::GameObject::Create("Camera").AddComponent<CameraManager>(settings);
    }

    // Returns a Ref and not a pointer, so a test can see whether the point was removed with its
    // quest.
    static engine::Ref<engine::Transform> Point(const std::string& name, const Vector3& at) {
        engine::GameObject& point = engine::GameObject::Create(name);
        point.GetTransform().SetPosition(at);
        return engine::Ref<engine::Transform>(&point.GetTransform());
    }

    // Frames until `reached`, ten seconds at most; false when it never came.
    bool RunUntil(const std::function<bool()>& reached) {
        // 600 frames at sixty a second make the ten seconds. The condition is tested before each
        // step, so one that already holds costs no frame.
        for (int frame = 0; frame < 600; ++frame) {
            if (reached()) return true;
            Step();
        }
        // One more look after the last step, which the loop would otherwise miss.
        return reached();
    }

    std::vector<engine::Subscription> subs;
    int done = 0;
};

// The two wave quests that show the wave first and fight it after RunQuest.
struct WaveQuestCase {
    const char* name;
    std::function<TutorialQuest&()> make;
    // RunQuest is called on the concrete quest type, so each case brings its own cast. The cast
    // holds because make in the same case built that type.
    std::function<void(TutorialQuest&)> runQuest;
};

void PrintTo(const WaveQuestCase& c, std::ostream* os) { *os << c.name; }

class TutorialWaveQuestTest : public TutorialQuestsTest, public ::testing::WithParamInterface<WaveQuestCase> {};

TEST_P(TutorialWaveQuestTest, AnyWavesEndAfterRunQuestReportsDoneOnce) {
    BringHero();
    TutorialQuest& quest = GetParam().make();
    quest.Init();
    // Set by Init already, so no wave starts on the timer before the quest is activated.
    EXPECT_TRUE(waves->ManualMode());
    Follow(quest);
    quest.Activate();
    EXPECT_TRUE(HeroManager::CurrentHero()->ManualLockMove());
    EXPECT_TRUE(InputManager::Instance()->LockInput());
    // Created without enemies, so reporting it as spawned must leave the quest without a point to
    // mark.
    Wave& started = MakeWave("Started");
    (void)ActionExtension::SafeInvoke(WavesManager::OnAllSpawned, started);
    EXPECT_EQ(quest.EnemiesPoint(), nullptr) << "a wave with nobody alive gets no marker";
    EndWave(started);
    EXPECT_EQ(done, 0) << "before RunQuest a wave's end is not the quest's";
    GetParam().runQuest(quest);
    // Covers the way back to the hero and the second after it in which the input is still locked.
    RunFor(2.0f);
    EXPECT_FALSE(HeroManager::CurrentHero()->ManualLockMove());
    EXPECT_FALSE(InputManager::Instance()->LockInput()) << "control comes back a second after the camera";
    // A wave the quest has never seen before. It counts all the same, because the quest does not
    // tie itself to the one it showed.
    EndWave(MakeWave("Other"));
    EXPECT_EQ(done, 1) << "any wave's end counts";
    // The quest has already reported, so the end of the first wave must add nothing.
    EndWave(started);
    EXPECT_EQ(done, 1);
    quest.Relese();
    EXPECT_TRUE(waves->ManualMode()) << "the waves stay in manual mode for the next quest";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TutorialWaveQuestTest,
    ::testing::Values(WaveQuestCase{"KillWaveQuest",
                                    []() -> TutorialQuest& {
                                        // Built inside the function and not in the table, because
                                        // the table is filled before any test has a scene to
                                        // create objects in.
                                        return engine::GameObject::Create("Quest").AddComponent<KillWaveQuest>();
                                    },
                                    [](TutorialQuest& quest) { static_cast<KillWaveQuest&>(quest).RunQuest(); }},
                      WaveQuestCase{"KillTrollsQuest",
                                    []() -> TutorialQuest& {
                                        return engine::GameObject::Create("Quest").AddComponent<KillTrollsQuest>();
                                    },
                                    [](TutorialQuest& quest) { static_cast<KillTrollsQuest&>(quest).RunQuest(); }}),
    [](const ::testing::TestParamInfo<WaveQuestCase>& param) { return param.param.name; });

TEST_F(TutorialQuestsTest, APreviewVisitsAPointAtTheOriginLikeAnyOtherAndRestsOnTheLast) {
    // Away from both points, so the camera's rest on a point cannot be mistaken for its return to
    // the hero.
    BringHero().SetPosition({3, 0, 3});
    CameraManager& camera = MakeCamera();
    ShowCutSceneQuest::Settings settings;
    // The first point equals a zero vector, so code that took zero for "no point" would stall on
    // it or skip it.
    settings.points = {Point("AtOrigin", {0, 0, 0}), Point("Far", {6, 0, 0})};
    // Flat at 1 from start to end, so the speed below applies unchanged along the whole move.
    settings.cutSceneSpeedCurve = engine::Curve::Linear(0, 1, 1, 1);
    settings.cutSceneSpeed = 2;
    ShowCutSceneQuest& quest = engine::GameObject::Create("Quest").AddComponent<ShowCutSceneQuest>(settings);
    Follow(quest);
    quest.Init();
    quest.Activate();
    EXPECT_TRUE(camera.ManualLock());
    EXPECT_EQ(quest.PreviewIndex(), 0);
    // The camera stands at the origin already: it arrives at once and pauses there.
    RunFor(ShowCutSceneQuest::kPauseBetweenPoints + 0.5f);
    EXPECT_EQ(quest.PreviewIndex(), 1) << "the origin was visited and the preview went on";
    RunFor(ShowCutSceneQuest::kPauseBetweenPoints + 1.0f);
    EXPECT_EQ(camera.Destination(), Vector3(6, 0, 0));
    EXPECT_FALSE(camera.ManualLock());
    EXPECT_FALSE(camera.Enabled()) << "the camera rests on the last point until RunQuest";
    EXPECT_TRUE(HeroManager::CurrentHero()->ManualLockMove());
    // Reaching the last point does not finish the quest; the report comes only after RunQuest.
    EXPECT_EQ(done, 0);

    quest.RunQuest();
    EXPECT_TRUE(camera.Enabled());
    RunFor(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(HeroManager::CurrentHero()->ManualLockMove());
    EXPECT_FALSE(InputManager::Instance()->LockInput());
    EXPECT_FALSE(waves->ManualMode()) << "the cut-scene gives the waves back to their timer";
    // Taken before the release, so that the Ref can tell afterwards whether the point still
    // exists.
    const engine::Ref<engine::Transform> far = settings.points[1];
    quest.Relese();
    Step();
    EXPECT_FALSE(far) << "the preview points go with the quest";
}

TEST_F(TutorialQuestsTest, TheScenesRunnerGoesOnOnlyOnceThePreviewRestsAndItsDelayHasPassed) {
    BringHero().SetPosition({3, 0, 3});
    CameraManager& camera = MakeCamera();
    ShowCutSceneQuest::Settings settings;
    settings.points = {Point("Near", {2, 0, 0}), Point("Far", {6, 0, 0})};
    settings.cutSceneSpeedCurve = engine::Curve::Linear(0, 1, 1, 1);
    settings.cutSceneSpeed = 2;
    ShowCutSceneQuest& quest = engine::GameObject::Create("Quest").AddComponent<ShowCutSceneQuest>(settings);
    TutorialQuestRunner::Settings runner;
    runner.quest = &quest;
    // Longer than the 1.5 seconds waited after the camera's rest and shorter than the 2.5 reached
    // after the next second, so the two checks below stand on either side of it.
    runner.delay = 2;
    (void)engine::GameObject::Create("Runner").AddComponent<TutorialQuestRunner>(runner);
    Follow(quest);
    quest.Init();
    quest.Activate();
    // In the pause between the two moves the camera is still showing the way.
    RunFor(1.0f);
    EXPECT_TRUE(camera.ManualLock()) << "the preview goes on";
    // Polled and not timed, so the delay is measured from the actual rest, whatever the preview
    // took.
    ASSERT_TRUE(RunUntil([&camera] { return !camera.Enabled(); })) << "the camera comes to rest";
    RunFor(1.5f);
    EXPECT_FALSE(camera.Enabled()) << "the delay counts from the rest";
    EXPECT_TRUE(HeroManager::CurrentHero()->ManualLockMove());
    RunFor(1.0f);
    EXPECT_TRUE(camera.Enabled()) << "RunQuest brought the camera back";
    // The report does not come in the same moment as RunQuest: the camera has to get back first.
    ASSERT_TRUE(RunUntil([this] { return done == 1; }));
    EXPECT_FALSE(HeroManager::CurrentHero()->ManualLockMove());
    EXPECT_TRUE(LogCapture().Contains("quest Quest goes on after its preview"));
}

TEST_F(TutorialQuestsTest, TheRunnerOfAQuestWithoutAPreviewGoesOnAfterItsDelayAndOneWithoutAQuestLogs) {
    KillTrollBossQuest::Settings settings;
    engine::GameObject& barrier = engine::GameObject::Create("Barrier");
    // The barrier's disappearance is the visible sign that RunQuest has been called.
    settings.limitMove = &barrier;
    KillTrollBossQuest& quest = engine::GameObject::Create("Boss").AddComponent<KillTrollBossQuest>(settings);
    const engine::Ref<engine::GameObject> limit(&barrier);
    TutorialQuestRunner::Settings runner;
    runner.quest = &quest;
    runner.delay = 1;
    (void)engine::GameObject::Create("Runner").AddComponent<TutorialQuestRunner>(runner);
    (void)engine::GameObject::Create("Idle").AddComponent<TutorialQuestRunner>();
    // Logged as soon as the component is added, before any frame has passed.
    EXPECT_TRUE(LogCapture().Contains("Idle names no quest"));
    // Twice the delay passes with the quest still inactive, so a delay counted from the start of
    // the scene would open the way here.
    RunFor(2.0f);
    EXPECT_TRUE(limit) << "nothing before the quest is active";
    quest.Activate();
    // Half a second is less than the delay of one; the next second brings it to 1.5 and past it.
    RunFor(0.5f);
    EXPECT_TRUE(limit);
    RunFor(1.0f);
    EXPECT_FALSE(limit) << "RunQuest opened the way";
    // False tells the caller that this kind of quest has nothing to run. The light quest ends
    // through its fire instead.
    EXPECT_FALSE(TutorialQuestRunner::RunQuest(engine::GameObject::Create("Fire").AddComponent<LightFireplaceQuest>()))
        << "a kind the scene does not continue";
}

TEST_F(TutorialQuestsTest, APreviewWithoutPointsLogsAndLeavesTheCameraWhereItStands) {
    BringHero();
    CameraManager& camera = MakeCamera();
    Step();
    // Taken after a step, when the camera has settled on its destination.
    const Vector3 before = camera.Destination();
    KillWaveQuest& quest = engine::GameObject::Create("Quest").AddComponent<KillWaveQuest>();
    quest.Activate();
    EXPECT_TRUE(LogCapture().Contains("no preview points"));
    // The camera must not be locked for a preview that cannot run, since no arrival would ever
    // release it.
    EXPECT_FALSE(camera.ManualLock());
    RunFor(1.0f);
    EXPECT_EQ(camera.Destination(), before);
}

TEST_F(TutorialQuestsTest, DefendingAFallenAltarHoldsTheAttacksAndRetryPutsEverythingBack) {
    BringHero();
    ASSERT_TRUE(hero->BlinkTo({2, 0, 2}));
    // Where the blink set the hero down: the quest keeps that place.
    const Vector3 start = hero->GetTransform().Position();
    engine::GameObject::Create("Altars").AddComponent<AltarManager>();
    AltarHero& altar = engine::GameObject::Create("Altar").AddComponent<AltarHero>();
    // Gives the altar a frame to enter the manager's list, which the next line relies on.
    Step();
    ASSERT_EQ(AltarManager::Instance()->AltarsOnLevel().size(), 1u);
    DefendBaseQuest::Settings settings;
    settings.cameraDestination = Point("Gate", {8, 0, 8});
    DefendBaseQuest& quest = engine::GameObject::Create("Quest").AddComponent<DefendBaseQuest>(settings);
    Follow(quest);
    quest.Init();
    quest.Activate();
    EXPECT_EQ(quest.CacheHeroPosition(), start);
    Wave& wave = MakeWave("Wave");
    QuestEnemy& enemy = engine::GameObject::Create("Enemy").AddComponent<QuestEnemy>();
    (void)ActionExtension::SafeInvoke(WavesManager::OnSpawnEnemy, wave, enemy);
    // Locked on the spawn event itself, so an enemy cannot strike while the player is only
    // watching.
    EXPECT_TRUE(enemy.ManualLockAttack()) << "the wave waits while it is shown";
    ASSERT_NE(quest.EnemyPoint(), nullptr);

    quest.RunQuest();
    // Keeps the fall of the altar from losing the stage, so that the player can retry.
    EXPECT_TRUE(adventure->LockFailStage());
    EXPECT_FALSE(enemy.ManualLockAttack()) << "back at the hero, the enemies attack";
    // The altar falls while the quest runs: the stage goes on, but the enemies hold still until
    // Retry.
    altar.Death();
    EXPECT_TRUE(altar.IsDestroyed());
    EXPECT_TRUE(enemy.ManualLockAttack()) << "a fallen altar stops the attacks";
    EXPECT_TRUE(adventure->LockFailStage()) << "and does not lose the stage";

    ASSERT_TRUE(hero->BlinkTo({-4, 0, 5}));
    // Makes sure the hero really moved; otherwise finding him at the start after Retry would prove
    // nothing.
    ASSERT_NE(hero->GetTransform().Position(), start);
    quest.Retry();
    EXPECT_FALSE(altar.IsDestroyed());
    EXPECT_EQ(hero->GetTransform().Position(), start);
    EXPECT_FALSE(enemy.ManualLockAttack());

    EndWave(wave);
    EXPECT_EQ(done, 1);
    // The protection ends with the quest. A lock left behind would make later stages impossible to
    // lose.
    EXPECT_FALSE(adventure->LockFailStage());
    EXPECT_TRUE(quest.Targets().empty());
}

TEST_F(TutorialQuestsTest, ASimpleWavesDialogPausesAndItsOkReportsDoneBeforeTheGameResumes) {
    DialogRig dialogs = DialogRig::Make("lesson-camp,Elder,DS_speaker_elder,DS_level_test_camp_1,DS_ok\n");
    game->StartGame();
    KillSimpleWaveQuest& quest = engine::GameObject::Create("Quest").AddComponent<KillSimpleWaveQuest>();
    // Starts as Menu, a state that does not occur in this test, so a report that never came cannot
    // pass for a paused one.
    GameStateEnum stateAtDone = GameStateEnum::Menu;
    // Not Follow, because the state has to be read inside the report; afterwards the game has
    // already resumed.
    subs.push_back(quest.OnQuestDone.Subscribe([&](TutorialQuest&) {
        ++done;
        stateAtDone = GameManager::CurrentState();
    }));
    quest.Init();
    quest.Activate();
    EndWave(MakeWave("Wave"));
    EXPECT_EQ(done, 0);
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Pause);
    // Lets the dialog open. It has to do so although the game is paused.
    RunFor(0.3f);
    const DialogWindow* window = dialogs.windows->Current();
    ASSERT_NE(window, nullptr);
    DialogRig::PressOk(*window);
    RunFor(0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(stateAtDone, GameStateEnum::Pause) << "done is reported first";
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Game);
}

TEST_F(TutorialQuestsTest, ASimpleWaveWithoutItsDialogIsDoneAtTheWavesEnd) {
    KillSimpleWaveQuest::Settings settings;
    settings.needToShowDialog = false;
    KillSimpleWaveQuest& quest = engine::GameObject::Create("Quest").AddComponent<KillSimpleWaveQuest>(settings);
    Follow(quest);
    quest.Activate();
    EndWave(MakeWave("Wave"));
    // Without a dialog the report comes within the wave's end event, with no frame in between.
    EXPECT_EQ(done, 1);
}

TEST_F(TutorialQuestsTest, TheBossQuestOpensTheWayOnRunQuestAndFadesItsPathAfterRelease) {
    KillTrollBossQuest::Settings settings;
    engine::GameObject& barrier = engine::GameObject::Create("Barrier");
    settings.limitMove = &barrier;
    engine::GameObject& road = engine::GameObject::Create("Road");
    settings.path = &road.AddComponent<LightingPath>();
    KillTrollBossQuest& quest = engine::GameObject::Create("Quest").AddComponent<KillTrollBossQuest>(settings);
    Follow(quest);
    // Refs to both objects, since the quest removes them and the references above would no longer
    // be usable.
    const engine::Ref<engine::GameObject> barrierHeld(&barrier);
    const engine::Ref<engine::GameObject> roadHeld(&road);
    quest.Activate();
    // A wave that ends before RunQuest is not the boss's, so it must not finish the quest.
    EndWave(MakeWave("Early"));
    EXPECT_EQ(done, 0);
    quest.RunQuest();
    Step();
    EXPECT_FALSE(barrierHeld);
    EndWave(MakeWave("Boss"));
    EXPECT_EQ(done, 1);
    quest.Relese();
    RunFor(0.5f);
    EXPECT_TRUE(roadHeld) << "the path fades for a second first";
    // Together with the half second before, this is longer than the whole fade, after which the
    // path's object is removed.
    RunFor(TutorialQuest::kPathFadeTime);
    EXPECT_FALSE(roadHeld);
}

TEST_F(TutorialQuestsTest, ThePortalQuestStopsTheStartSpawnOnlyAfterTheHerosFirstSpawn) {
    // From here on the manager answers the game's spawn event, which the quest is to hold back
    // later on.
    heroes->OnSpawnByStartGame();
    GoToPortalQuest& quest = engine::GameObject::Create("Quest").AddComponent<GoToPortalQuest>();
    quest.Init();
    EXPECT_FALSE(heroes->AutoRespawn());
    // The log is emptied before an event whose effect is read from it, so older lines cannot
    // answer for it.
    LogCapture().Clear();
    (void)ActionExtension::SafeInvoke(GameManager::OnSpawnHero);
    // This stage has no start point, so the complaint is the proof that the spawn was attempted.
    EXPECT_TRUE(LogCapture().Contains("no start spawn point")) << "the stage still brings its hero in";
    BringHero();
    (void)ActionExtension::SafeInvoke(HeroManager::OnHeroSpawned, *hero);
    LogCapture().Clear();
    (void)ActionExtension::SafeInvoke(GameManager::OnSpawnHero);
    EXPECT_FALSE(LogCapture().Contains("SpawnHero")) << "after the first spawn the start event spawns nobody";
    quest.Relese();
    EXPECT_TRUE(heroes->AutoRespawn());
    (void)ActionExtension::SafeInvoke(GameManager::OnSpawnHero);
    // The refusal is again the trace of an attempt: the event got through to the manager, which
    // already has its hero.
    EXPECT_TRUE(LogCapture().Contains("a hero is already held")) << "released, the start event spawns again";
}

TEST_F(TutorialQuestsTest, ThePortalQuestIsDoneWhenTheHeroEntersAndItsPathFadesASecondLater) {
    BringHero();
    heroes->OnSpawnByStartGame();
    engine::GameObject& road = engine::GameObject::Create("Road");
    // The road and the gate start hidden, so that activating the quest can be seen to show them.
    road.SetActive(false);
    GoToPortalQuest::Settings settings;
    settings.path = &road.AddComponent<LightingPath>();
    engine::GameObject& gate = engine::GameObject::Create("Gate");
    settings.sensor = &gate.AddComponent<CollisionTrigger>();
    gate.SetActive(false);
    GoToPortalQuest& quest = engine::GameObject::Create("Quest").AddComponent<GoToPortalQuest>(settings);
    Follow(quest);
    quest.Init();
    quest.Activate();
    EXPECT_TRUE(road.ActiveSelf());
    EXPECT_TRUE(gate.ActiveSelf());
    (void)ActionExtension::SafeInvoke(settings.sensor->OnEnter, hero->GetGameObject());
    EXPECT_EQ(done, 1);
    (void)ActionExtension::SafeInvoke(settings.sensor->OnEnter, hero->GetGameObject());
    // The hero may cross the sensor again while the path still glows; only the first entry is
    // reported.
    EXPECT_EQ(done, 1) << "one arrival is enough";
    RunFor(0.5f);
    EXPECT_NE(settings.path->To(), 0.0f) << "the path still glows";
    // Brings the time since the arrival to 1.1 seconds, just past the second for which the path
    // keeps glowing.
    RunFor(0.6f);
    EXPECT_EQ(settings.path->To(), 0.0f) << "a second after the arrival it fades out";
}

TEST_F(TutorialQuestsTest, TheFireplaceQuestIsDoneWhenItsFireIsLit) {
    FireEvent& fire = engine::GameObject::Create("Fire").AddComponent<FireEvent>();
    LightFireplaceQuest::Settings settings;
    settings.fireplace = &fire;
    LightFireplaceQuest& quest = engine::GameObject::Create("Quest").AddComponent<LightFireplaceQuest>(settings);
    Follow(quest);
    (void)ActionExtension::SafeInvoke(fire.OnFireLighted, fire);
    // A fire lit before the activation is not remembered; the quest reports only on an event that
    // comes while it is active.
    EXPECT_EQ(done, 0) << "not yet active";
    quest.Activate();
    (void)ActionExtension::SafeInvoke(fire.OnFireLighted, fire);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace tarnvale::test
