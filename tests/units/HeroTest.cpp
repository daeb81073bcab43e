/*
 * Plays out a hero's behaviour in a running scene: taps, target choice, attacks, death and
 * respawn, and touches that take the whole input path. The plain tap tests hand a tap to the input
 * focus and read the outcome from the hero's events, its aim and the pointOfMovement entry in the
 * memory its tree works from. Attack and lifecycle tests advance frames, because pauses and the
 * delayed switch-off depend on time. The routed tests add camera, UI and touch tracker and queue
 * raw touches, so a press passes the UI hit test before it reaches the focus on top.
 */
#include "units/Hero.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "combat/InputFocus.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/Timer.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "presentation/InputManager.h"
#include "presentation/TouchManager.h"
#include "tests/support/FocusTouches.h"
#include "tests/support/OverheadCamera.h"
#include "tests/units/HeroTestSupport.h"
#include "units/ai/FSMmemory.h"

namespace tarnvale::test {
namespace {

class HeroTest : public HeroFixture {
protected:
    void TearDown() override {
        subscriptions.clear();
        HeroFixture::TearDown();
    }

    FSMmemory& Memory() { return *mind->Memory(); }
    bool PointOfMovementIsNone() { return FSMmemory::IsNone(Memory().GetItem("pointOfMovement")); }
    // The point the tree is to walk to; none when another kind of value is held.
    std::optional<engine::Vector3> PointOfMovement() {
        // get_if gives null instead of throwing when the entry holds another kind of value. The
        // point is copied out, so the result does not change when the memory does.
        const auto* point = std::get_if<engine::Vector3>(&Memory().GetItem("pointOfMovement"));
        return point != nullptr ? std::optional<engine::Vector3>(*point) : std::nullopt;
    }

    std::vector<engine::Subscription> subscriptions;
};

// ---- taps ----------------------------------------------------------------------

TEST_F(HeroTest, AGroundTapClearsTheAimAndSendsTheHeroToTheGridCell) {
    MakeHero();
    PlainPerson& enemy = MakeEnemy({3, 0, 0});
    ASSERT_TRUE(hero->SetAimOfPersecution(&enemy));
    std::vector<engine::Vector3> cells;
    std::vector<float> speeds;
    subscriptions.push_back(hero->OnSetTouchDestination.Subscribe([&](Hero&, engine::Vector3 cell, float speed) {
        cells.push_back(cell);
        speeds.push_back(speed);
    }));

    // The tap lies in the cell from 2 to 3 in x and from 1 to 2 in z, whose centre is (2.5, 1.5).
    TouchPointOnFocus(engine::Vector3(2.3f, 0, 1.8f));

    EXPECT_EQ(hero->AimOfPersecution(), nullptr);
    ASSERT_EQ(cells.size(), 1u);
    // The centre of the cell the grid found, not the tapped point.
    EXPECT_FLOAT_EQ(cells[0].x, 2.5f);
    EXPECT_FLOAT_EQ(cells[0].z, 1.5f);
    EXPECT_FLOAT_EQ(speeds[0], hero->MoveSpeed());
    EXPECT_EQ(PointOfMovement(), cells[0]);
}

TEST_F(HeroTest, TapsAreIgnoredOnceTheHeroIsDead) {
    MakeHero();
    int raised = 0;
    subscriptions.push_back(hero->OnSetTouchDestination.Subscribe([&](Hero&, engine::Vector3, float) { ++raised; }));
    hero->KillSelf();
    TouchPointOnFocus(engine::Vector3(2, 0, 2));
    EXPECT_EQ(raised, 0);
}

TEST_F(HeroTest, TappingTheAimAgainRaisesNothingButDropsThePointOfMovement) {
    MakeHero();
    PlainPerson& enemy = MakeEnemy({3, 0, 0});
    std::vector<GamePerson*> targets;
    subscriptions.push_back(
        hero->OnSetTouchTarget.Subscribe([&](Hero&, GamePerson& target) { targets.push_back(&target); }));

    TouchObjectOnFocus(enemy.GetGameObject());
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0], &enemy);
    // Gives the second tap something to drop; without a point in memory the check below would hold
    // even if that tap did nothing.
    hero->SetPointOfMovement(engine::Vector3(1, 0, 1));

