/*
 * Runs the multiplayer mode manager in a test level and watches both directions of its traffic.
 * What the own side does, such as spawns, kills, altar damage and movement, is read from the
 * request manager's pending queue, where names, records and their order can be compared. What the
 * other side does is simulated by raising the request manager's static events, after which the
 * tests read the mirrored persons, the relayed events or the running abilities. The mode has to
 * exist before those events are raised, and StartGame opens the session, in which the altars are
 * announced and positions are sent.
 */
#include "online/MultiplayerModeManager.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/GameManager.h"
#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "levels/AltarHero.h"
#include "levels/WavesManager.h"
#include "net/RequestManager.h"
#include "online/MultiplayerAbilityIgnoring.h"
#include "online/MultiplayerAbilityRabies.h"
#include "platform/engine/GameObject.h"
#include "tests/units/EnemyTestSupport.h"
#include "units/HeroManager.h"
#include "units/movement/HeroMovementAgent.h"

namespace tarnvale::test {
namespace {

// SetUp registers the altar's class under this path and MakeAltar refers to it, so an altar can
// only be made after SetUp.
constexpr const char* kModeAltarClassPath = "Altars/Classes/ModeTestAltar";

// The mode in a level with its hero, the enemy factory, the game and the
// request layer; without a connection the requests stay queued, in order.
class MultiplayerModeManagerTest : public EnemyFixture {
protected:
    // A quarter of a second per frame makes a run of 3 seconds twelve frames. The value is exact
    // in binary, so adding it up brings no rounding into the timers.
    static constexpr float kFrame = 0.25f;
    void Configure(engine::RuntimeOptions& options) override { options.frameStep = kFrame; }

    // The mode is left out on purpose of this common part: tests decide whether altars, heroes and
    // abilities exist before it or come after it.
    void SetUp() override {
        EnemyFixture::SetUp();
        Warrior::Settings altarClass;
        altarClass.baseMaxHealth = 100;
        engine::Resources::RegisterTemplate(kModeAltarClassPath, WarriorTemplate(altarClass));
        engine::GameObject::Create("Heroes").AddComponent<HeroManager>();
        game = &engine::GameObject::Create("Game").AddComponent<GameManager>();
        requests = &engine::GameObject::Create("Requests").AddComponent<RequestManager>();
    }

    // Stepped at once unless told otherwise, so that its start has run.
    MultiplayerModeManager& MakeMode(std::vector<engine::Ref<MultiplayerAbilityBase>> abilities = {},
                                     bool step = true) {
        // The abilities are only referred to. A test creates them in the scene first and then
        // passes them in the order in which the mode should look through them.
        MultiplayerModeManager::Settings settings;
        settings.abilities = std::move(abilities);
        mode = &engine::GameObject::Create("Mode").AddComponent<MultiplayerModeManager>(settings);
        if (step) Step();
        return *mode;
    }

    AltarHero& MakeAltar(const char* name) {
        AltarHero::Settings settings;
        settings.altarParametersTemplate.path = kModeAltarClassPath;
        return engine::GameObject::Create(name).AddComponent<AltarHero>(settings);
    }

    // Makes a new hero at each call and sets it as the current one, without raising the spawn
    // event. The mode therefore does not announce it until a test raises OnHeroSpawned itself. The
    // large mana pool leaves room for paying for abilities.
    TestHero& CurrentHero() {
        Warrior::Settings settings = HeroClass();
        settings.baseMaxMana = 1000;
        TestHero& made = MakeHero(settings);
        HeroManager::SetCurrentHero(&made);
        return made;
    }

    // Lists the queued names from an index on. A test that notes the queue's length before an
    // action and passes it here sees only what that action added, since earlier requests remain in
    // front. An index past the end gives an empty list.
    static std::vector<std::string> Names(std::size_t from = 0) {
        std::vector<std::string> names;
        const auto& pending = RequestManager::PendingRequests();
        for (std::size_t i = from; i < pending.size(); ++i) names.push_back(pending[i].EmiteName());
        return names;
    }
    // Counts over the whole queue since the test began, so tests interested in one action compare
    // the count before and after it.
    static int Count(const std::string& name) {
        int count = 0;
        for (const std::string& sent : Names()) count += sent == name;
        return count;
    }
    // R has to be the record type that belongs to the request name. The pointers lead into the
    // queued requests, so they are to be used while those are pending.
    template <class R>
    static std::vector<const R*> Records(const std::string& name) {
        std::vector<const R*> found;
        for (const EmitItem& item : RequestManager::PendingRequests()) {
            if (item.EmiteName() == name) found.push_back(item.RecordAs<R>());
        }
        return found;
    }

