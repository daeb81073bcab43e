/*
 * Places persons, walls and a visitor around the origin and checks what a Sensor and an
 * AreaDetector report about them. A sensor is asked: Check returns a list of the persons that fit
 * the requested kind, the range and the line of sight. A detector watches by itself: it compares
 * its area from frame to frame and raises an event for a change, so its tests move the visitor and
 * then step the scene. Layers keep the two groups of colliders apart, with units on one that the
 * masks include and walls on another.
 */
#include "units/Sensor.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/GameManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "tests/support/SceneFixture.h"
#include "tests/units/GamePersonTestSupport.h"
#include "units/AreaDetector.h"

namespace tarnvale::test {
namespace {

// These are layer numbers, not masks, and must be shifted before use: layer 8 becomes the mask 1
// << 8. Walls sit on a layer that the sensor's own mask leaves out, so they matter only through
// the obstacle mask.
constexpr int kUnitLayer = 8;
constexpr int kWallLayer = 9;

engine::Collider& AddSphere(engine::GameObject& object, float radius) {
    engine::Collider::Settings shape;
    shape.shape = engine::ColliderShape::Sphere;
    shape.radius = radius;
    return object.AddComponent<engine::Collider>(shape);
}

class SensorTest : public SceneFixture {
protected:
    // The layer and the collider are both part of the setup, since the sensor searches by layer
    // mask. The radius of 0.5 counts when choosing positions: a person at 5 reaches in to 4.5,
    // still clear of a range of 3.
    KindPerson& MakePerson(const std::string& name, PersonType kind, engine::Vector3 at) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.SetLayer(kUnitLayer);
        object.GetTransform().SetPosition(at);
        AddSphere(object, 0.5f);
        auto& person = AddTestPerson<KindPerson>(object);
        person.kind = kind;
        return person;
    }
    // The sensor's object is never moved, so distances in these tests are measured from the
    // origin. The default obstacle mask of 0 names no layer, which means that nothing can block
    // the sight.
    Sensor& MakeSensor(float range, int obstacleMask = 0) {
        Sensor::Settings settings;
        settings.sensorName = "VisibleArea";
        settings.mask = 1 << kUnitLayer;
        settings.range = range;
        settings.lineOfSightObstacleMask = obstacleMask;
        return engine::GameObject::Create("Sensor").AddComponent<Sensor>(settings);
    }
    // Gives plain pointers in the list's order, so comparing two vectors checks both which persons
    // were found and their order.
    static std::vector<GamePerson*> Names(const std::vector<engine::Ref<GamePerson>>& list) {
        std::vector<GamePerson*> out;
        for (const auto& p : list) out.push_back(p.Get());
        return out;
    }
};

// The request may join several kinds with |, and the two flags say which of the placed persons
// must then be found.
struct KindCase {
    std::string name;
    PersonType request;
    bool hero;
    bool ally;
};

class SensorKindTest : public SensorTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(SensorKindTest, ReportsThePersonsWhoseKindSharesABitWithTheRequest) {
    KindPerson& hero = MakePerson("Hero", PersonType::Hero, {1, 0, 0});
    KindPerson& ally = MakePerson("Ally", PersonType::Ally, {0, 0, 1});
    // The enemy stands as near as the others and no row asks for its kind, so it would show up in
    // the result if the kinds were not compared.
    MakePerson("Enemy", PersonType::Enemy, {-1, 0, 0});
    Sensor& sensor = MakeSensor(3);