    // The same enemy again is no change of aim, so no event is raised, but the tap still cancels
    // the walk to the point and leaves the aim in place.
    TouchObjectOnFocus(enemy.GetGameObject());
    EXPECT_EQ(targets.size(), 1u);
    EXPECT_TRUE(PointOfMovementIsNone());
    EXPECT_EQ(hero->AimOfPersecution(), &enemy);
}

TEST_F(HeroTest, ATapOnAChildColliderOfAnEnemyChoosesTheEnemy) {
    MakeHero();
    PlainPerson& enemy = MakeEnemy({3, 0, 0});
    // The child has no person component of its own, so the tap has to be resolved upwards to the
    // enemy it hangs under.
    engine::GameObject& part = engine::GameObject::Create("Shield", &enemy.GetGameObject().GetTransform());
    std::vector<GamePerson*> targets;
    subscriptions.push_back(
        hero->OnSetTouchTarget.Subscribe([&](Hero&, GamePerson& target) { targets.push_back(&target); }));
    TouchObjectOnFocus(part);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0], &enemy);
}

TEST_F(HeroTest, ATapOnADeadEnemyOrOffTheEnemyLayersChangesNothing) {
    MakeHero();
    PlainPerson& dead = MakeEnemy({3, 0, 0});
    // Its layer is left as it was, so death alone rules this one out.
    dead.KillSelf();
    PlainPerson& friendly = MakeEnemy({-3, 0, 0});
    // Alive, so the layer alone rules this one out.
    friendly.GetGameObject().SetLayer(0);
    int raised = 0;
    subscriptions.push_back(hero->OnSetTouchTarget.Subscribe([&](Hero&, GamePerson&) { ++raised; }));
    TouchObjectOnFocus(dead.GetGameObject());
    TouchObjectOnFocus(friendly.GetGameObject());
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(hero->AimOfPersecution(), nullptr);
}

TEST_F(HeroTest, WhenTheAimDiesItIsClearedAndTheHeroHoldsItsPlace) {
    MakeHero();
    PlainPerson& enemy = MakeEnemy({3, 0, 0});
    ASSERT_TRUE(hero->SetAimOfPersecution(&enemy));
    // The hero hears of the death within this call, so no frame step is needed before the checks.
    enemy.KillSelf();
    EXPECT_EQ(hero->AimOfPersecution(), nullptr);
    // Its own position becomes the point to walk to, so the hero stays put instead of going on to
    // where the enemy fell.
    EXPECT_EQ(PointOfMovement(), hero->Position());
}

// ---- target choice ----------------------------------------------------------------

TEST_F(HeroTest, WithAnAimHeldOnlyTheAimIsAttacked) {
    MakeHero();
    PlainPerson& aim = MakeEnemy({5, 0, 0});
    PlainPerson& near = MakeEnemy({1, 0, 0});
    ASSERT_TRUE(hero->SetAimOfPersecution(&aim));
    // The nearer enemy could be attacked, but while a living aim is held and missing from the list
    // the answer is none, not the next best.
    EXPECT_EQ(hero->GetAttackTarget({engine::Ref<GamePerson>(&near)}), nullptr);
    EXPECT_EQ(hero->GetAttackTarget({engine::Ref<GamePerson>(&near), engine::Ref<GamePerson>(&aim)}), &aim);
}

TEST_F(HeroTest, TheMovementTargetIsTheHeldAimEvenUnlistedOrDead) {
    MakeHero();
    PlainPerson& aim = MakeEnemy({5, 0, 0});
    PlainPerson& near = MakeEnemy({1, 0, 0});
    ASSERT_TRUE(hero->SetAimOfPersecution(&aim));
    EXPECT_EQ(hero->GetMovementTarget({engine::Ref<GamePerson>(&near)}), &aim);
    // Written straight into memory, the aim is not followed to its death.
    PlainPerson& other = MakeEnemy({6, 0, 0});
    hero->AssignAimOfPersecution(&other);
    other.KillSelf();
    // The dead person is still the held aim, so movement keeps naming it, while the attack choice
    // passes over a dead aim and falls back to the list. Callers cannot expect the two to agree.
    EXPECT_EQ(hero->GetMovementTarget({engine::Ref<GamePerson>(&near)}), &other);
    EXPECT_EQ(hero->GetAttackTarget({engine::Ref<GamePerson>(&near)}), &near);
}

