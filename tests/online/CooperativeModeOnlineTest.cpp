/*
 * Drives the cooperative mode through a loopback game server and checks both what changes in the
 * scene and what the client sends back. The fixture registers templates and builds the scene
 * before it goes online. A test then delivers server orders or acts on local units, runs Step or
 * RunFor so that hits and position ticks take effect, and calls Flush before it reads the sent
 * frames. The game server flag decides the direction of much of this: with it set, enemies run
 * here and take damage here; without it they are mirrors, and hits on them are sent out instead.
 * Person ids link the orders, the mode's maps and the sent records.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/AbilitiesManager.h"
#include "combat/AttackManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameModeManager.h"
#include "foundation/flow/TimerManager.h"
#include "levels/ControlPoint.h"
#include "net/RequestManager.h"
#include "online/CooperativeModeManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Time.h"
#include "platform/nav/GridLayout.h"
#include "platform/nav/NavGrid.h"
#include "profile/PlayersManager.h"
#include "tests/net/OnlineFixture.h"
#include "tests/support/HeroMovementRig.h"
#include "tests/support/TestHero.h"
#include "tests/support/TestPerson.h"
#include "tests/units/AllyTestSupport.h"
#include "tests/units/EnemyTestSupport.h"
#include "units/AllyAnimation.h"
#include "units/Enemy.h"
#include "units/EnemyManager.h"
#include "units/FoxHeroAlly.h"
#include "units/HeroAnimation.h"
#include "units/HeroManager.h"
#include "units/SelectHeroManager.h"
#include "units/Sensor.h"
#include "units/Skeleton.h"
#include "units/TemplateOfEnemy.h"
#include "units/ai/AIAsset.h"
#include "units/ai/Mind.h"
#include "units/ai/Route.h"
#include "units/movement/AllyMovementAgent.h"
#include "units/movement/HeroMovementAgent.h"

namespace tarnvale::test {
namespace {

// Used twice in SetUp, as the key the enemy's class is registered under and as the path the
// model's marker carries. The two must stay equal for the spawned skeleton to find its health,
// damage and speed.
constexpr const char* kCoopEnemyClassPath = "EnemyModels/Classes/CoopSkeletonClass";
// Must differ from the ids the tests give to partners (20, 30) and enemies (1, 2, 3, 10, 40),
// because sent records and incoming damage tell units apart by this number alone.
constexpr int kHeroId = 7;

// The cooperative battle against the loopback game server, which plays the
// server and the partner: a level with one route starting at (5.5, 0, 5.5), a cell centre of the floor, a
// skeleton under the type "Melee", the own hero built in code.
class CooperativeModeOnlineTest : public OnlineFixture {
protected:
    // Templates, the enemy table and the managers come first, then the route, then the mode that
    // uses it, and the connection last. A fatal failure here keeps the test body from running, so
    // tests can rely on an open connection.
    void SetUp() override {
        OnlineFixture::SetUp();
        engine::Template model;
        model.name = "CoopSkeleton";
        // EnemiesThink is asked once, when the lambda is made, and its answer is stored in it. The
        // call comes from SetUp and not from a constructor, so a derived suite's override is the
        // one that counts.
        model.build = [think = EnemiesThink()](engine::GameObject& root) {
            BuildEnemyModel(root, [](engine::GameObject& body) { body.AddComponent<Skeleton>(); });
            // The Mind is looked up beneath the root after BuildEnemyModel has filled it; before
            // that call there would be nothing to give the tree to.
            if (think) root.GetComponentInChildren<Mind>(true)->SetAiTree(AIAsset::Load("ai/EnemyTree"));
            TemplateOfEnemy::Settings marker;
            marker.preferences.path = kCoopEnemyClassPath;
            root.AddComponent<TemplateOfEnemy>(marker);
        };
        // The last part of this key is the name in the Enemy column of the table written below.
        // Renaming one without the other leaves the type "Melee" with no model.
        engine::Resources::RegisterTemplate("EnemyModels/CoopSkeleton", model);
        Warrior::Settings enemyClass;
        enemyClass.baseMaxHealth = 100;
        enemyClass.baseDamage = 10;
        enemyClass.baseMoveSpeed = 2;
        // Zero chances for dodging and critical hits, here and in the hero's class, keep luck out
        // of the tests that compare health before and after a hit.
        enemyClass.dodgeChanceCoef = 0;
        enemyClass.criticalChanceCoef = 0;
        engine::Resources::RegisterTemplate(kCoopEnemyClassPath, WarriorTemplate(enemyClass));
        // One row covers levels 0 to 100: the type "Melee" gives CoopSkeleton with the chest
        // "chest_melee", which the spawn test reads back from the enemy. A type without a row,
        // such as "Dragonfly", makes no enemy. The stream is a temporary, so the file is closed
        // and complete when this statement ends.
        std::ofstream(engine::Application::DataFolder() / "multiplayer_enemy_types.csv", std::ios::binary)
            << "LevelRange,Type,Enemy,Weight,ChestId\n0-100,Melee,CoopSkeleton,1,chest_melee\n";

        // Thirty cells of size 1 from -15 reach to 15 on both axes. Cell centres therefore lie on
        // halves: the cell with index 20 has its centre at -15 + 20 + 0.5 = 5.5, the route's
        // start.
        engine::GameObject::Create("Floor").AddComponent<nav::NavGrid>().Build(
            nav::GridLayout::Open(30, 30, 1.0f, {-15, 0, -15}));
        engine::GameObject::Create("Modes").AddComponent<GameModeManager>();
        GameModeManager::SetCurrentMode(GameModeEnum::Cooperative);
        engine::GameObject& managers = engine::GameObject::Create("Managers");
        managers.AddComponent<TimerManager>();
        managers.AddComponent<PlayersManager>();
        attacks = &managers.AddComponent<AttackManager>();
        managers.AddComponent<HeroManager>();
        game = &managers.AddComponent<GameManager>();
        managers.AddComponent<EnemyManager>();
        managers.AddComponent<AbilitiesManager>();
        RegisterFoxAlly();

        // The points keep the order of RoutePoints. The list is still empty when the first object
        // is made, so that one is named "Start" and any later one "Waypoint".
        Route::Settings route;
        for (const engine::Vector3& at : RoutePoints()) {
            engine::GameObject& point = engine::GameObject::Create(route.points.empty() ? "Start" : "Waypoint");
            point.GetTransform().SetPosition(at);
            route.points.emplace_back(&point.AddComponent<ControlPoint>(ControlPoint::Settings{0.0f}));
        }
        CooperativeModeManager::Settings settings;
        settings.route = &engine::GameObject::Create("Route").AddComponent<Route>(route);
        mode = &engine::GameObject::Create("Mode").AddComponent<CooperativeModeManager>(settings);
        // The connection is opened after the mode has been created, so that an order from the
        // server finds the mode already in the scene.
        StartOnline();
        ASSERT_TRUE(StepUntilOpen());
    }

    // Where the server's enemies come in: the route's first point.
    virtual std::vector<engine::Vector3> RoutePoints() const { return {{5.5f, 0, 5.5f}}; }
    // Without their tree the enemies stand where they came in.
    virtual bool EnemiesThink() const { return false; }

    // The partner's fox in the catalogue, its ally model built as its template is.
    static void RegisterFoxAlly() {
        // The fox needs three names to agree: the class path here and in heroParameters.path, the
        // model name here and in modelTemplateName, and HeroType::Fox here and in the spawn order.
        // The catalogue entry joins them, so the spawn message itself carries just the type.
        Warrior::Settings foxClass;
        foxClass.baseMaxHealth = 150;
        foxClass.baseMaxMana = 40;
        foxClass.baseMoveSpeed = 4;
        engine::Resources::RegisterTemplate("TestClasses/CoopFox", WarriorTemplate(foxClass));
        engine::Template model;
        model.name = "CoopFox";
        model.build = [](engine::GameObject& container) {
            AllyAnimation* animation = nullptr;
            AllyMovementAgent* agent = nullptr;
            (void)AddAllyModelParts<FoxHeroAlly>(container, FoxHeroAlly::Settings{}, animation, agent);
        };
        engine::Resources::RegisterTemplate("HeroAllyModels/CoopFox", model);
        SelectHeroManager::HeroInfoContainer fox;
        fox.heroName = "Fox_name";
        fox.heroType = HeroType::Fox;
        fox.modelTemplateName = "CoopFox";
        fox.heroParameters.path = "TestClasses/CoopFox";
        fox.abilitiesKey = "FoxAbilities";
        SelectHeroManager::Settings catalogue;
        catalogue.heroes.push_back(fox);
        // Unlike the fox, these two get no template registered in code; their entries point at
        // data by name.
        catalogue.heroes.push_back(DataPartner("Crow", HeroType::Crow));
        catalogue.heroes.push_back(DataPartner("Spider", HeroType::Spider));
        engine::GameObject::Create("Select").AddComponent<SelectHeroManager>(catalogue);
    }

    // A partner whose ally model, class and kit come from the data folder, as the game's catalogue names them.
    static SelectHeroManager::HeroInfoContainer DataPartner(const std::string& name, HeroType type) {
        // All the names derive from one word: "Crow" gives "Crow_name", the model "Crow", the
        // class "HeroClasses/Crow" and the abilities key "CrowAbilities". The plain partner test
        // builds the same abilities key from its case name.
        SelectHeroManager::HeroInfoContainer entry;
        entry.heroName = name + "_name";
        entry.heroType = type;
        entry.modelTemplateName = name;
        entry.heroParameters.path = "HeroClasses/" + name;
        entry.abilitiesKey = name + "Abilities";
        return entry;
    }

    bool SpawnFox(int id) { return SpawnPartner(id, HeroType::Fox); }

    // The id goes out twice, as the hero's own id and inside its spawn position. Level 4 and the
    // point (12, 0, -12) are what the tests later expect of the ally. That corner is well away
    // from the route's start and from the own hero.
    bool SpawnPartner(int id, HeroType type) {
        return Deliver(
            "needSpawnAllyHero", "InProtoSpawnAllyHero",
            {{"uniquePersonId", id},
             {"heroType", static_cast<int>(type)},
             {"level", 4},
             {"visualRange", 9.0},
             {"spawnPosition",
              {{"personId", id}, {"position", {{"x", 12.0}, {"y", 0.0}, {"z", -12.0}}}, {"moveSpeed", 4.0}}}});
    }

    // The text is split at commas: the second field is the group and the third the type looked up
    // in the enemy table. A true result speaks for the delivery and not for an enemy: a refused
    // text or a live id also returns true, so callers check EnemyOf afterwards.
    bool SpawnEnemy(int id, const std::string& text = "x,1,Melee,1", float coef = 1.0f) {
        return Deliver("needSpawnEnemy", "InProtoSpawnEnemy",
                       {{"enemyData", text}, {"parametersCoef", coef}, {"uniquePersonId", id}});
    }
    // True makes this client the authority that runs the enemies; false turns them back into
    // mirrors. It affects enemies already present as well as those spawned later.
    bool SetGameServer(bool status) {
        return Deliver("setGameServer", "InProtoGameServerStatus", {{"status", status}});
    }

    // Searches the mode's own map, so null means the mode has no such enemy registered, whether it
    // was refused or has been destroyed.
    Enemy* EnemyOf(int id) const {
        const auto found = mode->Enemies().find(id);
        return found != mode->Enemies().end() ? found->second.Get() : nullptr;
    }

    // The own hero as the hero manager hands it over, announced to the mode.
    TestHero& SpawnHero(float moveSpeed = 3) {
        // Far from the route, so that the enemies run here leave the hero alone.
        engine::GameObject& container = engine::GameObject::Create("HeroContainer");
        container.GetTransform().SetPosition({-12, 0, -12});
        HeroAnimation* animation = nullptr;
        Mind* mind = nullptr;
        // Also fills the fixture's heroAgent, which stays null until this point; tests that move
        // the hero or read its position must spawn it first.
        TestHero& made = BuildHeroModel<TestHero>(container, animation, mind, heroAgent);
        Warrior::Settings heroClass;
        heroClass.baseMaxHealth = 200;
        heroClass.baseMaxMana = 50;
        heroClass.baseDamage = 10;
        heroClass.baseMoveSpeed = moveSpeed;
        heroClass.dodgeChanceCoef = 0;
        heroClass.criticalChanceCoef = 0;
        const engine::Template templ = WarriorTemplate(heroClass);
        made.InitParameters(&templ);
        // The id has to be set before the hero is announced below, since the mode reports it to
        // the server in mainHeroSpawned as uniquePersonId.
        made.SetPersonId(kHeroId);
        made.Respawn();
        HeroManager::OnHeroSpawned.Raise(made);
        return made;
    }

    // Messages name the id differently: mainHeroSpawned uses "uniquePersonId", mainHeroIsDead
    // "personId". A record without the asked field yields 0, so a wrong field name shows up as
    // zeros and not as a shorter list.
    std::vector<int> IdsIn(const std::string& name, const char* field = "personId") const {
        std::vector<int> ids;
        for (const Json& frame : Sent(name)) ids.push_back(frame["record"].value(field, 0));
        return ids;
    }
    // Flush with the game's clock held: a slow server must not walk the units
    // on while the frames wait for its report.
    void FlushHeld() {
        // The scale in force is saved and put back, so a test that runs at another speed keeps it
        // after the flush.
        const float scale = engine::Time::TimeScale();
        engine::Time::SetTimeScale(0.0f);
        Flush();
        engine::Time::SetTimeScale(scale);
    }

    // The person ids of each positions batch, in order.
    std::vector<std::vector<int>> Batches() const {
        // Each frame gives one inner list, even if its record has no person list, so the outer
        // size is the number of positionsChanged frames. The tests count on that when they compare
        // sizes before and after.
        std::vector<std::vector<int>> batches;
        for (const Json& frame : Sent("positionsChanged")) {
            std::vector<int>& ids = batches.emplace_back();
            for (const Json& record : frame["record"].value("personPositionList", Json::array()))
                ids.push_back(record.value("personId", 0));
        }
        return batches;
    }

    // These point at components that live in the scene; the fixture does not own them. The first
    // three are set in SetUp, heroAgent by SpawnHero.
    GameManager* game = nullptr;
    AttackManager* attacks = nullptr;
    CooperativeModeManager* mode = nullptr;
    HeroMovementAgent* heroAgent = nullptr;
};

TEST_F(CooperativeModeOnlineTest, ThePartnersFoxIsSpawnedOnceAndKilledOnTheServersOrder) {
    ASSERT_TRUE(SpawnFox(20));
    ASSERT_EQ(mode->Allies().size(), 1u) << LogText();
    auto* fox = dynamic_cast<FoxHeroAlly*>(mode->Allies().at(20).Get());
    ASSERT_NE(fox, nullptr);
    EXPECT_EQ(fox->PersonId(), 20);
    EXPECT_EQ(fox->Level(), 4);
    EXPECT_NEAR(fox->Position().x, 12.0f, 1e-3f);
    EXPECT_NEAR(fox->Position().z, -12.0f, 1e-3f);
    ASSERT_EQ(HeroManager::Instance()->Allies().size(), 1u);

    // The same order again must leave the first fox in place. Comparing the pointer catches a
    // replacement, and counting the components in the scene catches a second fox that was built
    // but not registered.
    ASSERT_TRUE(SpawnFox(20));
    EXPECT_EQ(mode->Allies().size(), 1u);
    EXPECT_EQ(mode->Allies().at(20).Get(), fox);
    EXPECT_EQ(engine::FindActiveComponents<FoxHeroAlly>().size(), 1u) << "a second spawn under a live id makes nothing";

    // After this order the fox is gone from the mode's map and from the hero manager's list, and
    // the object itself reports its death; checking one of the three would not show that the
    // others follow.
    ASSERT_TRUE(Deliver("needDestroyAllyHero", "InProtoDestroyAllyHero", {{"personId", 20}}));
    EXPECT_TRUE(mode->Allies().empty());
    EXPECT_TRUE(fox->IsDeath());
    EXPECT_TRUE(HeroManager::Instance()->Allies().empty());
}

TEST_F(CooperativeModeOnlineTest, ThePartnersHitsLandOnTheAuthorityAndHitsOnThePartnerAreSent) {
    ASSERT_TRUE(SpawnFox(20));
    // The flag comes before the enemy, so the skeleton is run by this client from the start and
    // the partner's reported hit can lower its health here.
    ASSERT_TRUE(SetGameServer(true));
    ASSERT_TRUE(SpawnEnemy(10));
    Enemy* enemy = EnemyOf(10);
    ASSERT_NE(enemy, nullptr);
    ASSERT_EQ(mode->Allies().size(), 1u);
    Ally* fox = mode->Allies().at(20).Get();
    const int full = enemy->Health();

    ASSERT_TRUE(Deliver("setDamage", "InProtoSetDamage",
                        {{"aggressorId", 20}, {"targetId", 10}, {"damageType", 2}, {"amount", 30.0}}));
    // Health is compared after a step because a delivered or local hit takes effect as the scene
    // advances, not on the call.
    Step();
    EXPECT_LT(enemy->Health(), full);

    // The opposite direction: the enemy runs here but the fox belongs to the partner, so the hit
    // must go out as applyDamage. Exactly one frame is expected, which also shows that the
    // partner's own hit received above was not sent back.
    attacks->Hit(enemy, fox, DamageTypeEnum::Physics, 5);
    Step();
    Flush();
    const std::vector<Json> sent = Sent("applyDamage");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["record"].value("aggressorId", 0), 10);
    EXPECT_EQ(sent[0]["record"].value("targetId", 0), 20);
}

// The name serves as the prefix of the abilities key and as the test's name, so it must match the
// catalogue entry and contain just letters or digits.
struct PlainPartnerCase {
    const char* name;
    HeroType type;
    // The partner's abilities, each opened in its data.
    std::vector<std::string> abilityIds;
};

class CooperativePlainPartnerTest : public CooperativeModeOnlineTest,
                                    public ::testing::WithParamInterface<PlainPartnerCase> {};

// The heroes without an ally kind come as the plain ally of their data model
// and replay each of their abilities' animations.
TEST_P(CooperativePlainPartnerTest, ThePartnersHeroIsThePlainAllyAndReplaysItsAbilities) {
    const PlainPartnerCase& c = GetParam();
    // The fixture's own catalogue lacks the profile's hero; only what follows counts.
    const int errorsBefore = LogCapture().Count(engine::LogLevel::Error);
    ASSERT_TRUE(SpawnPartner(30, c.type));
    ASSERT_EQ(mode->Allies().size(), 1u) << LogText();
    Ally* partner = mode->Allies().at(30).Get();
    ASSERT_NE(partner, nullptr);
    // typeid compares the exact class. A dynamic_cast to Ally would also accept a derived kind
    // such as FoxHeroAlly and prove nothing.
    EXPECT_EQ(typeid(*partner), typeid(Ally)) << "no kind of its own";
    EXPECT_EQ(partner->Type(), c.type);
    EXPECT_EQ(partner->PersonId(), 30);
    EXPECT_EQ(partner->Level(), 4);
    EXPECT_GT(partner->MaxHealth(), 0) << "the class template of the catalogue";
    EXPECT_EQ(HeroManager::Instance()->Allies().size(), 1u);

    std::vector<std::string> data;
    // Each entry has the form "spiderBite=True", an ability id followed by its opened state. Four
    // ids are passed: three are played in the loop and the fourth is the passive.
    for (const std::string& id : c.abilityIds) data.push_back(id + "=True");
    partner->InitAbilities(std::string(c.name) + "Abilities", data);
    ASSERT_EQ(partner->Abilities().size(), c.abilityIds.size());
    AllyAnimation* animation = partner->Animator();
    ASSERT_NE(animation, nullptr);
    for (const AttackTypeEnum type : {AttackTypeEnum::First, AttackTypeEnum::Second, AttackTypeEnum::Third}) {
        SCOPED_TRACE(static_cast<int>(type));
        // One ability's animation at a time: the next waits for the last to end.
        ASSERT_TRUE(
            StepUntil([animation] { return animation->CurrentState() != GamePersonAnimation::State::Ability; }));
        // The number is checked straight after the request, while the state is waited for
        // separately, since the animation enters it a little later.
        EXPECT_TRUE(partner->PlayAbility(type));
        EXPECT_EQ(animation->AbilityNumber(), static_cast<int>(type)) << "the ability's animation was asked for";
        // Waiting for the state to begin matters for the next round too: its first wait is for the
        // state to be over, and that would pass at once if this ability had not started yet.
        ASSERT_TRUE(
            StepUntil([animation] { return animation->CurrentState() == GamePersonAnimation::State::Ability; }));
    }
    EXPECT_TRUE(partner->PlayAbility(AttackTypeEnum::Default)) << "the passive";
    // Compared with the count taken at the start, so errors logged during set-up do not fail the
    // test but a new one does.
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), errorsBefore) << LogText();
}

INSTANTIATE_TEST_SUITE_P(
    Heroes, CooperativePlainPartnerTest,
    ::testing::Values(PlainPartnerCase{"Crow",
                                       HeroType::Crow,
                                       {"crowAccurateShot", "crowArrowOfFate", "crowShotTheCrow", "crowRainOfArrows"}},
                      PlainPartnerCase{
                          "Spider",
                          HeroType::Spider,
                          {"spiderStickyCobwebs", "spiderBite", "spiderPoisonBomb", "spiderPoisonousSphere"}}),
    [](const ::testing::TestParamInfo<PlainPartnerCase>& tested) { return std::string(tested.param.name); });

// One server text with its coefficient, and the expected outcome. The group is compared just for
// cases that make an enemy, so its value in the refused cases has no effect.
struct SpawnCase {
    const char* name;
    const char* text;
    float coef;
    bool made;
    int group;
};

class CooperativeEnemySpawnTest : public CooperativeModeOnlineTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(CooperativeEnemySpawnTest, TheServersTextMakesTheEnemyOrNothing) {
    const SpawnCase& c = GetParam();
    ASSERT_TRUE(SpawnEnemy(40, c.text, c.coef));
    Step();
    Enemy* enemy = EnemyOf(40);
    ASSERT_EQ(enemy != nullptr, c.made) << LogText();
    // Looking at the whole map, not just id 40, rules out an enemy registered under some other id.
    if (!c.made) {
        EXPECT_TRUE(mode->Enemies().empty());
        return;
    }
    EXPECT_EQ(enemy->PersonId(), 40);
    EXPECT_EQ(enemy->Group(), c.group);
    EXPECT_EQ(enemy->DropChestId(), "chest_melee");
    EXPECT_TRUE(enemy->IsServerControlled()) << "no flag received: the enemy is a mirror";
    EXPECT_NEAR(enemy->Position().x, 5.5f, 1e-3f);
    EXPECT_NEAR(enemy->Position().z, 5.5f, 1e-3f);
}

// "x,2,Melee,1.5" gives group 2, and so does the text without its last field. An empty second
// field falls back to group 0, as in "x,,Melee,1.5". With two fields there is no type to look up,
// and a coefficient of 0 or -1 is refused although the text is good.
INSTANTIATE_TEST_SUITE_P(Texts, CooperativeEnemySpawnTest,
                         ::testing::Values(SpawnCase{"FourFields", "x,2,Melee,1.5", 1.0f, true, 2},
                                           SpawnCase{"NoInterval", "anything,2,Melee", 1.0f, true, 2},
                                           SpawnCase{"EmptyGroup", "x,,Melee,1.5", 1.0f, true, 0},
                                           SpawnCase{"UnknownType", "x,2,Dragonfly,1.5", 1.0f, false, 0},
                                           SpawnCase{"TwoFields", "x,2", 1.0f, false, 0},
                                           SpawnCase{"ZeroCoefficient", "x,2,Melee,1.5", 0.0f, false, 0},
                                           SpawnCase{"NegativeCoefficient", "x,2,Melee,1.5", -1.0f, false, 0}),
                         [](const ::testing::TestParamInfo<SpawnCase>& tested) {
                             return std::string(tested.param.name);
                         });

// Enemy 1 is spawned before the flag and enemy 2 after it, so the test covers both the handover of
// live enemies and the control given to new ones. The flag is then cleared, and both must go back
// to being mirrors.
TEST_F(CooperativeModeOnlineTest, TheAuthorityFlagHandsEveryEnemyOverAndLaterSpawnsFollowIt) {
    ASSERT_TRUE(SpawnEnemy(1));
    ASSERT_TRUE(SetGameServer(true));
    EXPECT_TRUE(EnemyOf(1)->IsClientControlled());
    ASSERT_TRUE(SpawnEnemy(2));
    EXPECT_TRUE(EnemyOf(2)->IsClientControlled());
    ASSERT_TRUE(SetGameServer(false));
    EXPECT_TRUE(EnemyOf(1)->IsServerControlled());
    EXPECT_TRUE(EnemyOf(2)->IsServerControlled());

    // A second spawn under a live id is refused: the first enemy stays registered.
    Enemy* first = EnemyOf(1);
    ASSERT_TRUE(SpawnEnemy(1));
    EXPECT_EQ(EnemyOf(1), first);
    EXPECT_EQ(mode->Enemies().size(), 2u);
    EXPECT_NE(LogText().find("is alive already"), std::string::npos);

    // Two enemies are alive here. Destroying id 2 leaves one, and the order for the unknown id 99
    // must be ignored and leave that count at one.
    ASSERT_TRUE(Deliver("needDestroyEnemy", "InProtoDestroyEnemy", {{"personId", 2}}));
    EXPECT_EQ(EnemyOf(2), nullptr);
    ASSERT_TRUE(Deliver("needDestroyEnemy", "InProtoDestroyEnemy", {{"personId", 99}}));
    EXPECT_EQ(mode->Enemies().size(), 1u);
    Flush();
    // The flag is off by now, so enemy 2 died as a mirror. The loop looks for its id alone and
    // also passes when no death was sent at all.
    for (int id : IdsIn("enemyIsDead")) EXPECT_NE(id, 2) << "a mirror's death is not reported";
}

TEST_F(CooperativeModeOnlineTest, TheHerosDeathAndRespawnAreReportedAndFollowedOnce) {
    TestHero& hero = SpawnHero();
    // The events are raised by hand in the order of a real death and return. A respawn is reported
    // with the same message as a first spawn, hence mainHeroSpawned twice in the expected list.
    HeroManager::OnHeroKilled.Raise(hero);
    HeroManager::OnHeroRespawned.Raise(hero);
    hero.OnHealthChanged.Raise(hero, 150, 200);
    hero.OnManaChanged.Raise(hero, 20, 50);
    Flush();

    std::vector<std::string> names;
    // Other messages, such as positions, may fall between these, so they are filtered out and the
    // order of the four kinds alone is compared. Had the respawn made the mode listen to the hero
    // a second time, the health and mana messages would appear twice.
    for (const std::string& name : SentNames()) {
        if (name == "mainHeroSpawned" || name == "mainHeroIsDead" || name == "healthValueChanged" ||
            name == "manaValueChanged")
            names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"mainHeroSpawned", "mainHeroIsDead", "mainHeroSpawned",
                                               "healthValueChanged", "manaValueChanged"}));
    EXPECT_EQ(IdsIn("mainHeroSpawned", "uniquePersonId"), (std::vector<int>{kHeroId, kHeroId}));
    EXPECT_EQ(IdsIn("mainHeroIsDead"), std::vector<int>{kHeroId});
    EXPECT_EQ(Sent("healthValueChanged")[0]["record"].value("currentValue", 0), 150);
    EXPECT_EQ(mode->Heroes().size(), 1u);
}

TEST_F(CooperativeModeOnlineTest, DamageIsAppliedWhereTheTargetRunsAndSentOtherwise) {
    TestHero& hero = SpawnHero();
    ASSERT_TRUE(SetGameServer(true));
    ASSERT_TRUE(SpawnEnemy(10));
    Enemy* enemy = EnemyOf(10);
    ASSERT_NE(enemy, nullptr);
    const int full = enemy->Health();

    // On the authority the hero's hit lands here and nothing is sent.
    attacks->Hit(&hero, enemy, DamageTypeEnum::Physics, 10);
    // The hit is resolved in this step, so the health read afterwards is the new base for the
    // mirror checks that follow.
    Step();
    EXPECT_LT(enemy->Health(), full);
    const int afterLocal = enemy->Health();

    // On the other client the hit goes to the server instead.
    ASSERT_TRUE(SetGameServer(false));
    attacks->Hit(&hero, enemy, DamageTypeEnum::Physics, 10);
    Step();
    EXPECT_EQ(enemy->Health(), afterLocal);
    Flush();
    const std::vector<Json> sent = Sent("applyDamage");
    // Two hits were made with the same units, first with the flag on and then off. A single frame
    // shows that the one applied locally was not sent as well.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["record"].value("aggressorId", 0), kHeroId);
    EXPECT_EQ(sent[0]["record"].value("targetId", 0), 10);

    // The partner's damage to a mirror here, mana for an enemy, an unknown
    // damage kind: nothing changes.
    ASSERT_TRUE(Deliver("setDamage", "InProtoSetDamage",
                        {{"aggressorId", kHeroId}, {"targetId", 10}, {"damageType", 2}, {"amount", 30.0}}));
    ASSERT_TRUE(
        Deliver("updateManaValue", "InProtoUpdateManaValue", {{"personId", 10}, {"currentValue", 1}, {"maxValue", 5}}));
    Step();
    EXPECT_EQ(enemy->Health(), afterLocal);
    EXPECT_NE(LogText().find("OVERHEAD REQUEST"), std::string::npos);

    // A mirrored enemy's hit on the own hero, as the authority reports it, lands here.
    const int heroFull = hero.Health();
    ASSERT_TRUE(Deliver("setDamage", "InProtoSetDamage",
                        {{"aggressorId", 10}, {"targetId", kHeroId}, {"damageType", 7}, {"amount", 30.0}}));
    // This message and the next differ only in the damage kind, 7 against 2. The first leaves the
    // hero's health alone and the second lowers it, so the kind is what decides, not the aggressor
    // or the target.
    Step();
    EXPECT_EQ(hero.Health(), heroFull) << "a damage kind outside the enumeration is dropped";
    EXPECT_NE(LogText().find("damage type 7"), std::string::npos);
    ASSERT_TRUE(Deliver("setDamage", "InProtoSetDamage",
                        {{"aggressorId", 10}, {"targetId", kHeroId}, {"damageType", 2}, {"amount", 30.0}}));
    Step();
    EXPECT_LT(hero.Health(), heroFull);
}

TEST_F(CooperativeModeOnlineTest, PositionBatchesCarryOnlyWhatChangedSinceTheLastTick) {
    SpawnHero();
    ASSERT_TRUE(SetGameServer(true));
    ASSERT_TRUE(SpawnEnemy(10));
    // A position tick comes every 0.25 seconds, so 0.3 is enough for one to have seen both units.
    RunFor(0.3f);
    Flush();
    // Each unit standing still is sent once, by the first tick that sees it.
    std::vector<int> seen;
    // The hero and the enemy may be sent in one batch or in two, depending on when the tick falls.
    // The batches are joined and sorted so that only the ids and their number count: 7 and 10,
    // once each.
    for (const std::vector<int>& batch : Batches()) seen.insert(seen.end(), batch.begin(), batch.end());
    std::sort(seen.begin(), seen.end());
    ASSERT_EQ(seen, (std::vector<int>{kHeroId, 10}));
    const std::size_t sentBefore = Batches().size();

    // Standing still, and then creeping 0.1 a tick at unchanged speeds: not sent again.
    ASSERT_NE(heroAgent, nullptr);
    // The proxy is moved directly and not through MoveTo, so its speeds do not change and distance
    // is the sole reason left to send it. Each 0.1 shift is followed by one tick's time and stays
    // below the filter.
    for (int tick = 0; tick < 3; ++tick) {
        engine::Transform& proxy = *heroAgent->ProxyTransform();
        proxy.SetPosition(proxy.Position() + engine::Vector3(0.1f, 0, 0));
        RunFor(0.25f);
    }
    const float crept = heroAgent->ProxyPosition().x;
    Flush();
    // No new batch, yet the stored record must hold the crept position. A later distance is then
    // measured from the last tick and not from the last position sent.
    EXPECT_EQ(Batches().size(), sentBefore);
    const auto heroRecord =
        std::find_if(mode->SendedPositions().begin(), mode->SendedPositions().end(),
                     [](const ProtoRef<ProtoPersonPosition>& record) { return record->personId == kHeroId; });
    ASSERT_NE(heroRecord, mode->SendedPositions().end());
    EXPECT_NEAR((*heroRecord)->position->x, crept, 1e-4f) << "the stored position follows the unit";

    // A jump farther than the filter is sent; a dead enemy's record stays but it is left out.
    engine::Transform& proxy = *heroAgent->ProxyTransform();
    proxy.SetPosition(proxy.Position() + engine::Vector3(1.0f, 0, 0));
    EnemyOf(10)->KillSelf();
    RunFor(0.25f);
    Flush();
    // One more batch, with just the hero in it: the enemy died before this tick. Its stored record
    // is still there, so the list keeps two entries.
    ASSERT_EQ(Batches().size(), sentBefore + 1);
    EXPECT_EQ(Batches().back(), std::vector<int>{kHeroId});
    EXPECT_EQ(mode->SendedPositions().size(), 2u);

    // A batch naming the own hero moves nothing here.
    const engine::Vector3 before = heroAgent->ProxyPosition();
    // The own hero is moved by this client alone. The batch asks for (-9, 0, -9), and half a
    // second gives any wrongly accepted move time to show.
    ASSERT_TRUE(Deliver("needUpdatePositions", "InProtoNeedUpdatePositions",
                        {{"personPositionList", Json::array({{{"personId", kHeroId},
                                                              {"position", {{"x", -9.0}, {"y", 0.0}, {"z", -9.0}}},
                                                              {"moveSpeed", 3.0},
                                                              {"currentMoveSpeed", 3.0}}})}}));
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(heroAgent->ProxyPosition().x, before.x);
    EXPECT_FLOAT_EQ(heroAgent->ProxyPosition().z, before.z);
}

TEST_F(CooperativeModeOnlineTest, TheServersWinCountsTheGameAndEndsTheBatches) {
    SpawnHero();
    RunFor(0.3f);
    ASSERT_TRUE(Deliver("youAreWin", "InProtoYouAreWin",
                        {{"currentMultiplayerRank", 1}, {"rankRatePercent", 0.5}, {"percentToNextRank", 0.25}}));
    // The result comes from the server's message, without any local win condition, and one
    // delivery must count as exactly one game played and one won.
    EXPECT_EQ(GameManager::ResultGame(), GameResultEnum::Win);
    EXPECT_EQ(PlayersManager::Instance()->CooperativeModeGamesPlayed(), 1);
    EXPECT_EQ(PlayersManager::Instance()->CooperativeModeGamesWinned(), 1);
    Flush();
    const std::size_t batches = Batches().size();
    // A jump right across the level is far beyond the filter, and one second holds four ticks, so
    // a mode still sending would certainly produce a batch.
    heroAgent->ProxyTransform()->SetPosition({9, 0, 9});
    RunFor(1.0f);
    Flush();
    EXPECT_EQ(Batches().size(), batches) << "no batch after the result";
}

TEST_F(CooperativeModeOnlineTest, GivingUpBeforeAResultQueuesTheSessionLeave) {
    SpawnHero();
    // No result has arrived yet, so giving up has to tell the server itself. It counts as one loss
    // in the profile.
    game->GiveUp();
    Flush();
    EXPECT_EQ(Sent("gameSessionLeave").size(), 1u);
    EXPECT_EQ(PlayersManager::Instance()->CooperativeModeGamesLosses(), 1);
}

TEST_F(CooperativeModeOnlineTest, AUnitCreepingAtConstantSpeedIsSentAtItsFirstTickAndOnceMoreWhenItStops) {
    // 0.4 a second is 0.1 a tick, under the distance that sends a unit by itself.
    SpawnHero(0.4f);
    RunFor(0.3f);
    FlushHeld();
    // Later counts are relative to this number: one more batch for the start of the walk, a second
    // for the stop.
    const std::size_t standing = Batches().size();
    ASSERT_GE(standing, 1u);
    ASSERT_NE(heroAgent, nullptr);
    const engine::Vector3 from = heroAgent->ProxyPosition();
    const engine::Vector3 to = from + engine::Vector3(0, 0, 1.0f);
    heroAgent->MoveTo(to);
    // About five ticks pass. At 0.4 a second the hero covers 0.5 at most, and no single tick sees
    // more than 0.1, so the change of speed at the start is the one thing worth sending.
    RunFor(1.25f);
    FlushHeld();
    ASSERT_EQ(Batches().size(), standing + 1) << "sent once as it starts, not while its speeds stay";
    EXPECT_EQ(Batches().back(), std::vector<int>{kHeroId});
    // The result is dereferenced without a check for the end, so the hero must already have a
    // stored record. The batches asserted above make sure of that. It searches anew on each call,
    // because the record changes from tick to tick.
    const auto heroRecord = [this] {
        return *std::find_if(mode->SendedPositions().begin(), mode->SendedPositions().end(),
                             [](const ProtoRef<ProtoPersonPosition>& record) { return record->personId == kHeroId; });
    };
    EXPECT_GT(heroRecord()->currentMoveSpeed, 0.0f);

    // The path ends at the destination's cell centre, half a cell short of it.
    RunFor(2.0f);
    FlushHeld();
    const engine::Vector3 stands = heroAgent->ProxyPosition();
    ASSERT_GT(std::hypot(stands.x - from.x, stands.z - from.z), 0.4f) << "it walked";
    // The final batch must carry the place where the hero really stands and a current speed of 0;
    // otherwise the partner would go on seeing it walk or stop in the wrong spot.
    ASSERT_EQ(Batches().size(), standing + 2) << "the stop is a speed change: sent where it stands";
    const std::vector<Json> sent = Sent("positionsChanged");
    const Json& last = sent.back()["record"]["personPositionList"][0];
    EXPECT_EQ(last.value("personId", 0), kHeroId);
    EXPECT_NEAR(last["position"].value("x", 0.0), stands.x, 1e-3);
    EXPECT_NEAR(last["position"].value("z", 0.0), stands.z, 1e-3);
    EXPECT_EQ(last.value("currentMoveSpeed", 0.0), 0.0);
    // Four more ticks with neither a move nor a speed change must add nothing.
    RunFor(1.0f);
    FlushHeld();
    EXPECT_EQ(Batches().size(), standing + 2) << "standing again: not sent again";
    EXPECT_EQ(heroAgent->ProxyPosition(), stands);
}

// The expected messages are listed in sending order, and the whole list is compared, so an extra
// or a repeated one fails as well.
struct CoopEndCase {
    const char* name;
    bool win;
    std::vector<std::string> sent;
};

class CooperativeGameEndTest : public CooperativeModeOnlineTest, public ::testing::WithParamInterface<CoopEndCase> {};

TEST_P(CooperativeGameEndTest, TheEndCountsTheGameAndSendsTheSessionsEndsInOrder) {
    PlayersManager::InitializeByFbId("fb1", false);
    SpawnHero();
    RunFor(0.3f);
    Flush();
    // This count is used below as an index into SentNames, so both lists must run in step, one
    // name for each event. Anything sent during the set-up and the first tick is thereby skipped.
    const std::size_t before = SentEvents().size();
    if (GetParam().win) {
        ASSERT_TRUE(Deliver("youAreWin", "InProtoYouAreWin",
                            {{"currentMultiplayerRank", 1}, {"rankRatePercent", 0.5}, {"percentToNextRank", 0.25}}));
    } else {
        game->GiveUp();
    }
    Flush();
    std::vector<std::string> ends;
    const std::vector<std::string> names = SentNames();
    for (std::size_t i = before; i < names.size(); ++i) {
        // Positions and other traffic are dropped; the leave and the profile change are kept in
        // the order they were sent.
        if (names[i] == "gameSessionLeave" || names[i] == "profileChanged") ends.push_back(names[i]);
    }
    EXPECT_EQ(ends, GetParam().sent);
    PlayersManager& players = *PlayersManager::Instance();
    // Either ending counts one game played. A win gives 1 won and 0 lost, giving up 0 won and 1
    // lost.
    EXPECT_EQ(players.CooperativeModeGamesPlayed(), 1);
    EXPECT_EQ(players.CooperativeModeGamesWinned(), GetParam().win ? 1 : 0);
    EXPECT_EQ(players.CooperativeModeGamesLosses(), GetParam().win ? 0 : 1);
}

// After a win the server has ended the game itself and just the profile is sent. On giving up, the
// client must leave the session first and send the profile after it.
INSTANTIATE_TEST_SUITE_P(Ends, CooperativeGameEndTest,
                         ::testing::Values(CoopEndCase{"Win", true, {"profileChanged"}},
                                           CoopEndCase{"GiveUp", false, {"gameSessionLeave", "profileChanged"}}),
                         [](const ::testing::TestParamInfo<CoopEndCase>& tested) {
                             return std::string(tested.param.name);
                         });

// A route with a second point, and enemies that run their tree.
class CooperativeRouteWalkTest : public CooperativeModeOnlineTest, public ::testing::WithParamInterface<bool> {
protected:
    // The second point lies 7 further along z with the same x, and both are cell centres. Progress
    // can therefore be read from z, while x should hardly change.
    std::vector<engine::Vector3> RoutePoints() const override { return {{5.5f, 0, 5.5f}, {5.5f, 0, 12.5f}}; }
    // Gives the spawned enemies the tree that the fixture otherwise leaves out; without it they
    // would stand still on the authority too, and the two cases could not be told apart.
    bool EnemiesThink() const override { return true; }
};

TEST_P(CooperativeRouteWalkTest, ASpawnedEnemyComesInAtTheRoutesStartAndWalksItOnlyOnTheAuthority) {
    const bool authority = GetParam();
    // The flag is set before the spawn in both cases, so the enemy starts out under its final
    // control and never changes sides during the walk.
    ASSERT_TRUE(SetGameServer(authority));
    ASSERT_TRUE(SpawnEnemy(3));
    Enemy* enemy = EnemyOf(3);
    ASSERT_NE(enemy, nullptr) << LogText();
    EXPECT_EQ(enemy->IsClientControlled(), authority);
    EXPECT_NEAR(enemy->Position().x, 5.5f, 1e-3f);
    EXPECT_NEAR(enemy->Position().z, 5.5f, 1e-3f);
    RunFor(2.0f);
    if (authority) {
        // The class has a speed of 2, so two seconds allow up to 4 units. Asking for more than 1,
        // from 5.5 past 6.5, leaves room for the time it takes to set off.
        EXPECT_GT(enemy->Position().z, 6.5f) << "it walks towards the route's next point";
        EXPECT_NEAR(enemy->Position().x, 5.5f, 0.5f);
    } else {
        // The mirror has the same tree and the same route, yet must not stir, since no batch is
        // delivered in this test.
        EXPECT_NEAR(enemy->Position().z, 5.5f, 1e-3f) << "a mirror moves by the partner's batches alone";
    }
}

INSTANTIATE_TEST_SUITE_P(Control, CooperativeRouteWalkTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& tested) {
                             // Bool() supplies false and then true, which become the test names
                             // "Mirror" and "Authority".
                             return std::string(tested.param ? "Authority" : "Mirror");
                         });

}  // namespace
}  // namespace tarnvale::test
