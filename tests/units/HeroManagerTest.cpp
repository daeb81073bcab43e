/*
 * Drives the hero manager through the game's static events in a small built scene, then checks the
 * held hero, the raised events, the log, the profile and the statistics. SetUp registers the
 * templates, builds the managers and two spawn points, and subscribes callbacks that append event
 * names to one shared list. Tests usually spawn by raising the game's spawn event, kill the hero
 * and let simulated time pass with RunFor, in steps that fall just short of a delay and then just
 * beyond it. Boosts and other profile entries that a spawn should use have to be written before
 * that event. Two derived fixtures reuse the scene for range queries and for the relay of hero
 * facts.
 */
#include "units/HeroManager.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/AbilitiesManager.h"
#include "abilities/AbilityBase.h"
#include "abilities/BoostBase.h"
#include "abilities/BoostsManager.h"
#include "abilities/SecondChanceBoost.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/ui/GamePanels.h"
#include "foundation/ui/UIGameManager.h"
#include "levels/GamePanelControl.h"
#include "levels/HeroSpawnPoint.h"
#include "levels/RespawnHeroManager.h"
#include "levels/RespawnPanelControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Panel.h"
#include "profile/PlayersManager.h"
#include "statistics/StatisticManager.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestHero.h"
#include "tests/units/GamePersonTestSupport.h"
#include "units/GamePlayEffectRequests.h"
#include "units/SelectHeroManager.h"

namespace tarnvale::test {
namespace {

// The three constants tie the registered templates to the catalogue entry: each is used once to
// build a resource path or name and again in the lion's entry, so both sides must keep using the
// same string.
constexpr const char* kModelName = "TestLion";
constexpr const char* kClassPath = "HeroClasses/TestLion";
constexpr const char* kKitKey = "TestLionKit";

// An active ability that only holds its open flag.
class StrikeAbility final : public AbilityBase {
public:
    AttackTypeEnum Type() const override { return AttackTypeEnum::First; }
};

// A level with a profile whose last hero is the lion, a catalogue naming
// the lion's model, a start spawn point, a second point further off, a
// respawn countdown of 2 s and the hero manager.
class HeroManagerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Warrior::Settings warrior;
        warrior.level = 1;
        // The lion's entry carries this same path in heroParameters.path, which is how the hero's
        // parameters are found.
        engine::Resources::RegisterTemplate(kClassPath, WarriorTemplate(warrior));
        engine::Template model;
        model.name = kModelName;
        model.build = [](engine::GameObject& root) { root.AddComponent<TestHero>(); };
        engine::Resources::RegisterTemplate(std::string("HeroModels/") + kModelName, model);

        RegisterBoost<BoostBase>("first");
        RegisterBoost<BoostBase>("second");
        RegisterBoost<SecondChanceBoost>("secondChance");
        engine::Template kit;
        kit.name = kKitKey;
        kit.build = [](engine::GameObject& root) {
            AbilityBase::Settings strike;
            strike.id = "strike";
            // The open flag is left at its default; the revival test asserts that strike starts
            // closed before the profile opens it.
            engine::GameObject::Create("Strike", &root.GetTransform()).AddComponent<StrikeAbility>(strike);
        };
        engine::Resources::RegisterTemplate(std::string(AbilitiesManager::kAbilitiesPath) + kKitKey, kit);
        engine::GameObject::Create("Abilities").AddComponent<AbilitiesManager>();
        engine::GameObject::Create("Boosts").AddComponent<BoostsManager>();
        engine::GameObject::Create("Timers").AddComponent<TimerManager>();
        players_ = &engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        players_->SetLastSelectHero(HeroType::Lion);
        SelectHeroManager::Settings catalogue;
        SelectHeroManager::HeroInfoContainer lion;
        lion.heroType = HeroType::Lion;
        lion.modelTemplateName = kModelName;
        lion.heroParameters.path = kClassPath;
        lion.abilitiesKey = kKitKey;
        catalogue.heroes.push_back(lion);
        engine::GameObject::Create("Select").AddComponent<SelectHeroManager>(catalogue);