struct NearestCase {
    std::string name;
    std::vector<engine::Vector3> positions;
    int expected;
};

class HeroNearestTest : public HeroTest, public ::testing::WithParamInterface<NearestCase> {};

TEST_P(HeroNearestTest, TheNearestTargetIsChosenAndTiesKeepTheEarlierOne) {
    MakeHero();
    PersonActions::Targets targets;
    std::vector<GamePerson*> persons;
    for (const engine::Vector3& position : GetParam().positions) {
        persons.push_back(&MakeEnemy(position));
        targets.emplace_back(persons.back());
    }
    // The expected index fits persons because it is filled in the same order as the targets. With
    // no aim held, the attack choice has to match the nearest one.
    EXPECT_EQ(hero->GetNearestTarget(targets), persons[static_cast<std::size_t>(GetParam().expected)]);
    EXPECT_EQ(hero->GetAttackTarget(targets), persons[static_cast<std::size_t>(GetParam().expected)]);
}

// Measured from the origin, the first case has distances 4, 2 and about 4.24, so index 1 wins. The
// second has 3 three times and keeps index 0. The third has 5, 2 and 2 and keeps index 1: a later
// target must be nearer, not just as near.
INSTANTIATE_TEST_SUITE_P(Targets, HeroNearestTest,
                         ::testing::Values(NearestCase{"LaterIsNearer", {{4, 0, 0}, {0, 0, 2}, {3, 0, 3}}, 1},
                                           NearestCase{"TieKeepsFirst", {{0, 0, 3}, {3, 0, 0}, {0, 0, -3}}, 0},
                                           NearestCase{"TieAfterANearerOne", {{5, 0, 0}, {2, 0, 0}, {0, 0, 2}}, 1},
                                           NearestCase{"Single", {{7, 0, 7}}, 0}),
                         [](const auto& testCase) { return testCase.param.name; });

// ---- attack --------------------------------------------------------------------------

TEST_F(HeroTest, AttackSpeedTwoStartsAtMostOneAttackEveryHalfSecond) {
    MakeHero();
    ASSERT_FLOAT_EQ(hero->AttackSpeed(), 2.0f);
    // Health enough to outlast the hits, since a dead enemy would end the series of starts.
    PlainPerson& enemy = MakeEnemy({1, 0, 0}, 100000);
    std::vector<float> starts;
    subscriptions.push_back(hero->OnStartAttackAnimation.Subscribe(
        [&](Hero&, AttackTypeEnum) { starts.push_back(engine::Time::TimeSinceStart()); }));
    // The tree asks for an attack every frame, as its attack node does.
    for (int frame = 0; frame < 130; ++frame) {
        (void)hero->SetAttackTarget(&enemy);
        Step();
    }
    // At 1/60 s a frame, 130 frames last about 2.17 s, with room for starts at 0, 0.5, 1, 1.5 and
    // 2: five at most. The lower bound makes sure there are gaps to measure.
    ASSERT_GE(starts.size(), 3u);
    EXPECT_LE(starts.size(), 5u);
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_GE(starts[i] - starts[i - 1], 0.5f - 1e-3f) << i;
}

struct LockCase {
    std::string name;
    void (*lock)(Hero& hero, PlainPerson& enemy);
};