    GameManager* game = nullptr;
    RequestManager* requests = nullptr;
    // Null until MakeMode has run, and then the mode it made last.
    MultiplayerModeManager* mode = nullptr;
};

TEST_F(MultiplayerModeManagerTest, TheSessionsStartIsLoggedBeforeTheAltarsAreAnnounced) {
    AltarHero& north = MakeAltar("North");
    // Not stepped yet, so the second altar can still join the scene before the mode's start runs.
    // Both have to be announced, whichever side of the mode they were created on.
    MakeMode({}, false);
    AltarHero& south = MakeAltar("South");  // placed after the manager in the scene
    Step();
    game->StartGame();
    const std::vector<std::string> names = Names();
    // At least three, because further requests may follow; the test fixes only the order of the
    // first three.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "logStartGameSession");
    EXPECT_EQ(names[1], "personCreated");
    EXPECT_EQ(names[2], "personCreated");
    const auto created = Records<OutProtoPersonCreatedOnMap>("personCreated");
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[0]->personId, north.PersonId());
    EXPECT_EQ(created[1]->personId, south.PersonId());
    EXPECT_EQ(created[0]->personType, static_cast<int>(PersonType::Altar));
    // The dump collects log entries, not the announcements. Its entry has the bare event name,
    // whereas the request in the queue puts "log" in front of it.
    ASSERT_EQ(mode->LogDump()->size(), 1u);
    EXPECT_EQ(*(*mode->LogDump())[0]->eventName, "StartGameSession");
}

TEST_F(MultiplayerModeManagerTest, TheSessionsStartAsksForTheOwnHeroAfterTheAltarsAndOnlyWithoutOne) {
    MakeAltar("Altar");
    MakeMode();
    // Notes the queue's length at the moment the hero is asked for, which turns the order of two
    // different channels into a number: 2 is one log plus one altar.
    std::vector<std::size_t> askedAfter;
    auto asked =
        GameManager::OnSpawnHero.Subscribe([&] { askedAfter.push_back(RequestManager::PendingRequests().size()); });
    EXPECT_TRUE(askedAfter.empty()) << "not before the session starts";
    game->StartGame();
    ASSERT_EQ(askedAfter.size(), 1u);
    EXPECT_EQ(askedAfter[0], 2u) << "after the start's log and the altar's announcement";

    // With a current hero set, the second start must leave the list at one entry.
    CurrentHero();
    game->StartGame();
    EXPECT_EQ(askedAfter.size(), 1u) << "a hero already in the level is not spawned again";
}

TEST_F(MultiplayerModeManagerTest, AnAltarsHealthCountsOnlyFromTheSessionsStart) {
    AltarHero& altar = MakeAltar("Altar");
    MakeMode();
    // The two reports have different values, 50 and 40, so the record that arrives also tells
    // which one was let through.
    altar.OnAltarHealthChanged.Raise(altar, 50, 100);
    EXPECT_EQ(Count("healthValueChanged"), 0);
    game->StartGame();
    altar.OnAltarHealthChanged.Raise(altar, 40, 100);
    const auto changes = Records<OutProtoHealthValueChanged>("healthValueChanged");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]->currentValue, 40);
    EXPECT_EQ(changes[0]->personId, altar.PersonId());
}

TEST_F(MultiplayerModeManagerTest, ADeadHeroIsDestroyedBeforeItsKillIsLoggedAndARespawnAnnouncesTheSameId) {
    MakeMode();
    TestHero& me = CurrentHero();
    HeroManager::OnHeroSpawned.Raise(me);
    // Splits the queue at the kill: the hero's announcement lies before this index, and only the
    // two requests caused by his death come after it.
    const std::size_t before = RequestManager::PendingRequests().size();
    HeroManager::OnHeroKilled.Raise(me);
    EXPECT_EQ(Names(before), (std::vector<std::string>{"personDestroyed", "logKillHero"}));
    HeroManager::OnHeroHealthChanged.Raise(me, 0, 200);
    EXPECT_EQ(Count("healthValueChanged"), 1) << "a dead hero's changes are still reported";
    HeroManager::OnHeroRespawned.Raise(me);
    const auto created = Records<OutProtoPersonCreatedOnMap>("personCreated");
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[0]->personId, created[1]->personId);
    // The respawn takes up the hero's entry again under the same id; a second entry would make him
    // count twice.
    EXPECT_EQ(mode->PersonsInGame().size(), 1u);
}