        // The points lie far enough apart for a revival to show which one was picked. The start
        // position is also the fixed hero position from which the range cases are worked out.
        start_ = &MakePoint("Start", {2, 0, 3}, true);
        far_ = &MakePoint("Far", {40, 0, 0}, false);
        RespawnHeroManager::Settings respawn;
        // Tests bracket this delay: after 1.9 s the hero must still be dead, after 2.1 s it must
        // be alive.
        respawn.respawnTimes = {2};
        respawn_ = &engine::GameObject::Create("Respawn").AddComponent<RespawnHeroManager>(respawn);
        manager_ = &engine::GameObject::Create("Heroes").AddComponent<HeroManager>(ManagerSettings());

        // Three events feed one list, so events_ holds their order relative to each other and not
        // just how often each was raised.
        Listen(HeroManager::OnHeroSpawned, "spawned");
        Listen(HeroManager::OnHeroRespawned, "respawned");
        Listen(HeroManager::OnHeroKilled, "killed");
        Step();
    }
    void TearDown() override {
        // The events are static while the callbacks hold a pointer to this fixture, so the
        // subscriptions go first: nothing raised during the scene's teardown reaches the list, and
        // no callback outlives the fixture.
        subscriptions_.clear();
        SceneFixture::TearDown();
    }
    // Called from SetUp, when the fixture is fully constructed, so an override in a derived
    // fixture takes effect. The same call from a constructor would not reach it.
    virtual HeroManager::Settings ManagerSettings() { return {}; }

    // The id is both the template's name and the last part of its path, and it is the same string
    // the tests hand to AddBoost and SetBoostsForGame.
    template <class B>
    static void RegisterBoost(const std::string& id) {
        engine::Template boost;
        boost.name = id;
        boost.build = [](engine::GameObject& root) { root.AddComponent<B>(); };
        engine::Resources::RegisterTemplate("Boosts/" + id, boost);
    }

    // The position is set before the component is added, so a spawn point never exists at a place
    // other than its own.
    static HeroSpawnPoint& MakePoint(const std::string& name, engine::Vector3 at, bool isStart) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.GetTransform().SetPosition(at);
        HeroSpawnPoint::Settings settings;
        settings.isStart = isStart;
        return object.AddComponent<HeroSpawnPoint>(settings);
    }
    // The name is taken by value and copied into the callback, because the callback runs long
    // after the caller's argument is gone.
    void Listen(engine::StaticEvent<void(Hero&)>& event, std::string name) {
        subscriptions_.push_back(event.Subscribe([this, name](Hero&) { events_.push_back(name); }));
    }
    // Relies on the spawn being finished inside Raise: the current hero is read straight after it,
    // with no frame in between. ASSERT_NE needs a function returning void, so the check here is an
    // EXPECT.
    Hero& Spawned() {
        GameManager::OnSpawnHero.Raise();
        Hero* hero = HeroManager::CurrentHero();
        EXPECT_NE(hero, nullptr);
        return *hero;
    }

    PlayersManager* players_ = nullptr;
    HeroSpawnPoint* start_ = nullptr;
    HeroSpawnPoint* far_ = nullptr;
    RespawnHeroManager* respawn_ = nullptr;
    HeroManager* manager_ = nullptr;
    std::vector<std::string> events_;
    std::vector<engine::Subscription> subscriptions_;
};

TEST_F(HeroManagerTest, AFirstSpawnRaisesSpawnedAndNoRespawnAtTheStartPoint) {
    // CurrentHero is static, so this also shows that no hero was carried over from an earlier
    // test.
    ASSERT_EQ(HeroManager::CurrentHero(), nullptr);
    Hero& hero = Spawned();
    EXPECT_EQ(events_, std::vector<std::string>{"spawned"});
    EXPECT_EQ(hero.GetTransform().Position(), engine::Vector3(2, 0, 3));
    EXPECT_FALSE(hero.IsDeath());
    // The hero's person id is the instance id of the manager's object, not of the hero's own
    // object.
    EXPECT_EQ(hero.PersonId(), manager_->GetGameObject().InstanceId());
}

TEST_F(HeroManagerTest, ASecondSpawnIsRefusedAndLeavesNoSecondModel) {
    Hero& hero = Spawned();
    GameManager::OnSpawnHero.Raise();
    // The same address together with a single "spawned" shows that the second raise neither
    // replaced the hero nor announced another one.
    EXPECT_EQ(HeroManager::CurrentHero(), &hero);
    EXPECT_EQ(events_, std::vector<std::string>{"spawned"});
    EXPECT_TRUE(LogCapture().Contains("a hero is already held"));
}