class HeroLockTest : public HeroTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(HeroLockTest, ALockedHeroStartsNoAttackAndKeepsItsLastTarget) {
    MakeHero();
    PlainPerson& enemy = MakeEnemy({1, 0, 0});
    GetParam().lock(*hero, enemy);
    int started = 0;
    subscriptions.push_back(hero->OnStartAttackAnimation.Subscribe([&](Hero&, AttackTypeEnum) { ++started; }));
    // Called directly, so the refusal is the hero's own and not a choice of the tree. Nothing was
    // attacked before, so a null LastTarget shows that the refused attempt did not record the
    // enemy.
    EXPECT_FALSE(hero->AttackProcessing(&enemy));
    EXPECT_EQ(started, 0);
    EXPECT_EQ(hero->LastTarget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Locks, HeroLockTest,
    ::testing::Values(LockCase{"ManualLock", [](Hero& hero, PlainPerson&) { hero.SetManualLockAttack(true); }},
                      LockCase{"Paused", [](Hero& hero, PlainPerson&) { hero.Pause(); }},
                      LockCase{"Stunned",
                               [](Hero& hero, PlainPerson&) {
                                   auto stun = std::make_shared<StatEffect>();
                                   stun->stun = true;
                                   hero.AddEffect(stun);
                               }},
                      LockCase{"LockTimerRunning", [](Hero& hero, PlainPerson&) { hero.TurnOffAttack(); }}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(HeroTest, TheHeroKillsItsTargetThroughTheAttackClipsHitEvent) {
    MakeHero();
    PlainPerson& enemy = MakeEnemy({1, 0, 0}, 15);
    // The test deals no damage itself: it asks for an attack each frame and lets the animation run
    // until a hit lands. The limit of 240 frames ends the loop when the enemy does not die.
    for (int frame = 0; frame < 240 && !enemy.IsDeath(); ++frame) {
        (void)hero->SetAttackTarget(&enemy);
        Step();
    }
    EXPECT_TRUE(enemy.IsDeath());
}

// ---- lifecycle -------------------------------------------------------------------------

TEST_F(HeroTest, ADeadHeroIsSwitchedOffAfterFiveSecondsAndRespawnBringsItBack) {
    MakeHero();
    hero->KillSelf();
    // After the death this call leads to a delayed switch-off of the object, not to its
    // destruction, which is why the same hero can come back below.
    hero->DestroySelf();
    EXPECT_EQ(hero->DeadTimes(), 1);
    // 4.8 s is just short of the five, and 0.4 s more makes 5.2, just past it, so the checks do
    // not depend on the exact frame.
    RunFor(4.8f);
    EXPECT_TRUE(hero->GetGameObject().ActiveSelf());
    RunFor(0.4f);
    EXPECT_FALSE(hero->GetGameObject().ActiveSelf());
    int respawns = 0;
    subscriptions.push_back(hero->OnRespawn.Subscribe([&](Hero&) { ++respawns; }));
    hero->Respawn();
    EXPECT_TRUE(hero->GetGameObject().ActiveSelf());
    EXPECT_FALSE(hero->IsDeath());
    EXPECT_EQ(hero->Health(), hero->MaxHealth());
    EXPECT_EQ(respawns, 1);
}

TEST_F(HeroTest, ARespawnWithinFiveSecondsCancelsTheDeactivation) {
    MakeHero();
    hero->KillSelf();
    hero->DestroySelf();
    // 2 s dead and 4 s after the respawn make 6 s since the death. A countdown left running would
    // have switched the living hero off at 5 s.
    RunFor(2.0f);
    hero->Respawn();
    RunFor(4.0f);
    EXPECT_TRUE(hero->GetGameObject().ActiveSelf());
    EXPECT_FALSE(hero->IsDeath());
}

TEST_F(HeroTest, RespawnLiftsEveryLock) {
    MakeHero();
    hero->SetManualLockAttack(true);
    hero->SetManualLockMove(true);
    hero->SetManualLockRotation(true);
    // The attack is now locked twice, by the manual flag and by the timed pause, so CanAttack
    // turns true again only if the respawn lifts both.
    hero->TurnOffAttack();
    ASSERT_FALSE(hero->CanAttack());
    hero->Respawn();
    EXPECT_FALSE(hero->ManualLockAttack());
    EXPECT_FALSE(hero->ManualLockMove());
    EXPECT_FALSE(hero->ManualLockRotation());
    EXPECT_TRUE(hero->CanAttack());
}

TEST_F(HeroTest, TheHeroIsAlwaysDrivenHere) {
    MakeHero();
    hero->SetControlType(ControlTypeEnum::Server);
    EXPECT_EQ(hero->ControlType(), ControlTypeEnum::Client);
}

TEST_F(HeroTest, MoveToWhilePausedKeepsTheAgentsDestinationAndRaisesNothing) {
    MakeHero();
    Step();
    int moves = 0;
    subscriptions.push_back(hero->OnMoveToChanged.Subscribe([&](GamePerson&, engine::Vector3, float) { ++moves; }));
    hero->Pause();
    const engine::Vector3 before = agent->Destination();
    // MoveTo returns where the agent is really heading, which for a paused hero is the old
    // destination and not the point asked for.
    EXPECT_EQ(hero->MoveTo({5, 0, 5}, 3), before);
    EXPECT_EQ(moves, 0);
}

TEST_F(HeroTest, TheSensorsTakeTheHerosRanges) {
    MakeHero();
    EXPECT_FLOAT_EQ(mind->GetSensor("VisibleZone")->Range(), 8.0f);
    EXPECT_FLOAT_EQ(mind->GetSensor("AttackZone")->Range(), static_cast<float>(hero->AttackRange()));
}

// Menus and tests bring a hero up without a level's timer manager: it then has no attack pause.
class HeroWithoutTimersTest : public SceneFixture {};

TEST_F(HeroWithoutTimersTest, RespawnAndAttackLockRunWithoutATimerManager) {
    // Asserted because a timer manager left in the scene would hide the case under test.
    ASSERT_EQ(TimerManager::Instance(), nullptr);
    TestHero& hero = engine::GameObject::Create("Hero").AddComponent<TestHero>();
    hero.Respawn();
    EXPECT_FALSE(hero.IsDeath());
    // Without a manager there is no timer to run out, so a pause begun here could not end and must
    // not lock the hero. The manual lock needs no timer and still works.
    hero.TurnOffAttack();
    EXPECT_TRUE(hero.CanAttack());
    hero.SetManualLockAttack(true);
    EXPECT_FALSE(hero.CanAttack());
}

// ---- routed touches --------------------------------------------------------------

constexpr int kRoutedGroundLayer = 8;
// The first position is the screen's centre; the second lies 500 to its right, well beyond the 100
// that a button 200 wide reaches to each side.
const engine::Vector2 kTouchOnTheButton{960, 540};
const engine::Vector2 kTouchBesideTheButton{1460, 540};

// Something pushed over the hero (an aim, a placement): it notes what reaches it.
class NotedFocus final : public engine::Component, public InputFocus {
public:
    std::vector<std::string> noted;
    void TakeTouchToPoint(const engine::Vector3&) override { noted.push_back("Point"); }
    void TakeTouchToObject(engine::GameObject& object, std::int32_t) override {
        noted.push_back("Object:" + object.Name());
    }
    void TakeTouch(const engine::Vector2&) override { noted.push_back("Touch"); }
    void TakeTouchUI(engine::GameObject& widget) override { noted.push_back("UI:" + widget.Name()); }
};

// A level's input made in the wrong order on purpose: the input manager
// first, its frame step in the input slot before the touch tracker's and the
// UI camera's, so only the slot's own order can put them right. A shown
// button covers the centre of the screen; the ground lies under all of it.
class HeroRoutedTouchTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        InputManager::Settings routing;
        // Masks have one bit per layer: ground layer 8 gives 1 << 8 = 256. Both layers are
        // processed, and the next two masks tell ground to walk on from enemies to attack.
        routing.processingMask = (1 << kRoutedGroundLayer) | (1 << kEnemyLayer);
        routing.navigationMask = 1 << kRoutedGroundLayer;
        routing.enemyMask = 1 << kEnemyLayer;
        InputManager::ExistingInstance()->Configure(routing);
        Step();  // the router starts and takes its place in the input slot

        game = &engine::GameObject::Create("Game").AddComponent<GameManager>();
        TouchManager::SetLikeIPhone(true);
        engine::GameObject::Create("Touches").AddComponent<TouchManager>();
        MakeOverheadCamera();
        MakeGroundSlab(40, kRoutedGroundLayer);
        engine::GameObject& uiRoot = engine::GameObject::Create("UIRoot");
        // Far outside the ground slab of size 40, so the UI and the world do not overlap.
        uiRoot.GetTransform().SetPosition({5000, 0, 0});
        uiRoot.AddComponent<ui::UiRoot>();
        uiCamera = &engine::GameObject::Create("UICamera", &uiRoot.GetTransform()).AddComponent<ui::UiCamera>();
        ui::Sprite::Settings look;
        // The hit test needs a collider to find; without one, touches on the button would go
        // through to the ground.
        look.collider = true;
        look.width = 200;
        look.height = 200;
        button = &engine::GameObject::Create("Button", &uiRoot.GetTransform()).AddComponent<ui::Sprite>(look);

        MakeHero();
        // Two things are recorded: where the hero was sent and what the input manager raised. They
        // part ways when another focus is on top, so the tests compare both.
        subscriptions.push_back(hero->OnSetTouchDestination.Subscribe(
            [this](Hero&, engine::Vector3 cell, float) { destinations.push_back(cell); }));
        subscriptions.push_back(InputManager::OnTouchUI.Subscribe(
            [this](engine::GameObject& widget) { routed.push_back("UI:" + widget.Name()); }));
        subscriptions.push_back(
            InputManager::OnTouchedToPoint.Subscribe([this](const engine::Vector3&) { routed.push_back("Point"); }));
        subscriptions.push_back(InputManager::OnTouchedToObject.Subscribe(
            [this](engine::GameObject& object) { routed.push_back("Object:" + object.Name()); }));
        subscriptions.push_back(
            InputManager::OnTouch.Subscribe([this](const engine::Vector2&) { routed.push_back("Touch"); }));
        game->StartGame();
        RunFor(0.2f);  // the routing clock fills
    }
    void TearDown() override {
        // The input manager's events are static and can outlive this object, so handlers that
        // capture it must be gone first.
        subscriptions.clear();
        HeroFixture::TearDown();
    }

    // The frame a finger comes down in; it is routed in that very frame.
    void Press(const engine::Vector2& at) {
        // Queued input is taken up by a frame, so the step has to follow. Press and lift both use
        // finger 0, which makes them one touch.
        engine::Input::QueueTouch({0, at, {0, 0}, engine::TouchPhase::Began});
        Step();
    }
    // Lifts it, and waits until the routing clock is full again.
    void Lift(const engine::Vector2& at) {
        engine::Input::QueueTouch({0, at, {0, 0}, engine::TouchPhase::Ended});
        Step();
        RunFor(0.2f);
    }

    NotedFocus& PushFocus() {
        NotedFocus& focus = engine::GameObject::Create("Aim").AddComponent<NotedFocus>();
        EXPECT_TRUE(InputFocusStack::Push(focus));
        return focus;
    }

    GameManager* game = nullptr;
    ui::UiCamera* uiCamera = nullptr;
    ui::Sprite* button = nullptr;
    std::vector<engine::Vector3> destinations;
    std::vector<std::string> routed;
    std::vector<engine::Subscription> subscriptions;
};

struct RoutedCase {
    const char* name;
    // When false, the sprite's alpha is set to 0, which takes it out of the hit test although the
    // object remains.
    bool buttonShown;
    bool onTheButton;
    bool focusPushed;
    std::vector<std::string> routed;  // the input manager's events, in order
    bool heroSent;
    std::vector<std::string> focusNoted;
};

class HeroRoutedTouchCases : public HeroRoutedTouchTest, public ::testing::WithParamInterface<RoutedCase> {};

TEST_P(HeroRoutedTouchCases, OneHitTestDecidesAndTheTopFocusTakesTheRest) {
    const RoutedCase& c = GetParam();
    if (!c.buttonShown) button->SetAlpha(0);
    NotedFocus* focus = c.focusPushed ? &PushFocus() : nullptr;
    // The counter may already have run during SetUp, so only the difference across the press is
    // compared.
    const int hitTests = uiCamera->HitTestCount();

    Press(c.onTheButton ? kTouchOnTheButton : kTouchBesideTheButton);

    EXPECT_EQ(uiCamera->HitTestCount() - hitTests, 1) << "the UI camera's one test decided the touch";
    EXPECT_EQ(routed, c.routed);
    EXPECT_EQ(destinations.size(), c.heroSent ? 1u : 0u);
    if (c.heroSent && !destinations.empty()) {
        // The cell under the touch: the screen's centre looks at the origin.
        if (c.onTheButton) {
            // The destination is a cell's centre, not the touched point, so a touch at the origin
            // may end half a unit away; the tolerance of 1 allows for it.
            EXPECT_NEAR(destinations[0].x, 0.0f, 1.0f);
        } else {
            EXPECT_GT(destinations[0].x, 1.0f) << "to the right of the screen's centre";
        }
        EXPECT_NEAR(destinations[0].z, 0.0f, 1.0f);
    }
    if (focus != nullptr) {
        EXPECT_EQ(focus->noted, c.focusNoted);
    }
}

// Beside the button the manager raises Point and Touch with or without a pushed focus; what
// changes is who acts on them. On the shown button a single UI event replaces both and the hero is
// not sent anywhere. A hidden button behaves like open ground.
INSTANTIATE_TEST_SUITE_P(
    Touches, HeroRoutedTouchCases,
    ::testing::Values(
        RoutedCase{"OnAShownButton", true, true, false, {"UI:Button"}, false, {}},
        RoutedCase{"OnAHiddenButton", false, true, false, {"Point", "Touch"}, true, {}},
        RoutedCase{"BesideTheButton", true, false, false, {"Point", "Touch"}, true, {}},
        RoutedCase{"BesideWithAnAimPushed", true, false, true, {"Point", "Touch"}, false, {"Point", "Touch"}},
        RoutedCase{"OnTheButtonWithAnAimPushed", true, true, true, {"UI:Button"}, false, {"UI:Button"}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(HeroRoutedTouchTest, OnceTheAimIsPoppedTheHeroTakesTheTouchesAgain) {
    NotedFocus& aim = PushFocus();
    Press(kTouchBesideTheButton);
    // The finger has to lift, so that the second press is a new touch and finds the routing clock
    // full.
    Lift(kTouchBesideTheButton);
    EXPECT_EQ(aim.noted, (std::vector<std::string>{"Point", "Touch"}));
    EXPECT_TRUE(destinations.empty());

    InputFocusStack::Pop(aim);
    Press(kTouchBesideTheButton);
    Lift(kTouchBesideTheButton);
    EXPECT_EQ(aim.noted.size(), 2u) << "popped, it hears nothing more";
    EXPECT_EQ(destinations.size(), 1u);
}

TEST_F(HeroRoutedTouchTest, AnAimThatIsDestroyedLeavesTheStackByItself) {
    NotedFocus& aim = PushFocus();
    engine::Destroy(&aim.GetGameObject());
    // After this step the object is gone and the reference must not be used again.
    Step();
    EXPECT_EQ(InputFocusStack::TopOwner(), hero);
    Press(kTouchBesideTheButton);
    EXPECT_EQ(destinations.size(), 1u);
}

TEST_F(HeroRoutedTouchTest, ADeadHeroHearsNoTouchButKeepsItsPlaceForTheRespawn) {
    hero->KillSelf();
    // Death does not take the hero off the stack; it only stops acting on what reaches it. The
    // respawn therefore needs no new push, and the depth stays at 1.
    EXPECT_TRUE(InputFocusStack::Holds(*hero));
    Press(kTouchBesideTheButton);
    Lift(kTouchBesideTheButton);
    EXPECT_TRUE(destinations.empty());
    hero->Respawn();
    Press(kTouchBesideTheButton);
    EXPECT_EQ(destinations.size(), 1u);
    EXPECT_EQ(InputFocusStack::Depth(), 1) << "a respawn does not push it twice";
}

}  // namespace
}  // namespace tarnvale::test