TEST_F(MultiplayerModeManagerTest, ADeadEnemyIsReportedOnceAndForgotten) {
    MakeMode();
    // Spawning alone announces the enemy, even though no session has been started here.
    Enemy& enemy = SpawnEnemy();
    ASSERT_EQ(Count("personCreated"), 1);
    EnemyManager::OnEnemyKilled.Raise(enemy);
    // The first report removes the enemy from the persons in the game, so the repeated one finds
    // nothing to report.
    EnemyManager::OnEnemyKilled.Raise(enemy);
    EXPECT_EQ(Count("personDestroyed"), 1);
    EXPECT_TRUE(mode->PersonsInGame().empty());
}

TEST_F(MultiplayerModeManagerTest, TwoFallenAltarsSendTwoBaseDestroyedEachWithTheWholeLog) {
    AltarHero& north = MakeAltar("North");
    AltarHero& south = MakeAltar("South");
    MakeMode();
    game->StartGame();
    HeroManager::OnHeroKilled.Raise(CurrentHero());  // not announced: only its kill is logged
    north.OnAltarDestroyed.Raise(north);
    south.OnAltarDestroyed.Raise(south);
    const auto sent = Records<OutProtoBaseHasBeenDestroyed>("baseHasBeenDestroyed");
    ASSERT_EQ(sent.size(), 2u);
    // Each record holds the start and the kill. Sending the log for the first altar must not empty
    // it, or the second would arrive with fewer entries.
    for (const OutProtoBaseHasBeenDestroyed* record : sent) {
        ASSERT_TRUE(record->logDump);
        ASSERT_EQ(record->logDump->size(), 2u);
        EXPECT_EQ(*(*record->logDump)[0]->eventName, "StartGameSession");
        EXPECT_EQ(*(*record->logDump)[1]->eventName, "KillHero");
    }
}

TEST_F(MultiplayerModeManagerTest, TheWavePacksEndSendsTheSessionComplete) {
    MakeMode();
    game->StartGame();
    WavesManager::OnWavePackEnd.Raise();
    const auto sent = Records<OutProtoGameSessionComplete>("gameSessionComplete");
    ASSERT_EQ(sent.size(), 1u);
    // Only the start has been logged in this session, so the dump has a single entry.
    EXPECT_EQ(sent[0]->logDump->size(), 1u);
}

TEST_F(MultiplayerModeManagerTest, AWinKeepsTheResultAndNoPositionsFollow) {
    MakeMode();
    TestHero& me = CurrentHero();
    HeroManager::OnHeroSpawned.Raise(me);
    game->StartGame();
    // No frame has been stepped since StartGame, so the first positions go out within the start
    // itself, with the hero already announced.
    ASSERT_EQ(Count("positionsChanged"), 1) << "the first tick after the announcement";
    InProtoYouAreWin result;
    result.currentMultiplayerRank = 4;
    // Tests how a damaged number is taken over: the percentage becomes 0, while the rank beside it
    // is kept as 4.
    result.rankRatePercent = std::numeric_limits<float>::quiet_NaN();
    RequestManager::OnYouAreWin.Raise(result);
    ASSERT_TRUE(mode->EndGameResult().has_value());
    EXPECT_EQ(mode->EndGameResult()->currentMultiplayerRank, 4);
    EXPECT_FLOAT_EQ(mode->EndGameResult()->rankRatePercent, 0.0f) << "a value that is not a number is not taken";
    EXPECT_EQ(GameManager::ResultGame(), GameResultEnum::Win);
    const int positions = Count("positionsChanged");
    // A change of speed would normally cause a position report, as the test of the moving unit
    // shows. Without it, silence over the twelve frames could simply mean that nothing had
    // changed.
    me.Agent()->SetMaxSpeed(9);
    RunFor(3.0f);
    EXPECT_EQ(Count("positionsChanged"), positions);
}