TEST_F(HeroManagerTest, AfterADeathTheCountdownRevivesAtTheNearestPointAndRaisesRespawnedAfterTheSpawn) {
    Hero& hero = Spawned();
    std::vector<std::string> order;
    // Subscribed after the first spawn, so the list holds the revival alone. The hero's own event
    // must come before the class-level one, which lets listeners of the latter find a hero that
    // has already spawned.
    auto spawn = hero.OnSpawn.Subscribe([&order](GamePerson&) { order.push_back("hero spawn"); });
    auto respawned = HeroManager::OnHeroRespawned.Subscribe([&order](Hero&) { order.push_back("respawned"); });
    // From x = 30 the far point is 10 away and the start point about 28.2, so a revival at (40, 0,
    // 0) proves the choice by distance; picking the start point again would give (2, 0, 3).
    hero.GetTransform().SetPosition({30, 0, 0});
    hero.KillSelf();
    // Both checks follow the kill without a frame passing: the killed event and the counting of
    // the death happen within KillSelf.
    EXPECT_EQ(events_, (std::vector<std::string>{"spawned", "killed"}));
    EXPECT_EQ(respawn_->DeathTimes(), 1);
    // 1.9 s is just short of the 2 s countdown, and the next 0.2 s carries it to 2.1 s.
    RunFor(1.9f);
    EXPECT_TRUE(hero.IsDeath());
    RunFor(0.2f);
    EXPECT_FALSE(hero.IsDeath());
    EXPECT_EQ(events_, (std::vector<std::string>{"spawned", "killed", "respawned"}));
    EXPECT_EQ(order, (std::vector<std::string>{"hero spawn", "respawned"}));
    EXPECT_EQ(hero.GetTransform().Position(), engine::Vector3(40, 0, 0));
}

// The level's panel root with its respawn panel, reached through the panel switcher.
TEST_F(HeroManagerTest, ADeathShowsTheRespawnPanelThroughTheLevelsRootAndTheRespawnHidesIt) {
    engine::GameObject::Create("Game").AddComponent<GameManager>().StartGame();
    // The return type is spelled out because a lambda with a deduced type would return the object
    // by value instead of by reference.
    const auto screen = [](const char* name) -> engine::GameObject& {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.AddComponent<ui::Panel>();
        return object;
    };
    RespawnPanelControl& panel = screen("Respawn").AddComponent<RespawnPanelControl>();
    // Built from the inside out: the respawn panel goes into the root, the root into the panel set
    // and the set into the UI manager, as each settings struct needs a pointer to something that
    // already exists.
    GamePanelControl::Settings root;
    root.respawnPanel = &panel;
    GamePanels::Settings set;
    set.gamePanel = &screen("Root").AddComponent<GamePanelControl>(root);
    UIGameManager::Settings ui;
    ui.panelsForPhone = &engine::GameObject::Create("Panels").AddComponent<GamePanels>(set);
    engine::GameObject::Create("UI").AddComponent<UIGameManager>(ui);
    Hero& hero = Spawned();
    // The root is looked up through the static Current, which is expected to be set once the UI
    // has had this time to run.
    RunFor(0.3f);
    ASSERT_EQ(GamePanelControl::Current(), set.gamePanel.Get());
    ASSERT_FALSE(GamePanelControl::Current()->IsMarked(GamePanelControl::Panels::Respawn));

    hero.KillSelf();
    RunFor(0.3f);
    EXPECT_TRUE(GamePanelControl::Current()->IsMarked(GamePanelControl::Panels::Respawn));
    EXPECT_TRUE(panel.IsShow());
    // With the 0.3 s above this makes 2.3 s since the death: the 2 s countdown is over and about
    // 0.3 s is left for the panel to disappear.
    RunFor(2);
    ASSERT_FALSE(hero.IsDeath());
    EXPECT_FALSE(GamePanelControl::Current()->IsMarked(GamePanelControl::Panels::Respawn));
    EXPECT_FALSE(panel.IsVisible());
}