    const std::vector<GamePerson*> found = Names(sensor.Check(GetParam().request));
    std::vector<GamePerson*> expected;
    // The expected list is filled hero first, then ally, so the first row also fixes the order of
    // the result.
    if (GetParam().hero) expected.push_back(&hero);
    if (GetParam().ally) expected.push_back(&ally);
    EXPECT_EQ(found, expected);
}

INSTANTIATE_TEST_SUITE_P(Requests, SensorKindTest,
                         ::testing::Values(KindCase{"HeroAndAlly", PersonType::Hero | PersonType::Ally, true, true},
                                           KindCase{"HeroOnly", PersonType::Hero, true, false},
                                           KindCase{"AllyOnly", PersonType::Ally, false, true},
                                           KindCase{"Neutral", PersonType::Neutral, false, false}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(SensorTest, AnInvisiblePersonInRangeAndInSightIsNotReported) {
    KindPerson& hero = MakePerson("Hero", PersonType::Hero, {1, 0, 0});
    Sensor& sensor = MakeSensor(3);
    // Seeing the hero first proves that range and sight are in order, so the empty list afterwards
    // can only come from the invisible flag.
    ASSERT_EQ(Names(sensor.Check(PersonType::Hero)), std::vector<GamePerson*>{&hero});
    hero.invisible = true;
    EXPECT_TRUE(sensor.Check(PersonType::Hero).empty());
}

TEST_F(SensorTest, APersonOutsideTheRangeIsNotReported) {
    MakePerson("Hero", PersonType::Hero, {5, 0, 0});
    EXPECT_TRUE(MakeSensor(3).Check(PersonType::Hero).empty());
}

struct WallCase {
    std::string name;
    float wallX;
    int obstacleMask;
    bool seen;
};

class SensorWallTest : public SensorTest, public ::testing::WithParamInterface<WallCase> {};

// The sight ray is as long as the range, not the distance to the target.
TEST_P(SensorWallTest, AWallOnTheSightRayWithinRangeBlocksIt) {
    KindPerson& hero = MakePerson("Hero", PersonType::Hero, {1, 0, 0});
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    wall.SetLayer(kWallLayer);
    wall.GetTransform().SetPosition({GetParam().wallX, 0, 0});
    wall.AddComponent<engine::Collider>();
    Sensor& sensor = MakeSensor(3, GetParam().obstacleMask);

    const std::vector<GamePerson*> found = Names(sensor.Check(PersonType::Hero));
    // Both arms spell out the vector type because the conditional operator needs a common type and
    // a bare {} has none.
    EXPECT_EQ(found, GetParam().seen ? std::vector<GamePerson*>{&hero} : std::vector<GamePerson*>{});
    // Asks for the sight line directly as well, so that Check and CheckLineOfSight cannot come to
    // differ.
    EXPECT_EQ(sensor.CheckLineOfSight(hero.GetTransform()), GetParam().seen);
}

// The hero stands at 1 and the range is 3. A wall at 2.2 is behind the hero but still on the ray,
// so it blocks; one at 5 is past the ray's end. The last row repeats 2.2 with an empty obstacle
// mask, and the wall no longer counts.
INSTANTIATE_TEST_SUITE_P(Walls, SensorWallTest,
                         ::testing::Values(WallCase{"BehindTargetWithinRange", 2.2f, 1 << kWallLayer, false},
                                           WallCase{"BeyondRange", 5.0f, 1 << kWallLayer, true},
                                           WallCase{"NotInObstacleMask", 2.2f, 0, true}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(SensorTest, AnEarlierListStaysAsItWasAfterTheNextCheck) {
    KindPerson& hero = MakePerson("Hero", PersonType::Hero, {1, 0, 0});
    Sensor& sensor = MakeSensor(3);
    // Held by value across the second Check. A caller may keep a list while the sensor is asked
    // again, so a later search must not empty it.
    const std::vector<engine::Ref<GamePerson>> first = sensor.Check(PersonType::Hero);
    hero.GetTransform().SetPosition({9, 0, 0});
    EXPECT_TRUE(sensor.Check(PersonType::Hero).empty());
    EXPECT_EQ(Names(first), std::vector<GamePerson*>{&hero});
}

// One detector with a range of 2 at the origin and one visitor that starts at 9, well outside.
// Both events write into one list of strings, so the order of entries and exits can be checked
// along with their number.
class AreaDetectorTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        AreaDetector::Settings settings;
        settings.mask = 1 << kUnitLayer;
        settings.range = 2;
        detector = &engine::GameObject::Create("Detector").AddComponent<AreaDetector>(settings);
        inside = detector->OnObjectInsideArea.Subscribe(
            [this](engine::GameObject& o) { events.push_back("in " + o.Name()); });
        outside = detector->OnObjectOutsideArea.Subscribe(
            [this](engine::GameObject& o) { events.push_back("out " + o.Name()); });
        visitor = &engine::GameObject::Create("Visitor");
        visitor->SetLayer(kUnitLayer);
        visitor->GetTransform().SetPosition({9, 0, 0});
        AddSphere(*visitor, 0.5f);
        // Lets the detector run one frame with the visitor outside, so each test begins from an
        // empty area.
        Step();
    }
    void TearDown() override {
        // Both callbacks write to this fixture, so they are cut off before the base destroys the
        // objects that could raise them.
        inside.Release();
        outside.Release();
        SceneFixture::TearDown();
    }
    AreaDetector* detector = nullptr;
    engine::GameObject* visitor = nullptr;
    std::vector<std::string> events;
    engine::Subscription inside;
    engine::Subscription outside;
};

TEST_F(AreaDetectorTest, ReportsOneEntryAndOneExit) {
    visitor->GetTransform().SetPosition({1, 0, 0});
    // Three frames with one expected event: staying inside must not raise the entry again.
    Step(3);
    EXPECT_EQ(events, std::vector<std::string>{"in Visitor"});
    visitor->GetTransform().SetPosition({9, 0, 0});
    Step(3);
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(events, (std::vector<std::string>{"in Visitor", "out Visitor"}));
    EXPECT_TRUE(detector->CollidersInsideArea().empty());
}

// Only the state at a frame counts. The visitor is back at 9 before the step, so there is no
// difference to report.
TEST_F(AreaDetectorTest, InAndOutWithinOneFrameRaisesNothing) {
    visitor->GetTransform().SetPosition({1, 0, 0});
    visitor->GetTransform().SetPosition({9, 0, 0});
    Step(2);
    EXPECT_TRUE(events.empty());
}

// While paused, the detector keeps its old view: no event is raised and the visitor stays in the
// list although it has moved away. The exit is not lost, because the first frame after the resume
// compares the kept list with the real positions.
TEST_F(AreaDetectorTest, LeavingDuringAPauseIsReportedOnTheFirstFrameAfterTheResume) {
    visitor->GetTransform().SetPosition({1, 0, 0});
    Step();
    ASSERT_EQ(events, std::vector<std::string>{"in Visitor"});
    GameManager::OnPauseGame.Raise();
    visitor->GetTransform().SetPosition({9, 0, 0});
    Step(3);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(detector->CollidersInsideArea().size(), 1u);
    GameManager::OnResumeGame.Raise();
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"in Visitor", "out Visitor"}));
}

// The destroyed visitor never moves out, so the list has to drop it on its own. Otherwise it would
// go on holding a collider that is gone.
TEST_F(AreaDetectorTest, AColliderDestroyedInsideIsDropped) {
    visitor->GetTransform().SetPosition({1, 0, 0});
    Step();
    engine::Destroy(visitor);
    Step(2);
    EXPECT_TRUE(detector->CollidersInsideArea().empty());
}

}  // namespace
}  // namespace tarnvale::test
