/*
 * Checks two events that open a dialog during play, one when enough traps are active and one when
 * a neutral is killed. The trap event takes its dialogs from the selected stage's list, while the
 * neutral event names its own in its settings. In both cases the dialog pauses the game, OK
 * resumes it, and the event is then finished. The fixture readies the hero, the dialogs, the stage
 * and the trap event before it starts the game, and the neutral tests build on the same setup.
 */
#include <string>

#include <gtest/gtest.h>

#include "adventure/AdventureModeManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/tools/ActionExtension.h"
#include "levels/DialogScenarioAfterActivatingTrap.h"
#include "levels/DialogScenarioAfterKillingNeutral.h"
#include "tests/levels/DialogTestSupport.h"
#include "tests/levels/TrapsTestSupport.h"
#include "tests/support/StageRows.h"
#include "units/NeutralsManager.h"

namespace tarnvale::test {
namespace {

class DialogScenarioTrapEventTest : public TrapsFixture {
protected:
    static inline const engine::Vector3 kAway{-30, 0, -30};

    void SetUp() override {
        TrapsFixture::SetUp();
        UseTrapClass(10);
        MakeHero();
        rig_ = DialogRig::Make("camp,Elder,DS_speaker_elder,DS_level_test_camp_1,DS_ok\n");
        engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
        AdventureModeManager::SetSelectedStage(test::MakeStage({.id = "1-3", .scenarioDialogID = "camp"}));
        DialogScenarioAfterActivatingTrap::Settings settings;
        // The event waits for two active traps, so the tests bring in their marshes one at a time
        // and look at the count in between.
        settings.activatingTrapsCount = 2;
        engine::GameObject::Create("AfterTraps").AddComponent<DialogScenarioAfterActivatingTrap>(settings);
        game->StartGame();
    }
    // A marsh the hero armed, back out of the way.
    MarshTrap& ArmedMarsh() {
        // Created far from the hero, moved to the origin to be armed, then taken away again. A
        // marsh comes back armed but not yet active, so the test decides when it reaches an enemy
        // and raises the count.
        MarshTrap& marsh = MakeMarsh(kAway);
        Step(2);
        MoveTrap(marsh, {0, 0, 0});
        MoveTrap(marsh, kAway);
        return marsh;
    }
    DialogRig rig_;
};

TEST_F(DialogScenarioTrapEventTest, ItWaitsForTheSecondActiveTrap) {
    const engine::Vector3 first{30, 0, 20};
    const engine::Vector3 second{-30, 0, 20};
    SpawnEnemy(first);
    SpawnEnemy(second);
    MarshTrap& one = ArmedMarsh();
    MarshTrap& two = ArmedMarsh();
    // The two enemies stand 60 units apart, so each marsh finds its own and the count rises by
    // exactly one per move.
    MoveTrap(one, first);
    ASSERT_EQ(traps->ActiveTrapsCount(), 1);
    EXPECT_FALSE(rig_.windows->IsShow());
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Game);
    MoveTrap(two, second);
    ASSERT_EQ(traps->ActiveTrapsCount(), 2);
    EXPECT_EQ(rig_.windows->Current(), rig_.scenario);
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Pause);
}

TEST_F(DialogScenarioTrapEventTest, TheCountReachedAgainBeforeTheOkQueuesAnotherDialogAndNoneAfterIt) {
    // Two entries, because each dialog that opens uses one from the stage's list. With the single
    // "camp" of SetUp there would be nothing left to queue.
    AdventureModeManager::SetSelectedStage(test::MakeStage({.id = "1-3", .scenarioDialogID = "camp,camp"}));
    const engine::Vector3 first{30, 0, 20};
    const engine::Vector3 second{-30, 0, 20};
    SpawnEnemy(first);
    SpawnEnemy(second);
    MarshTrap& one = ArmedMarsh();
    MarshTrap& two = ArmedMarsh();
    MoveTrap(one, first);
    MoveTrap(two, second);
    ASSERT_EQ(rig_.windows->Current(), rig_.scenario);
    ASSERT_EQ(rig_.windows->QueuedCount(), 0);
    // A change that finds the count reached again while the first waits for its OK.
    ActionExtension::SafeInvoke(TrapsManager::OnActiveTrapsChanged);
    EXPECT_EQ(rig_.windows->QueuedCount(), 1);
    RunFor(0.3f);
    DialogRig::PressOk(*rig_.scenario);
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Game);
    // The first OK resumes the game before the queued dialog opens, so time has to pass before
    // that dialog is the current window.
    RunFor(0.6f);
    EXPECT_EQ(rig_.windows->Current(), rig_.scenario) << "the queued one follows";
    EXPECT_EQ(rig_.windows->QueuedCount(), 0);
    // Confirmed once, the event is gone: the count reached again asks for nothing.
    ActionExtension::SafeInvoke(TrapsManager::OnActiveTrapsChanged);
    EXPECT_EQ(rig_.windows->QueuedCount(), 0);
}

// The shown flag also decides what becomes of the event object: it is gone after a confirmed
// dialog and still there when there was none.
struct NeutralCase {
    std::string name;
    std::string dialogId;
    bool shown;
};

class DialogScenarioNeutralEventTest : public DialogScenarioTrapEventTest,
                                       public ::testing::WithParamInterface<NeutralCase> {};

// Only the first kill counts; with no dialog the event goes quiet and stays.
TEST_P(DialogScenarioNeutralEventTest, TheFirstNeutralKilledBringsItsDialogOnce) {
    DialogScenarioEvent::Settings settings;
    settings.dialogId = GetParam().dialogId;
    engine::GameObject& object = engine::GameObject::Create("AfterNeutral");
    object.AddComponent<DialogScenarioAfterKillingNeutral>(settings);
    const engine::Ref<engine::GameObject> alive(&object);
    // This is an ordinary enemy from the trap fixture, and its death is only the event raised by
    // hand. It stays valid, so the same object can be reported killed twice.
    Enemy& neutral = SpawnEnemy({30, 0, 20});
    NeutralsManager::OnKillEnemy.Raise(neutral);
    EXPECT_EQ(rig_.windows->IsShow(), GetParam().shown);
    if (GetParam().shown) {
        EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Pause);
        RunFor(0.3f);
        DialogRig::PressOk(*rig_.scenario);
        EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Game);
    }
    RunFor(0.3f);
    EXPECT_EQ(static_cast<bool>(alive), !GetParam().shown);
    // A second kill must open nothing in either case, whether the event object has been destroyed
    // or is still there and quiet.
    NeutralsManager::OnKillEnemy.Raise(neutral);
    EXPECT_FALSE(rig_.windows->IsShow());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogScenarioNeutralEventTest,
                         ::testing::Values(NeutralCase{"WithADialog", "camp", true},
                                           NeutralCase{"WithoutOne", "", false}),
                         [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace tarnvale::test