TEST_F(HeroManagerTest, OnlyARevivalAsksForTheRevivalMarkOnTheHero) {
    std::vector<std::pair<GamePlayEffectType, engine::Transform*>> asked;
    // Subscribed before the spawn, so a mark requested for the first appearance would be caught by
    // the empty check below.
    subscriptions_.push_back(GamePlayEffectRequests::OnGamePlayEffectRequested.Subscribe(
        [&asked](const engine::Vector3&, GamePlayEffectType type, engine::Transform* parent) {
            asked.emplace_back(type, parent);
        }));
    Hero& hero = Spawned();
    EXPECT_TRUE(asked.empty()) << "the first appearance is no revival";
    hero.KillSelf();
    RunFor(2.1f);
    ASSERT_FALSE(hero.IsDeath());
    // Has to be an ASSERT, as the next lines read the first element.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, GamePlayEffectType::RevivalHero);
    // The request carries the hero's own transform as parent, so the mark belongs to the hero and
    // not just to a place in the world.
    EXPECT_EQ(asked[0].second, &hero.GetTransform());
}

// The point in a case is the centre of the query, not the position of the hero, which stays at the
// start point throughout.
struct RangeCase {
    std::string name;
    engine::Vector3 from;
    float range;
    bool found;
};

class HeroManagerRangeTest : public HeroManagerTest, public ::testing::WithParamInterface<RangeCase> {};

// The limit is inclusive. From (2, 0, 8) the hero at (2, 0, 3) is exactly 5 away and is found;
// from z = 8.01 it is 5.01 away and is not. From (5, 0, 7) the offsets 3 and 4 again give exactly
// 5. With range 0 a hero on the very spot still counts.
TEST_P(HeroManagerRangeTest, TheHeroIsInRangeUpToAndIncludingTheRange) {
    Hero& hero = Spawned();
    const auto found = HeroManager::GetHeroesInRange(GetParam().from, GetParam().range);
    ASSERT_EQ(found.size(), GetParam().found ? 1u : 0u);
    // An empty result has no front element, so the identity check is made just for the cases that
    // expect a hero.
    if (GetParam().found) {
        EXPECT_EQ(found.front().Get(), &hero);
    }
}

// The hero stands at (2, 0, 3).
INSTANTIATE_TEST_SUITE_P(Distances, HeroManagerRangeTest,
                         ::testing::Values(RangeCase{"ExactlyAtTheRange", {2, 0, 8}, 5, true},
                                           RangeCase{"JustBeyond", {2, 0, 8.01f}, 5, false},
                                           RangeCase{"OnTheSpot", {2, 0, 3}, 0, true},
                                           RangeCase{"DiagonalInside", {5, 0, 7}, 5, true}),
                         [](const auto& testCase) { return testCase.param.name; });

// The query goes by distance and does not filter on life, so a caller that wants living heroes has
// to check IsDeath itself.
TEST_F(HeroManagerTest, ADeadHeroIsStillReportedByTheRangeQuery) {
    Hero& hero = Spawned();
    hero.KillSelf();
    EXPECT_EQ(HeroManager::GetHeroesInRange({2, 0, 3}, 1).size(), 1u);
}

TEST_F(HeroManagerTest, TheGamesPauseAndResumeReachTheHero) {
    Hero& hero = Spawned();
    GameManager::OnPauseGame.Raise();
    EXPECT_TRUE(hero.IsPaused());
    // Starting the game lifts a pause just as resuming does. The second pause below puts the hero
    // back into the paused state, so that the resume event is tested by itself.
    GameManager::OnStartGame.Raise();
    EXPECT_FALSE(hero.IsPaused());
    GameManager::OnPauseGame.Raise();
    GameManager::OnResumeGame.Raise();
    EXPECT_FALSE(hero.IsPaused());
}

TEST_F(HeroManagerTest, WithoutSpawnAtStartTheGameEventSpawnsNothingUntilSwitchedBack) {
    // Turns off the manager's answer to the spawn event. After the switch back the event has to be
    // raised again for the hero to appear.
    manager_->OffSpawnByStartGame();
    GameManager::OnSpawnHero.Raise();
    EXPECT_EQ(HeroManager::CurrentHero(), nullptr);
    manager_->OnSpawnByStartGame();
    GameManager::OnSpawnHero.Raise();
    EXPECT_NE(HeroManager::CurrentHero(), nullptr);
}

