/*
 * Checks which persons HeroSensor and EnemySensor report when the candidates come from the
 * managers' lists and not from a physics query. The Make helpers build a person and enter it in
 * the list for its kind; Check then filters by range, visibility and walls, and for enemies and
 * allies by death. A sensor also keeps its last list, which invisible mode can hand out again in
 * place of a new one. Results are compared as plain pointers, so their order counts too.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/AltarHero.h"
#include "levels/AltarManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestPerson.h"
#include "tests/units/GamePersonTestSupport.h"
#include "units/EnemyManager.h"
#include "units/EnemySensor.h"
#include "units/HeroManager.h"
#include "units/HeroSensor.h"
#include "units/SensorsManager.h"

namespace tarnvale::test {
namespace {

// Shared by MakeWall and MakeSensor: a wall on a layer outside the sensor's obstacle mask would
// not block sight.
constexpr int kWallLayer = 9;

using Found = std::vector<GamePerson*>;

// Keeps the order of the list, so comparing with a Found also checks which registry was asked
// first.
Found Raw(const std::vector<engine::Ref<GamePerson>>& list) {
    Found out;
    for (const auto& person : list) out.push_back(person.Get());
    return out;
}

// The level's registries, a sensor at the origin looking 3 far, and a wall
// layer that blocks its sight.
class RegistrySensorsTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject& managers = engine::GameObject::Create("Managers");
        enemies_ = &managers.AddComponent<EnemyManager>();
        altars_ = &managers.AddComponent<AltarManager>();
        heroes_ = &managers.AddComponent<HeroManager>();
        managers.AddComponent<SensorsManager>();
    }

    // Enters the person in no list. The sensors here look only in the registries, so the callers
    // that want it seen must register it.
    KindPerson& MakePerson(const std::string& name, PersonType kind, engine::Vector3 at) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.GetTransform().SetPosition(at);
        auto& person = AddTestPerson<KindPerson>(object);
        person.kind = kind;
        return person;
    }
    KindPerson& MakeEnemy(const std::string& name, engine::Vector3 at) {
        KindPerson& enemy = MakePerson(name, PersonType::Enemy, at);
        enemies_->AddEnemyInGame(enemy);
        return enemy;
    }
    KindPerson& MakeAlly(const std::string& name, engine::Vector3 at) {
        KindPerson& ally = MakePerson(name, PersonType::Ally, at);
        heroes_->AllySpawned(ally);
        return ally;
    }
    AltarHero& MakeAltar(const std::string& name, engine::Vector3 at) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.GetTransform().SetPosition(at);
        auto& altar = object.AddComponent<AltarHero>();
        // The altar gets its parameters before it is registered, so the list never holds one
        // without them.
        const engine::Template stats = WarriorTemplate({});
        altar.SetBaseParameters(&stats);
        altars_->RegisterAltar(altar);
        return altar;
    }
    static void MakeWall(engine::Vector3 at) {
        engine::GameObject& wall = engine::GameObject::Create("Wall");
        wall.SetLayer(kWallLayer);
        wall.GetTransform().SetPosition(at);
        wall.AddComponent<engine::Collider>();
    }
    // Takes the settings type from the sensor class, so one helper serves both kinds. The object
    // is never moved, so it looks from the origin.
    template <class S>
    static S& MakeSensor() {
        typename S::Settings settings;
        settings.range = 3;
        // Layer 9 becomes bit 9, a mask of 512.
        settings.lineOfSightObstacleMask = 1 << kWallLayer;
        // The registry kinds never ask the physics scene: no layer is needed.
        settings.mask = 0;
        return engine::GameObject::Create("Sensor").AddComponent<S>(settings);
    }

    EnemyManager* enemies_ = nullptr;
    AltarManager* altars_ = nullptr;
    HeroManager* heroes_ = nullptr;
};

enum class Trouble { None, Invisible, Dead, OutOfRange, BehindWall, WallBeyondTarget };

struct TroubleCase {
    std::string name;
    Trouble trouble;
    // Whether the enemy with the trouble should still be in the result; the plain one is expected
    // in each case.
    bool reported;
};

class HeroSensorTroubleTest : public RegistrySensorsTest, public ::testing::WithParamInterface<TroubleCase> {};

// Beside the enemy under test stands one plain visible enemy, so a filter
// that drops everything fails too.
TEST_P(HeroSensorTroubleTest, ReportsOnlyLivingVisibleEnemiesInRangeAndInSight) {
    // Registered first, so it leads the expected list. It stands on the z axis, clear of the
    // walls, which are placed along x.
    KindPerson& plain = MakeEnemy("Plain", {0, 0, -1});
    const Trouble trouble = GetParam().trouble;
    // 3.5 is past the range of 3, while 1.5 is well inside it, so in the other cases distance
    // can't be the reason for a missing enemy.
    KindPerson& enemy = MakeEnemy("Enemy", {trouble == Trouble::OutOfRange ? 3.5f : 1.5f, 0, 0});
    // Set after registration: the filter must read the state at the time of the check, not as it
    // was when the enemy was listed.
    enemy.invisible = trouble == Trouble::Invisible;
    enemy.dead = trouble == Trouble::Dead;
    if (trouble == Trouble::BehindWall) MakeWall({0.8f, 0, 0});
    // Sight runs the full range: a wall behind the target blocks it too.
    if (trouble == Trouble::WallBeyondTarget) MakeWall({2.5f, 0, 0});
    HeroSensor& sensor = MakeSensor<HeroSensor>();

    // The request names no enemy, yet enemies are reported: this sensor doesn't choose by the
    // kinds asked for.
    const Found found = Raw(sensor.Check(PersonType::Neutral));
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(found, GetParam().reported ? (Found{&plain, &enemy}) : Found{&plain});
}

INSTANTIATE_TEST_SUITE_P(
    Enemies, HeroSensorTroubleTest,
    ::testing::Values(TroubleCase{"InPlainSight", Trouble::None, true},
                      TroubleCase{"Invisible", Trouble::Invisible, false}, TroubleCase{"Dead", Trouble::Dead, false},
                      TroubleCase{"OutOfRange", Trouble::OutOfRange, false},
                      TroubleCase{"BehindAWall", Trouble::BehindWall, false},
                      TroubleCase{"WallBehindTheTargetWithinRange", Trouble::WallBeyondTarget, false}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(RegistrySensorsTest, HeroSensorWithNoEnemyInRangeReturnsAnEmptyList) {
    MakeEnemy("Far", {9, 0, 0});
    HeroSensor& sensor = MakeSensor<HeroSensor>();
    EXPECT_TRUE(sensor.Check(PersonType::Enemy).empty());
    // The list kept by the sensor must be empty as well, not just the returned one.
    EXPECT_TRUE(sensor.Persons().empty());
}

TEST_F(RegistrySensorsTest, HeroSensorSeesOnlyEnemiesNotOtherRegisteredKinds) {
    KindPerson& enemy = MakeEnemy("Enemy", {1, 0, 0});
    MakeAlly("Ally", {0, 0, 1});
    MakeAltar("Altar", {-1, 0, 0});
    EXPECT_EQ(Raw(MakeSensor<HeroSensor>().Check(PersonType::Ally | PersonType::Altar)), Found{&enemy});
}

TEST_F(RegistrySensorsTest, TheRangeIsInclusive) {
    // Exactly at the range. Both are whole numbers that a float holds exactly, so rounding doesn't
    // blur the edge.
    KindPerson& edge = MakeEnemy("Edge", {3, 0, 0});
    EXPECT_EQ(Raw(MakeSensor<HeroSensor>().Check(PersonType::Enemy)), Found{&edge});
}

TEST_F(RegistrySensorsTest, ALeftEnemyIsNoLongerReported) {
    KindPerson& enemy = MakeEnemy("Enemy", {1, 0, 0});
    HeroSensor& sensor = MakeSensor<HeroSensor>();
    // Shows that the enemy was reported at first, so the empty list below can only come from its
    // removal; it is still alive and in range.
    ASSERT_EQ(Raw(sensor.Check(PersonType::Enemy)), Found{&enemy});
    enemies_->RemoveEnemyInGame(enemy);
    EXPECT_TRUE(sensor.Check(PersonType::Enemy).empty());
}

struct RequestCase {
    std::string name;
    PersonType request;
    bool ally;
    bool altar;
};

class EnemySensorRequestTest : public RegistrySensorsTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(EnemySensorRequestTest, AsksTheRegistriesOfTheRequestedKindsInOrder) {
    // Registered before the ally but expected after it: the order follows the kinds, allies first,
    // and not the time of registration.
    AltarHero& altar = MakeAltar("Altar", {-1, 0, 0});
    KindPerson& ally = MakeAlly("Ally", {1, 0, 0});
    // In range and in plain sight, so the row that asks for enemies shows that this sensor leaves
    // them out even on request.
    MakeEnemy("Enemy", {0, 0, 1});
    Found expected;
    if (GetParam().ally) expected.push_back(&ally);
    if (GetParam().altar) expected.push_back(&altar);
    EXPECT_EQ(Raw(MakeSensor<EnemySensor>().Check(GetParam().request)), expected);
}

INSTANTIATE_TEST_SUITE_P(Requests, EnemySensorRequestTest,
                         ::testing::Values(RequestCase{"AllyAndAltar", PersonType::Ally | PersonType::Altar, true,
                                                       true},
                                           RequestCase{"AltarOnly", PersonType::Altar, false, true},
                                           RequestCase{"EnemyFindsNothing", PersonType::Enemy, false, false},
                                           RequestCase{"Neutral", PersonType::Neutral, false, false}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(RegistrySensorsTest, DeadAlliesAreLeftOutButDeadAltarsStay) {
    KindPerson& ally = MakeAlly("Ally", {1, 0, 0});
    AltarHero& altar = MakeAltar("Altar", {-1, 0, 0});
    ally.dead = true;
    altar.Death();
    // Without this, an altar that had survived would pass the next check for the wrong reason.
    ASSERT_TRUE(altar.IsDestroyed());
    EXPECT_EQ(Raw(MakeSensor<EnemySensor>().Check(PersonType::Ally | PersonType::Altar)), Found{&altar});
    // The manager's own query leaves the death test to its callers.
    EXPECT_EQ(Raw(HeroManager::GetAlliesInRange({0, 0, 0}, 3)), Found{&ally});
}

TEST_F(RegistrySensorsTest, AnInvisibleOrHiddenAllyIsDroppedByTheEnemySensor) {
    KindPerson& seen = MakeAlly("Seen", {0, 0, 1});
    KindPerson& invisible = MakeAlly("Invisible", {1, 0, 0});
    // Hidden by the wall at x -0.8, halfway to it. The other two stand off that line, so each ally
    // is dropped for one reason only.
    MakeAlly("Hidden", {-1.5f, 0, 0});
    invisible.invisible = true;
    MakeWall({-0.8f, 0, 0});
    EXPECT_EQ(Raw(MakeSensor<EnemySensor>().Check(PersonType::Ally)), Found{&seen});
}

TEST_F(RegistrySensorsTest, InInvisibleModeAnAllyRequestKeepsTheLastListButAnAltarRequestRefreshes) {
    KindPerson& ally = MakeAlly("Ally", {1, 0, 0});
    AltarHero& altar = MakeAltar("Altar", {-1, 0, 0});
    EnemySensor& sensor = MakeSensor<EnemySensor>();
    ASSERT_EQ(Raw(sensor.Check(PersonType::Ally)), Found{&ally});

    sensor.SwitchInvisibleMode(true);
    // Dead and, after the move, 9 units away: a new check would drop the ally on either count, so
    // seeing it again means the old list was returned.
    ally.dead = true;
    ally.GetTransform().SetPosition({9, 0, 0});
    EXPECT_EQ(Raw(sensor.Check(PersonType::Ally)), Found{&ally});
    // One ally bit in the request is enough to keep the old list whole: the altar is in range but
    // isn't added.
    EXPECT_EQ(Raw(sensor.Check(PersonType::Ally | PersonType::Altar)), Found{&ally});
    // Without the ally bit the check runs anew, and its result replaces the kept list.
    EXPECT_EQ(Raw(sensor.Check(PersonType::Altar)), Found{&altar});

    sensor.SwitchInvisibleMode(false);
    // The last list held the altar, so an empty result shows a new check, which finds the ally
    // dead.
    EXPECT_TRUE(sensor.Check(PersonType::Ally).empty());
}

TEST_F(RegistrySensorsTest, AlliesAreListedOnceAndDroppedWhenKilled) {
    KindPerson& ally = MakeAlly("Ally", {1, 0, 0});
    // A second report of the same ally must not add a second entry.
    heroes_->AllySpawned(ally);
    EXPECT_EQ(heroes_->Allies().size(), 1u);
    heroes_->AllyKilled(ally);
    EXPECT_TRUE(HeroManager::GetAlliesInRange({0, 0, 0}, 3).empty());
}

TEST_F(RegistrySensorsTest, ADestroyedEnemyIsSkippedAndTheCallersListIsEmptiedFirst) {
    KindPerson& enemy = MakeEnemy("Enemy", {1, 0, 0});
    KindPerson& stale = MakeAlly("Stale", {0, 0, 1});
    // Destroyed without RemoveEnemyInGame being called here, so the query must cope with an enemy
    // that left no notice.
    engine::Destroy(&enemy.GetGameObject());
    Step();
    std::vector<engine::Ref<GamePerson>> targets{engine::Ref<GamePerson>(&stale)};
    // Asks the manager directly, with no sensor. False means that nothing was found, and the ally
    // put in beforehand must be gone even then.
    EXPECT_FALSE(SensorsManager::GetTargetsForHero({0, 0, 0}, 3, targets));
    EXPECT_TRUE(targets.empty());
}

}  // namespace
}  // namespace tarnvale::test