TEST_F(MultiplayerModeManagerTest, ALossLeavesTheResultAbsent) {
    MakeMode();
    game->StartGame();
    RequestManager::OnYouAreLose.Raise();
    // The event of a loss carries no data, so the result stays without a value and callers have to
    // check it before reading.
    EXPECT_FALSE(mode->EndGameResult().has_value());
    EXPECT_EQ(GameManager::ResultGame(), GameResultEnum::Lose);
}

TEST_F(MultiplayerModeManagerTest, AUnitMovingATenthATickIsSentFirstAndThenOnlyWhenItsSpeedChanges) {
    MakeMode();
    TestHero& me = CurrentHero();
    HeroManager::OnHeroSpawned.Raise(me);
    // Passed to SendPositions by hand. The session is not started, so each pass of the loop is
    // exactly one tick with no frames between.
    Timer& ticks = TimerManager::ExistingInstance()->GetTimer(engine::GameObject::Create("Ticks"), false);
    engine::Transform* proxy = me.Agent()->ProxyTransform();
    ASSERT_NE(proxy, nullptr);
    engine::Vector3 at = proxy->Position();
    std::vector<int> sentPerTick;
    for (int tick = 0; tick < 6; ++tick) {
        if (tick == 4) me.Agent()->SetMaxSpeed(me.Agent()->MaxSpeed() + 1);
        // Moves the unit along x by a tenth each tick. The expected list shows that this steady
        // movement alone is not worth a report: tick 0 is sent because nothing was sent before,
        // ticks 1 to 3 are quiet, tick 4 is sent for the raised speed and tick 5 is quiet again.
        at.x += 0.1f;
        proxy->SetPosition(at);
        const int before = Count("positionsChanged");
        mode->SendPositions(ticks);
        sentPerTick.push_back(Count("positionsChanged") - before);
    }
    EXPECT_EQ(sentPerTick, (std::vector<int>{1, 0, 0, 0, 1, 0}));
    const auto sent = Records<OutProtoPositionsChanged>("positionsChanged");
    ASSERT_FALSE(sent.empty());
    ASSERT_EQ(sent[0]->personPositionList->size(), 1u);
    EXPECT_EQ((*sent[0]->personPositionList)[0]->personId, me.PersonId());
}

TEST_F(MultiplayerModeManagerTest, ASecondAnnouncementKeepsOneEntryAndItsFirstType) {
    MakeMode();
    int created = 0;
    auto counting =
        MultiplayerModeManager::OnOpponentPersonCreatedOnMap.Subscribe([&](const PersonInfo&) { ++created; });
    InProtoNeedCreatePersonOnMap first;
    first.personId = 7;
    first.personType = static_cast<int>(PersonType::Hero);
    first.spawnPosition = MakeProto<ProtoVector3>(1.0f, 0.0f, 2.0f);
    RequestManager::OnNeedCreatePersonOnMap.Raise(first);
    // Same id 7, but another kind. The mirrored entry stays a Hero, yet the creation event is
    // raised a second time, and that is what makes the map replace its point.
    InProtoNeedCreatePersonOnMap again = first;
    again.personType = static_cast<int>(PersonType::Enemy);
    RequestManager::OnNeedCreatePersonOnMap.Raise(again);
    ASSERT_EQ(mode->OpponentInfo().PersonsInfo().size(), 1u);
    EXPECT_EQ(mode->OpponentInfo().PersonsInfo()[0].type, PersonType::Hero);
    EXPECT_EQ(created, 2);
}

// The kind of the mirrored person and how often each of the two health events should be raised for
// it.
struct HealthRelayCase {
    const char* name;
    PersonType type;
    int heroEvents;
    int altarEvents;
};

class MultiplayerHealthRelayTest : public MultiplayerModeManagerTest,
                                   public ::testing::WithParamInterface<HealthRelayCase> {};