TEST_F(HeroManagerTest, WithAutoRespawnOffTheHeroStaysDeadAndIsDeactivatedAfterFiveSeconds) {
    manager_->OffAutoRespawn();
    Hero& hero = Spawned();
    hero.KillSelf();
    // With auto respawn off the death is not handed to the countdown at all, hence a count of 0
    // and not a countdown that runs without effect.
    EXPECT_EQ(respawn_->DeathTimes(), 0);
    // 4.8 s and then 0.4 s bracket the 5 s after which the body is deactivated: still active at
    // 4.8 s, gone by 5.2 s.
    RunFor(4.8f);
    EXPECT_TRUE(hero.GetGameObject().ActiveInHierarchy());
    RunFor(0.4f);
    EXPECT_FALSE(hero.GetGameObject().ActiveInHierarchy());
    // Far beyond the 2 s countdown, so a revival that was merely late would show up here.
    RunFor(10);
    EXPECT_TRUE(hero.IsDeath());
    EXPECT_EQ(events_, (std::vector<std::string>{"spawned", "killed"}));
}

TEST_F(HeroManagerTest, BoostsNoLongerOwnedDropOutAndOneOfEachOwnedIsUsedUp) {
    players_->AddBoost("first", 1);
    // Boost ids are joined with a bar. One "first" is owned and no "second", so the spawn keeps
    // "first", lowers its count from 1 to 0 and writes the shortened choice back. The choice still
    // names "first" although its last copy has just been used.
    players_->SetBoostsForGame("first|second");
    Hero& hero = Spawned();
    EXPECT_EQ(hero.Boosts().size(), 1u);
    EXPECT_EQ(players_->HowManyBoostsIHave("first"), 0);
    EXPECT_EQ(players_->BoostsForGame(), "first");
}

TEST_F(HeroManagerTest, ASecondChanceRevivesAfterThreeAndAHalfSecondsWithoutACountdown) {
    players_->AddBoost("secondChance", 1);
    players_->SetBoostsForGame("secondChance");
    Hero& hero = Spawned();
    ASSERT_TRUE(hero.IsBoostContains(typeid(SecondChanceBoost)));
    Step();
    hero.KillSelf();
    EXPECT_EQ(events_, (std::vector<std::string>{"spawned", "killed"}));
    // The boost takes this death before the countdown sees it.
    EXPECT_EQ(respawn_->DeathTimes(), 0);
    // 3.4 s and 3.6 s bracket the boost's 3.5 s. Being dead at 3.4 s also rules out the countdown,
    // which would have revived the hero after 2 s.
    RunFor(3.4f);
    EXPECT_TRUE(hero.IsDeath());
    RunFor(0.2f);
    EXPECT_FALSE(hero.IsDeath());
    EXPECT_EQ(events_, (std::vector<std::string>{"spawned", "killed", "respawned"}));
    // A frame is allowed to pass before the used boost is expected to be gone from the hero.
    Step();
    // Used up: a second death goes to the countdown.
    EXPECT_FALSE(hero.IsBoostContains(typeid(SecondChanceBoost)));
    hero.KillSelf();
    EXPECT_EQ(respawn_->DeathTimes(), 1);
}

// The boost stays shown but answers no more deaths once the hero came back
// by other means; the next death must still bring the hero back.
TEST_F(HeroManagerTest, ASecondChancePassedOverByAnotherRevivalLeavesTheNextDeathToTheCountdown) {
    players_->AddBoost("secondChance", 1);
    players_->SetBoostsForGame("secondChance");
    Hero& hero = Spawned();
    Step();
    hero.KillSelf();
    // The hero comes back by hand 1 s after the death, while the boost is still waiting out its
    // 3.5 s.
    RunFor(1.0f);
    hero.Respawn();
    // Reaches 4 s after the death, past the moment at which the boost would have acted.
    RunFor(3.0f);
    ASSERT_FALSE(hero.IsDeath());
    ASSERT_TRUE(hero.IsBoostContains(typeid(SecondChanceBoost)));
    hero.KillSelf();
    EXPECT_EQ(respawn_->DeathTimes(), 1) << "the countdown takes the death";
    RunFor(10);
    // A boost that revives the hero is removed afterwards, as the test above shows, so its
    // presence here means that the countdown did the reviving.
    EXPECT_TRUE(hero.IsBoostContains(typeid(SecondChanceBoost))) << "nor did the boost revive it";
}

TEST_F(HeroManagerTest, ARevivalSetsTheHeldAbilitiesUpAgainFromTheProfile) {
    Hero& hero = Spawned();
    // The pointer and the number of held abilities are noted before the death. Compared after the
    // revival, they tell an ability that was set up again from one that was replaced or added a
    // second time.
    auto* strike = dynamic_cast<AbilityBase*>(hero.GetAbility("strike"));
    ASSERT_NE(strike, nullptr);
    ASSERT_FALSE(strike->IsOpen());
    const std::size_t held = hero.Abilities().size();
    hero.KillSelf();
    // Learned while the hero lay dead (the talent screen writes the profile).
    players_->SetHeroAbility(HeroType::Lion, "strike", "True");
    RunFor(2.1f);
    ASSERT_FALSE(hero.IsDeath());
    EXPECT_EQ(hero.GetAbility("strike"), strike) << "the held ability, not a fresh copy";
    EXPECT_EQ(hero.Abilities().size(), held);
    EXPECT_TRUE(strike->IsOpen());
    EXPECT_EQ(strike->Owner(), &hero);
}

TEST_F(HeroManagerTest, TheStatisticsCountTheHerosKillsAndDeaths) {
    auto& statistics = engine::GameObject::Create("Statistics").AddComponent<StatisticManager>();
    Hero& hero = Spawned();
    hero.KilledEnemy();
    hero.KilledEnemy();
    hero.KillSelf();
    EXPECT_EQ(statistics.GetStatistic(hero).kills, 2);
    EXPECT_EQ(statistics.GetStatistic(hero).deaths, 1);
    RunFor(2.1f);
    ASSERT_FALSE(hero.IsDeath());
    hero.KillSelf();
    // The total goes from 1 to 2 across a revival, so the entry belongs to the hero and is not
    // reset when it comes back.
    EXPECT_EQ(statistics.GetStatistic(hero).deaths, 2);
}

TEST_F(HeroManagerTest, ResourceNamesAndTheEightHeroes) {
    EXPECT_EQ(HeroManager::GetHeroResourcesName(HeroType::None), "");
    // The eight heroes have the values 0 to 7, so 8 is the first value past the end and is
    // answered like None, with an empty name.
    EXPECT_EQ(HeroManager::GetHeroResourcesName(static_cast<HeroType>(8)), "");
    const std::vector<HeroType> all = HeroManager::AllHeroTypes();
    ASSERT_EQ(all.size(), 8u);
    // The list is in the order of the enum's values: the index of an entry equals its number.
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(static_cast<int>(all[i]), static_cast<int>(i));
    EXPECT_EQ(HeroManager::GetHeroResourcesName(HeroType::Salamander), "Salamander");
}

TEST_F(HeroManagerTest, WithoutAStartPointOrAModelNothingIsSpawnedAndItIsLogged) {
    // The selection is kept apart from the profile: a fox chosen without a model.
    auto fox = std::make_shared<SelectHeroManager::HeroInfoContainer>();
    fox->heroType = HeroType::Fox;
    // An explicit selection wins over the profile's last hero, which is still the lion and would
    // have spawned.
    SelectHeroManager::SetSelectedHero(fox);
    GameManager::OnSpawnHero.Raise();
    EXPECT_EQ(HeroManager::CurrentHero(), nullptr);
    EXPECT_TRUE(LogCapture().Contains("no model for the selected hero"));
    EXPECT_TRUE(events_.empty());
}

// Each fact of the held hero reaches its class-level event, and the
// statistics, exactly once; a hero the manager does not hold raises none.
struct RelayCase {
    std::string name;
    // A plain function pointer, so the lambdas in the cases cannot capture; whatever they act on
    // comes in through the two parameters.
    void (*act)(Hero& held, Hero& stranger);
    // The four numbers are the raises that act itself causes; those of the spawn before it are
    // left out.
    int spawned;
    int killed;
    int killedEnemy;
    int healthChanged;
};