TEST_P(MultiplayerHealthRelayTest, RaisesTheEventOfThePersonsKindOnly) {
    MakeMode();
    int heroEvents = 0;
    int altarEvents = 0;
    auto heroes =
        MultiplayerModeManager::OnOpponentHeroHealthChanged.Subscribe([&](const PersonInfo&) { ++heroEvents; });
    auto altars =
        MultiplayerModeManager::OnOpponentAltarHeroHealthChanged.Subscribe([&](const PersonInfo&) { ++altarEvents; });
    InProtoNeedCreatePersonOnMap person;
    person.personId = 3;
    person.personType = static_cast<int>(GetParam().type);
    person.spawnPosition = MakeProto<ProtoVector3>(0.0f, 0.0f, 0.0f);
    // The person has to be mirrored first, because a health report is matched by id and one for an
    // unknown id is dropped.
    RequestManager::OnNeedCreatePersonOnMap.Raise(person);
    InProtoUpdateHealthValue health;
    health.personId = 3;
    health.currentValue = 5;
    health.maxValue = 10;
    RequestManager::OnUpdateHealthValue.Raise(health);
    health.personId = 99;  // not mirrored
    RequestManager::OnUpdateHealthValue.Raise(health);
    EXPECT_EQ(heroEvents, GetParam().heroEvents);
    EXPECT_EQ(altarEvents, GetParam().altarEvents);
    // The mirror takes 5 of 10 for each kind, including the enemy, for whom neither event is
    // raised.
    EXPECT_FLOAT_EQ(mode->OpponentInfo().PersonsInfo()[0].Health(), 0.5f);
}

// Hero and altar each reach only their own event. The enemy row has 0 for both, which would reveal
// a relay that treats every other kind as an altar.
INSTANTIATE_TEST_SUITE_P(Kinds, MultiplayerHealthRelayTest,
                         ::testing::Values(HealthRelayCase{"Hero", PersonType::Hero, 1, 0},
                                           HealthRelayCase{"Altar", PersonType::Altar, 0, 1},
                                           HealthRelayCase{"Enemy", PersonType::Enemy, 0, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Two abilities share one id on purpose. Looking it up returns the first in the list, while an
// arriving trouble must run both.
TEST_F(MultiplayerModeManagerTest, AnOwnUseGoesOutAsATroubleAndAnArrivingOneRunsEveryMatchingAbility) {
    TestHero& me = CurrentHero();
    MultiplayerAbilityRabies::Settings rabies;
    rabies.id = "mp_rage";
    MultiplayerAbilityIgnoring::Settings ignoring;
    ignoring.id = "mp_rage";
    auto& first = engine::GameObject::Create("Rage").AddComponent<MultiplayerAbilityRabies>(rabies);
    auto& second = engine::GameObject::Create("Ignore").AddComponent<MultiplayerAbilityIgnoring>(ignoring);
    MakeMode({engine::Ref<MultiplayerAbilityBase>(&first), engine::Ref<MultiplayerAbilityBase>(&second)});
    EXPECT_EQ(mode->GetAbilityBy("mp_rage"), &first);
    EXPECT_EQ(mode->GetAbilityBy("mp_other"), nullptr);

    // An id that no ability has must start nothing, and it comes first so that the timer is still
    // untouched.
    RequestManager::OnActivateTrouble.Raise(std::string("mp_other"));
    EXPECT_FALSE(first.OpponentEffectTimer()->IsStarted());
    RequestManager::OnActivateTrouble.Raise(std::string("mp_rage"));
    EXPECT_TRUE(first.OpponentEffectTimer()->IsStarted());
    EXPECT_TRUE(second.OpponentEffectTimer()->IsStarted());
    // The effect reaches the current hero and does not stop at the ability's timer; that is why he
    // is made before the trouble arrives.
    EXPECT_TRUE(me.IsInvisible());

    // Fills the mana up so that the ability's price cannot stand in the way of the run; the
    // assertion below stops the test early if the pool is too small.
    me.SetMana(me.MaxMana());
    ASSERT_GE(me.Mana(), 300);
    // The own use goes the opposite way: instead of starting from an arriving event it queues one
    // request, which carries the ability's id as the trouble's id.
    first.OwnerRun();
    const auto troubles = Records<OutProtoActivateTrouble>("tryActivateTrouble");
    ASSERT_EQ(troubles.size(), 1u);
    EXPECT_EQ(troubles[0]->troubleId, "mp_rage");
}

}  // namespace
}  // namespace tarnvale::test