class HeroManagerRelayTest : public HeroManagerTest, public ::testing::WithParamInterface<RelayCase> {
protected:
    void SetUp() override {
        HeroManagerTest::SetUp();
        statistics_ = &engine::GameObject::Create("Statistics").AddComponent<StatisticManager>();
        Count(HeroManager::OnHeroSpawned, spawned_);
        Count(HeroManager::OnHeroKilled, killed_);
        Count(HeroManager::OnHeroKilledEnemy, killedEnemy_);
        // This event also carries the two health values, so Count does not fit it. The checks
        // inside run while the event is being raised and require the hero to hold the new values
        // already at that point.
        subscriptions_.push_back(
            HeroManager::OnHeroHealthChanged.Subscribe([this](Hero& hero, int health, int maxHealth) {
                EXPECT_EQ(&hero, HeroManager::CurrentHero());
                EXPECT_EQ(health, hero.Health());
                EXPECT_EQ(maxHealth, hero.MaxHealth());
                ++healthChanged_;
            }));
    }
    // The counter is captured by reference and must outlive the subscription. The fixture's
    // members do, since the base TearDown clears the subscriptions before the fixture is
    // destroyed.
    void Count(engine::StaticEvent<void(Hero&)>& event, int& counter) {
        subscriptions_.push_back(event.Subscribe([&counter](Hero&) { ++counter; }));
    }

    StatisticManager* statistics_ = nullptr;
    int spawned_ = 0;
    int killed_ = 0;
    int killedEnemy_ = 0;
    int healthChanged_ = 0;
};

TEST_P(HeroManagerRelayTest, EachFactIsRaisedOnceAndCountedOnce) {
    Hero& held = Spawned();
    // Created directly and not through the manager, so it is a complete hero that the manager does
    // not hold.
    Hero& stranger = engine::GameObject::Create("Stranger").AddComponent<TestHero>();
    // Baselines are taken after the spawn, which raises spawned once and may change health too.
    // Kills and deaths need none, as they are still 0 here.
    const int spawnedBefore = spawned_;
    const int healthBefore = healthChanged_;
    GetParam().act(held, stranger);
    EXPECT_EQ(spawnedBefore, 1) << "the spawn itself";
    EXPECT_EQ(spawned_ - spawnedBefore, GetParam().spawned);
    EXPECT_EQ(killed_, GetParam().killed);
    EXPECT_EQ(killedEnemy_, GetParam().killedEnemy);
    EXPECT_EQ(healthChanged_ - healthBefore, GetParam().healthChanged);
    // The statistics are compared with the same expected numbers as the events: in TwoKills both
    // the event count and the kills must be 2, so a fact counted twice on either path fails.
    EXPECT_EQ(statistics_->GetStatistic(held).kills, GetParam().killedEnemy);
    EXPECT_EQ(statistics_->GetStatistic(held).deaths, GetParam().killed);
    EXPECT_EQ(statistics_->GetStatistic(stranger).kills, 0);
    EXPECT_EQ(statistics_->GetStatistic(stranger).deaths, 0);
}

// Death expects one killed event and no health change, so KillSelf does not go through the health
// event. Hurt takes off a single point and expects the reverse.
INSTANTIATE_TEST_SUITE_P(
    Facts, HeroManagerRelayTest,
    ::testing::Values(RelayCase{"Kill", [](Hero& held, Hero&) { held.KilledEnemy(); }, 0, 0, 1, 0},
                      RelayCase{"TwoKills",
                                [](Hero& held, Hero&) {
                                    held.KilledEnemy();
                                    held.KilledEnemy();
                                },
                                0, 0, 2, 0},
                      RelayCase{"Death", [](Hero& held, Hero&) { held.KillSelf(); }, 0, 1, 0, 0},
                      RelayCase{"Hurt", [](Hero& held, Hero&) { held.SetHealth(held.Health() - 1); }, 0, 0, 0, 1},
                      RelayCase{"StrangerKillsAndDies",
                                [](Hero&, Hero& stranger) {
                                    // The stranger goes through a kill, a loss of health and a
                                    // death, and each of them must leave the counters and both
                                    // heroes' statistics at 0.
                                    stranger.KilledEnemy();
                                    stranger.SetHealth(stranger.Health() - 1);
                                    stranger.KillSelf();
                                },
                                0, 0, 0, 0}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace tarnvale::test
