/*
 * Checks ray and sphere queries, trigger contacts and rigidbody motion against positions worked
 * out by hand. The fixture places single colliders in an otherwise empty scene; queries are asked
 * directly and must reflect moves and setting changes at once, while contacts and body motion
 * appear only after a physics step. A logging component on the objects records trigger calls and
 * also counts physics steps, which lets a helper advance the scene by one step at a time. Many
 * tests are parameterised, with each case giving a shape, a change or a setting and the result it
 * should have.
 */
#include "platform/engine/Physics.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Time.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::Collider;
using engine::ColliderShape;
using engine::GameObject;
using engine::Physics;
using engine::Vector3;

// Writes down every trigger handler call its object gets.
class TouchLog final : public engine::Component {
public:
    std::vector<std::string> lines;
    // Besides logging, this is the clock for OnePhysicsStep, so an object whose steps are counted
    // has to stay active while the helper runs.
    int physicsSteps = 0;

protected:
    void OnPhysicsStep() override { ++physicsSteps; }
    void OnTriggerEnter(Collider& other) override { lines.push_back("enter " + other.GetGameObject().Name()); }
    void OnTriggerStay(Collider& other) override { lines.push_back("stay " + other.GetGameObject().Name()); }
    void OnTriggerExit(Collider& other) override { lines.push_back("exit " + other.GetGameObject().Name()); }
};

class PhysicsTest : public test::SceneFixture {
protected:
    Collider& Add(const std::string& name, ColliderShape shape, Vector3 at, Vector3 size = {1, 1, 1},
                  float radius = 0.5f, float height = 2.0f, bool trigger = false) {
        GameObject& go = GameObject::Create(name);
        // Placed before the collider is added, so the collider joins the physics world at its
        // final position and not at the origin.
        go.GetTransform().SetPosition(at);
        Collider::Settings s;
        s.shape = shape;
        s.size = size;
        s.radius = radius;
        s.height = height;
        s.isTrigger = trigger;
        return go.AddComponent<Collider>(s);
    }
    Collider& Box(const std::string& name, Vector3 at, Vector3 size = {1, 1, 1}) {
        return Add(name, ColliderShape::Box, at, size);
    }
    Collider& Sphere(const std::string& name, Vector3 at, float radius = 0.5f, bool trigger = false) {
        return Add(name, ColliderShape::Sphere, at, {1, 1, 1}, radius, 2.0f, trigger);
    }
    // Keeps order and duplicates, so an object with two colliders found by a query appears twice.
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> out;
        for (Collider* c : colliders) out.push_back(c->GetGameObject().Name());
        return out;
    }
    static std::vector<std::string> Names(const std::vector<engine::RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider->GetGameObject().Name());
        return out;
    }
    // Frames until exactly one more physics step has run (the frame step is
    // shorter than the physics step).
    void OnePhysicsStep(TouchLog& counter) {
        const int before = counter.physicsSteps;
        // At 60 frames a second a frame lasts about 0.0167 s against a step of 0.02 s, so a frame
        // runs one step or none and the loop can stop exactly one step on. The limit of ten frames
        // turns a counter that no longer counts into a failure instead of a hang. This holds at
        // time scale 1; at 2, a frame covers 0.033 s and may run two steps.
        for (int i = 0; i < 10 && counter.physicsSteps == before; ++i) Step();
        // A fatal failure here leaves only this helper; the calling test goes on.
        ASSERT_EQ(counter.physicsSteps, before + 1);
    }
};

TEST_F(PhysicsTest, ARayThatPassesAWallBeforeItsTargetHitsTheWall) {
    // Created before the wall, so a query that took the first collider in creation order would
    // report the target.
    Sphere("Target", {0, 0, 10});
    Box("Wall", {0, 0, 5}, {4, 4, 0.5f});
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->GetGameObject().Name(), "Wall");
    // The wall is 0.5 thick and centred at z = 5, so its near face is at 5 - 0.25 = 4.75. The
    // normal points back towards the ray's origin, hence the -1 below.
    EXPECT_NEAR(hit->distance, 4.75f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.75f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
}

TEST_F(PhysicsTest, RaycastStopsAtItsDistanceAndSeesOnlyItsMask) {
    Collider& wall = Box("Wall", {0, 0, 5}, {4, 4, 0.5f});
    Sphere("Target", {0, 0, 10});
    wall.GetGameObject().SetLayer(8);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.7f).has_value()) << "the wall's face is at 4.75";
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.8f).has_value());
    // The mask has every layer but 8, so the ray passes the wall. The direction has length 2 on
    // purpose: distance must still come out in world units, 10 - 0.5 = 9.5, and not as 4.75
    // multiples of the direction.
    auto past = Physics::Raycast({0, 0, 0}, {0, 0, 2}, Physics::kUnlimited, ~(1 << 8));
    ASSERT_TRUE(past.has_value()) << "a direction of any length is fine";
    EXPECT_EQ(past->collider->GetGameObject().Name(), "Target");
    EXPECT_NEAR(past->distance, 9.5f, 1e-3f);
    // Neither object is on layer 9, so an otherwise good ray finds nothing.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, 1 << 9).has_value());
}

TEST_F(PhysicsTest, RaycastAllReturnsEveryHitNearestFirst) {
    // Made far to near, so join order alone would give the wrong answer.
    Sphere("Far", {0, 0, 9});
    // The capsule stands along Y, so the ray meets its side, one radius in front of the centre, at
    // 6 - 0.5 = 5.5.
    Add("Middle", ColliderShape::Capsule, {0, 0, 6}, {1, 1, 1}, 0.5f, 3.0f);
    Box("Near", {0, 0, 3});
    // Its nearest side is at x = 4.5, well off a ray that runs along x = 0.
    Box("Aside", {5, 0, 6});
    auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 50);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Near", "Middle", "Far"}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hits[1].distance, 5.5f, 1e-2f) << "rays meet capsules to Bullet's convex-cast tolerance";
    EXPECT_NEAR(hits[2].distance, 8.5f, 1e-3f);
    // A range of 6 takes in the hits at 2.5 and 5.5 and leaves out the one at 8.5.
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 6)), (std::vector<std::string>{"Near", "Middle"}));
}

TEST_F(PhysicsTest, BadQueriesAreLoggedAndFindNothing) {
    // Lies in the path of the queries below, so an empty answer comes from the bad argument and
    // not from an empty scene.
    Box("Box", {0, 0, 3});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 10).has_value());
    EXPECT_TRUE(LogCapture().Contains("Raycast needs a direction"));
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, -1).empty());
    // NaN compares false with everything, so a plain check for a negative radius would let it
    // through.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 3}, NAN).empty());
    EXPECT_TRUE(LogCapture().Contains("OverlapSphere needs a radius"));
}

struct ReachCase {
    const char* name;
    ColliderShape shape;
    Vector3 at;
    // For the box, 3 - 1 = 2; for the sphere, 4 - 1 = 3; for the capsule's side, 2.5 - 1 = 1.5;
    // for its cap, 5 - 4 / 2 = 3, because the height counts the rounded ends.
    float queryRadius;  // the sphere at the origin reaching exactly to the collider's surface
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class OverlapReachTest : public PhysicsTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(OverlapReachTest, ARadiusExactlyReachingTheColliderIncludesItAndAHairLessDoesNot) {
    const ReachCase& c = GetParam();
    // Box of size 2, sphere of radius 1, capsule of radius 1 and height 4 along Y.
    Add("Shape", c.shape, c.at, {2, 2, 2}, 1.0f, 4.0f);
    // The limit is inclusive: touching the surface at a single point counts as an overlap.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, c.queryRadius).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, c.queryRadius - 0.01f).empty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, OverlapReachTest,
                         ::testing::Values(ReachCase{"BoxFace", ColliderShape::Box, {3, 0, 0}, 2.0f},
                                           ReachCase{"SphereSurface", ColliderShape::Sphere, {0, 0, 4}, 3.0f},
                                           ReachCase{"CapsuleSide", ColliderShape::Capsule, {2.5f, 0, 0}, 1.5f},
                                           ReachCase{"CapsuleCap", ColliderShape::Capsule, {0, 5, 0}, 3.0f}),
                         [](const ::testing::TestParamInfo<ReachCase>& p) { return std::string(p.param.name); });

TEST_F(PhysicsTest, ADisabledColliderOrOneOnAnInactiveObjectIsNeitherHitNorOverlapped) {
    Collider& off = Box("Off", {0, 0, 3});
    Collider& hidden = Box("Hidden", {0, 0, 5});
    Box("Behind", {0, 0, 7});
    // The two ways of being out of the world are tested side by side: one collider is switched off
    // itself, the other sits on an object that is inactive.
    off.SetEnabled(false);
    hidden.GetGameObject().SetActive(false);
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1})), std::vector<std::string>{"Behind"});
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider->GetGameObject().Name(), "Behind");
    // Radius 1 around z = 3 reaches to z = 4, and Hidden would begin at 4.5, so this probe tests
    // Off alone. The next one spans z = 4 to 6 and clears both Off, which ends at 3.5, and Behind,
    // which begins at 6.5.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 3}, 1).empty());
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, 1).empty());
    off.SetEnabled(true);
    // Switching on puts the collider back into queries at once, with no physics step in between.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 3}, 1)), std::vector<std::string>{"Off"});
}

TEST_F(PhysicsTest, OverlapListsEachColliderOnceInJoinOrderAndSeesMovesAtOnce) {
    GameObject& person = GameObject::Create("Person");
    person.AddComponent<Collider>();
    Collider::Settings head;
    head.shape = ColliderShape::Sphere;
    head.center = {0, 1, 0};
    person.AddComponent<Collider>(head);
    Collider& later = Box("Later", {0.5f, 0, 0});
    Collider& masked = Box("Masked", {-0.5f, 0, 0});
    masked.GetGameObject().SetLayer(5);
    // Person appears twice because the result lists colliders, not objects. Masked is well within
    // reach and is missing only because the mask leaves out layer 5.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2, ~(1 << 5))),
              (std::vector<std::string>{"Person", "Person", "Later"}));
    later.GetTransform().SetPosition({10, 0, 0});
    // The mask 1 selects layer 0, where Person is. Later has gone to x = 10 with no step run, and
    // a query working from its old place would still list it here.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2, 1)), (std::vector<std::string>{"Person", "Person"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({10, 0, 0}, 0.1f)), std::vector<std::string>{"Later"});
}

// A move reaches each collider an object has in the world at that moment:
// two at once, and one added after another was destroyed.
TEST_F(PhysicsTest, EveryColliderOfAMovedObjectFollowsItIncludingOneAddedAfterAnotherWent) {
    GameObject& unit = GameObject::Create("Unit");
    Collider::Settings s;
    s.shape = ColliderShape::Sphere;
    Collider& first = unit.AddComponent<Collider>(s);
    Collider& second = unit.AddComponent<Collider>(s);
    second.SetCenter({0, 0, 2});
    // With a radius of 0.01 the query is close to a point test, so it tells the two spheres apart:
    // the first ends at z = 0.5, the second begins at 1.5.
    ASSERT_EQ(Physics::OverlapSphere({0, 0, 2}, 0.01f).size(), 1u);
    unit.GetTransform().SetPosition({10, 0, 0});
    EXPECT_EQ(Physics::OverlapSphere({10, 0, 0}, 0.01f).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere({10, 0, 2}, 0.01f).size(), 1u);
    // Removes the component alone. The object and its second collider stay, and the one added next
    // must be moved along with them.
    engine::DestroyNow(&first);
    Collider& third = unit.AddComponent<Collider>(s);
    third.SetCenter({0, 0, -2});
    ASSERT_EQ(Physics::OverlapSphere({10, 0, -2}, 0.01f).size(), 1u);
    unit.GetTransform().SetPosition({20, 0, 0});
    // Radius 3 around the old position covers the places of all the object's colliders, so one
    // left behind by the move would show up.
    EXPECT_TRUE(Physics::OverlapSphere({10, 0, 0}, 3.0f).empty());
    EXPECT_EQ(Physics::OverlapSphere({20, 0, 2}, 0.01f).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere({20, 0, -2}, 0.01f).size(), 1u);
    // The middle is empty because the first sphere was destroyed; the others span z = 1.5 to 2.5
    // and -2.5 to -1.5.
    EXPECT_TRUE(Physics::OverlapSphere({20, 0, 0}, 0.01f).empty());
}

struct ChangeCase {
    const char* name;
    // A plain function pointer, which lambdas without captures convert to. It gets the collider
    // under test and the parent of its object, and it may destroy the collider, so the tests do
    // not touch the collider after the call.
    void (*change)(Collider& collider, GameObject& parent);
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class QueryAfterChangeTest : public PhysicsTest, public ::testing::WithParamInterface<ChangeCase> {};

// A sphere of radius 0.5 on a child at the origin; each change takes it off
// the point (0, 0, 0) between two queries, with no physics step between.
TEST_P(QueryAfterChangeTest, ASecondQuerySeesTheChange) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());
    Collider::Settings s;
    s.shape = ColliderShape::Sphere;
    Collider& c = child.AddComponent<Collider>(s);
    // Layers 0 to 30. The shift is done on an unsigned value so that it does not run into the sign
    // bit, and the result, 0x7FFFFFFF, fits an int. Only the case that moves the object to layer
    // 31 depends on this mask; the others pass through it unaffected.
    const int allButLast = static_cast<int>(~(1u << 31));
    // These two queries also matter as reads: a position remembered from them and not refreshed
    // after the change would make the checks below fail.
    ASSERT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.01f, allButLast).size(), 1u);
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, 10, allButLast).has_value());
    GetParam().change(c, parent);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.01f, allButLast).empty());
    // The ray runs from z = -5 to z = 5 along the axis, so a change has to take the sphere off
    // that whole line, not just off the origin.
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, 10, allButLast).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, QueryAfterChangeTest,
    ::testing::Values(ChangeCase{"ParentMoved",
                                 [](Collider&, GameObject& p) {
                                     // Only the parent is touched, so the move has to reach a
                                     // collider on a child whose own local position stays the
                                     // same.
                                     p.GetTransform().SetPosition({5, 0, 0});
                                 }},
                      ChangeCase{"ParentTurnedAboutAPivotAway",
                                 [](Collider& c, GameObject& p) {
                                     // The child's offset of 3 cancels the parent's -3, so the
                                     // sphere still covers the origin before the turn. Turning the
                                     // parent by 90 degrees then swings the child three units off
                                     // the ray along X, although the parent's position has not
                                     // changed.
                                     p.GetTransform().SetPosition({0, 0, -3});
                                     c.GetTransform().SetLocalPosition({0, 0, 3});
                                     ASSERT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.01f).size(), 1u);
                                     p.GetTransform().SetEulerAngles({0, 90, 0});
                                 }},
                      ChangeCase{"ParentScaledAboutAPivotAway",
                                 [](Collider& c, GameObject& p) {
                                     // The centre starts at -1 + 1 = 0, and tripling the parent's
                                     // X scale takes it to -1 + 3 = 2. Even a radius grown
                                     // threefold to 1.5 would begin at x = 0.5, clear of the
                                     // point.
                                     p.GetTransform().SetPosition({-1, 0, 0});
                                     c.GetTransform().SetLocalPosition({1, 0, 0});
                                     ASSERT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.01f).size(), 1u);
                                     p.GetTransform().SetLocalScale({3, 1, 1});
                                 }},
                      ChangeCase{"ReparentedKeepingItsLocalPlace",
                                 [](Collider& c, GameObject&) {
                                     GameObject& away = GameObject::Create("Away");
                                     away.GetTransform().SetPosition({0, 9, 0});
                                     // The false keeps the local position (0, 0, 0), so the sphere
                                     // jumps to its new parent at y = 9. Keeping the world
                                     // position instead would leave it on the point.
                                     c.GetTransform().SetParent(&away.GetTransform(), false);
                                 }},
                      ChangeCase{"CentreMoved",
                                 [](Collider& c, GameObject&) {
                                     c.SetCenter({0, 3, 0});
                                 }},
                      ChangeCase{"RadiusShrunk",
                                 [](Collider& c, GameObject&) {
                                     // With radius 0.5 this centre would still cover the origin,
                                     // from y = -0.2 to 0.8. It is the new radius that clears it,
                                     // leaving 0.2 to 0.4.
                                     c.SetCenter({0, 0.3f, 0});
                                     c.SetRadius(0.1f);
                                 }},
                      ChangeCase{"ShapeChanged",
                                 [](Collider& c, GameObject&) {
                                     // Size means nothing to a sphere, and the sphere would still
                                     // cover the origin from its new centre. Only as a box, from y
                                     // = 0.15 to 0.25, is it off the point, so the case fails if
                                     // the change of shape is missed.
                                     c.SetSize({0.1f, 0.1f, 0.1f});
                                     c.SetCenter({0, 0.2f, 0});
                                     c.SetShape(ColliderShape::Box);
                                 }},
                      ChangeCase{"GrandparentMovedAfterAQuery",
                                 [](Collider&, GameObject& p) {
                                     GameObject& grand = GameObject::Create("Grand");
                                     // The new grandparent is at the origin, so hanging the parent
                                     // under it moves nothing. The query that follows reads the
                                     // place once with the longer chain, and then a move two
                                     // levels up has to reach the collider.
                                     p.GetTransform().SetParent(&grand.GetTransform());
                                     ASSERT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.01f).size(), 1u);
                                     grand.GetTransform().SetPosition({0, 0, 7});
                                 }},
                      ChangeCase{"ParentMovedTwiceWithNoQueryBetween",
                                 [](Collider&, GameObject& p) {
                                     // After this first move the sphere still covers the origin,
                                     // from z = -0.3 to 0.7. Updating for the first move and
                                     // overlooking the second would therefore leave it on the
                                     // point.
                                     p.GetTransform().SetPosition({0, 0, 0.2f});
                                     p.GetTransform().SetPosition({0, 0, 6});
                                 }},
                      ChangeCase{"ChildReadBetweenTwoParentMoves",
                                 [](Collider& c, GameObject& p) {
                                     p.GetTransform().SetPosition({0, 0, 0.2f});
                                     // Reading the child's position brings the child up to date
                                     // between the moves. The second move must mark it as changed
                                     // again, even though no physics query has run since the
                                     // first.
                                     ASSERT_NEAR(c.GetTransform().Position().z, 0.2f, 1e-6f);
                                     p.GetTransform().SetPosition({0, 0, 6});
                                 }},
                      ChangeCase{"MovedWhileDisabledThenEnabled",
                                 [](Collider& c, GameObject&) {
                                     c.SetEnabled(false);
                                     c.GetTransform().SetLocalPosition({3, 0, 0});
                                     // Looked at while off: its place is not read, so it stays stale.
                                     ASSERT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.01f).empty());
                                     // A second move while off, after a query has already passed
                                     // the collider over. When it is switched on it must be at x =
                                     // 4, not where it was when it was switched off.
                                     c.GetTransform().SetLocalPosition({4, 0, 0});
                                     c.SetEnabled(true);
                                 }},
                      ChangeCase{"ParentMovedWhileAsleepThenWoken",
                                 [](Collider&, GameObject& p) {
                                     p.SetActive(false);
                                     p.GetTransform().SetPosition({0, 2, 0});
                                     ASSERT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.01f).empty());
                                     // The same check through the parent: two moves while inactive
                                     // with a query between them, and waking has to pick up y = 4.
                                     p.GetTransform().SetPosition({0, 4, 0});
                                     p.SetActive(true);
                                 }},
                      ChangeCase{"LayerLeftTheMask", [](Collider& c, GameObject&) { c.GetGameObject().SetLayer(31); }},
                      ChangeCase{"Disabled", [](Collider& c, GameObject&) { c.SetEnabled(false); }},
                      ChangeCase{"ParentDeactivated", [](Collider&, GameObject& p) { p.SetActive(false); }},
                      ChangeCase{"DestroyedAtOnce", [](Collider& c, GameObject&) { engine::DestroyNow(&c); }}),
    [](const ::testing::TestParamInfo<ChangeCase>& p) { return std::string(p.param.name); });

class QueryAfterReturnTest : public PhysicsTest, public ::testing::WithParamInterface<ChangeCase> {};

// The other way round: the sphere starts off the point, at (0, 0, 5) on a
// child of a parent at the origin, and each change brings it onto the point.
TEST_P(QueryAfterReturnTest, AQueryAfterTheChangeFindsTheColliderBack) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({0, 0, 5});
    Collider::Settings s;
    // The sphere spans z = 4.5 to 5.5 at the start, clear of the origin.
    s.shape = ColliderShape::Sphere;
    Collider& c = child.AddComponent<Collider>(s);
    ASSERT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.01f).empty());
    GetParam().change(c, parent);
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.01f)), std::vector<std::string>{"Child"});
    // The ray ends at z = 0.2. It meets a sphere at the origin after 4.5 units but cannot reach
    // the starting place, so a hit proves that the collider has moved.
    EXPECT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, 5.2f).has_value());
}

INSTANTIATE_TEST_SUITE_P(Changes, QueryAfterReturnTest,
                         ::testing::Values(ChangeCase{"ParentMoved",
                                                      [](Collider&, GameObject& p) {
                                                          p.GetTransform().SetPosition({0, 0, -5});
                                                      }},
                                           ChangeCase{"ParentMovedTwiceWithNoQueryBetween",
                                                      [](Collider&, GameObject& p) {
                                                          // Takes the child away first, to 3 + 5 = 8, so that
                                                          // acting on the first move alone does not bring it
                                                          // to the point.
                                                          p.GetTransform().SetPosition({0, 0, 3});
                                                          p.GetTransform().SetPosition({0, 0, -5});
                                                      }},
                                           ChangeCase{"ChildReadBetweenTwoParentMoves",
                                                      [](Collider& c, GameObject& p) {
                                                          p.GetTransform().SetPosition({0, 0, 3});
                                                          // The parent's 3 plus the child's local 5. The read
                                                          // refreshes the child before the second move, which
                                                          // then has to be noticed in its turn.
                                                          ASSERT_NEAR(c.GetTransform().Position().z, 8.0f, 1e-5f);
                                                          p.GetTransform().SetPosition({0, 0, -5});
                                                      }},
                                           ChangeCase{"MovedBackWhileDisabledThenEnabled",
                                                      [](Collider& c, GameObject&) {
                                                          c.SetEnabled(false);
                                                          c.GetTransform().SetLocalPosition({0, 0, 2});
                                                          ASSERT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.01f).empty());
                                                          c.GetTransform().SetLocalPosition({0, 0, 0});
                                                          // Already at the right place but still switched off,
                                                          // so it must not be found until it is enabled.
                                                          ASSERT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.01f).empty());
                                                          c.SetEnabled(true);
                                                      }},
                                           ChangeCase{"ParentMovedWhileAsleepThenWoken",
                                                      [](Collider&, GameObject& p) {
                                                          p.SetActive(false);
                                                          ASSERT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.01f).empty());
                                                          p.GetTransform().SetPosition({0, 0, -5});
                                                          // The parent's move has brought the child onto the
                                                          // point, yet an inactive object stays out of queries
                                                          // until it wakes.
                                                          ASSERT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.01f).empty());
                                                          p.SetActive(true);
                                                      }},
                                           ChangeCase{"TakenOffTheParentKeepingItsLocalPlace",
                                                      [](Collider& c, GameObject& p) {
                                                          p.GetTransform().SetPosition({0, 0, 3});
                                                          ASSERT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.01f).empty());
                                                          // With the world place at 3 + 5 = 8, dropping the
                                                          // parent but keeping the local (0, 0, 5) puts the
                                                          // sphere at z = 5, still off the point. From here on
                                                          // the local position is the world position, which is
                                                          // why setting it to zero lands on the origin.
                                                          c.GetTransform().SetParent(nullptr, false);
                                                          ASSERT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.01f).empty());
                                                          c.GetTransform().SetLocalPosition({0, 0, 0});
                                                      }},
                                           ChangeCase{"CentreMovedOntoThePoint",
                                                      [](Collider& c, GameObject&) {
                                                          // The object stays at z = 5; only the shape's offset
                                                          // changes, and 5 - 5 = 0.
                                                          c.SetCenter({0, 0, -5});
                                                      }}),
                         [](const ::testing::TestParamInfo<ChangeCase>& p) { return std::string(p.param.name); });

TEST_F(PhysicsTest, ScaleAndCentrePlaceTheShape) {
    Collider& box = Box("Box", {0, 0, 0});
    // The offset is local and therefore scaled with the object, as the size is: 2 * 4 = 8 for the
    // centre and 1 * 4 = 4 for the depth.
    box.SetCenter({0, 0, 2});
    box.GetTransform().SetLocalScale({1, 1, 4});  // centre to z = 8, faces at 6 and 10
    auto hit = Physics::Raycast({0, 0, -5}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.z, 6.0f, 1e-3f);
    // The scaled depth is now 0.5 * 4 = 2, so the near face is at 8 - 1 = 7.
    box.SetSize({1, 1, 0.5f});  // now 7 to 9
    EXPECT_NEAR(Physics::Raycast({0, 0, -5}, {0, 0, 1})->point.z, 7.0f, 1e-3f);
}

TEST_F(PhysicsTest, ATriggerMovedThroughABoxEntersOnceStaysThenExitsOnce) {
    Collider& wall = Box("Wall", {0, 0, 0}, {1, 1, 1});
    TouchLog& wallLog = wall.GetGameObject().AddComponent<TouchLog>();
    // Neither object has a rigidbody: moving the transform is enough to raise contacts. The wall
    // is solid and hears the same calls as the trigger.
    Collider& probe = Sphere("Probe", {-3, 0, 0}, 0.25f, true);
    TouchLog& probeLog = probe.GetGameObject().AddComponent<TouchLog>();
    Step();                                                   // starts
    // The two surfaces meet at 0.5 + 0.25 = 0.75 from the centre, so -0.6 and 0.6 touch and -3 and
    // 3 do not. Five positions give four lines because the first produces nothing.
    const std::vector<float> path = {-3, -0.6f, 0, 0.6f, 3};  // outside, touching, inside, touching, outside
    for (float x : path) {
        probe.GetTransform().SetPosition({x, 0, 0});
        OnePhysicsStep(probeLog);
    }
    const std::vector<std::string> expected = {"enter Wall", "stay Wall", "stay Wall", "exit Wall"};
    EXPECT_EQ(probeLog.lines, expected);
    EXPECT_EQ(wallLog.lines, (std::vector<std::string>{"enter Probe", "stay Probe", "stay Probe", "exit Probe"}));
}

struct TouchCase {
    const char* name;
    ColliderShape trigger;  // at the origin: box of size 1, sphere of radius 0.5, capsule 0.5 by 2 along Y
    ColliderShape other;    // placed along +X so that its surface meets the trigger's at x = 0.5
    // In each pair both shapes reach 0.5 along X, so they meet when the centres are 1.0 apart.
    // These values are exact in binary, which keeps the boundary free of rounding.
    float otherAt;
};

void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

class TriggerTouchTest : public PhysicsTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TriggerTouchTest, ShapesThatJustMeetTouchAndAHairApartDoNot) {
    const TouchCase& c = GetParam();
    Collider& zone = Add("Zone", c.trigger, {0, 0, 0}, {1, 1, 1}, 0.5f, 2.0f, true);
    TouchLog& log = zone.GetGameObject().AddComponent<TouchLog>();
    // Starts with a gap of 0.01, so the first step shows that near shapes are not reported before
    // the second shows that meeting ones are.
    Collider& other = Add("Other", c.other, {c.otherAt + 0.01f, 0, 0});
    OnePhysicsStep(log);
    EXPECT_TRUE(log.lines.empty());
    other.GetTransform().SetPosition({c.otherAt, 0, 0});
    OnePhysicsStep(log);
    EXPECT_EQ(log.lines, std::vector<std::string>{"enter Other"});
}

INSTANTIATE_TEST_SUITE_P(Pairs, TriggerTouchTest,
                         ::testing::Values(TouchCase{"BoxAndSphere", ColliderShape::Box, ColliderShape::Sphere, 1.0f},
                                           TouchCase{"SphereAndBox", ColliderShape::Sphere, ColliderShape::Box, 1.0f},
                                           TouchCase{"SphereAndSphere", ColliderShape::Sphere, ColliderShape::Sphere,
                                                     1.0f},
                                           TouchCase{"CapsuleAndBox", ColliderShape::Capsule, ColliderShape::Box, 1.0f},
                                           TouchCase{"BoxAndBox", ColliderShape::Box, ColliderShape::Box, 1.0f}),
                         [](const ::testing::TestParamInfo<TouchCase>& p) { return std::string(p.param.name); });

TEST_F(PhysicsTest, ASphereMeetsATurnedBoxAtItsFaceAndOneInsideABoxTouchesIt) {
    Collider& box = Add("Crate", ColliderShape::Box, {0, 0, 0}, {1, 1, 1}, 0.5f, 2.0f, true);
    box.GetTransform().SetEulerAngles({0, 45, 0});
    TouchLog& log = box.GetGameObject().AddComponent<TouchLog>();
    // Turned by 45 degrees, a face looks along the diagonal, 0.5 from the centre; unturned, the box's
    // corner would reach 0.71 that way.
    const Vector3 face = glm::normalize(Vector3(1, 0, -1));
    // The ball's radius of 0.5 plus the face's 0.5 puts contact at 1.0, so 1.01 leaves a gap. The
    // axis-aligned bounds of the two do overlap here, which means that a test on bounds alone
    // would wrongly report a touch.
    Collider& ball = Sphere("Ball", face * 1.01f);
    OnePhysicsStep(log);
    EXPECT_TRUE(log.lines.empty());
    // Slightly under 1.0, because the turn and the normalised direction are rounded and the exact
    // value might fall on either side.
    ball.GetTransform().SetPosition(face * 0.9999f);
    OnePhysicsStep(log);
    // With the ball's centre inside, the nearest point of the box is the centre itself and gives
    // no direction to measure along. The contact must still carry on as a stay.
    ball.GetTransform().SetPosition(face * 0.1f);  // its centre inside the box
    OnePhysicsStep(log);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"enter Ball", "stay Ball"}));
}

// Hears contacts through a handler its base declares.
class TouchLogBase : public engine::Component {
public:
    int entered = 0;

protected:
    void OnTriggerEnter(Collider&) override { ++entered; }
};
// Declares no handler itself, so it hears contacts only if a handler inherited from its base is
// recognised.
class InheritedTouchLog final : public TouchLogBase {};

TEST_F(PhysicsTest, AComponentWhoseBaseHandlesContactsHearsThem) {
    Collider& zone = Sphere("Zone", {0, 0, 0}, 1.0f, true);
    InheritedTouchLog& heard = zone.GetGameObject().AddComponent<InheritedTouchLog>();
    // Present only to count steps for OnePhysicsStep; the check reads the other component.
    TouchLog& counter = zone.GetGameObject().AddComponent<TouchLog>();
    Sphere("Visitor", {0.5f, 0, 0});
    OnePhysicsStep(counter);
    EXPECT_EQ(heard.entered, 1);
}

TEST_F(PhysicsTest, TwoSolidCollidersRaiseNothingAndNeitherDoCollidersOfOneObject) {
    Collider& a = Box("A", {0, 0, 0});
    TouchLog& log = a.GetGameObject().AddComponent<TouchLog>();
    // B's near side is at x = 0.4 and A's far side at 0.5, so the two solid boxes do overlap and
    // the silence is not due to distance.
    TouchLog& otherLog = Box("B", {0.9f, 0, 0}).GetGameObject().AddComponent<TouchLog>();
    // A trigger inside A's own box that does not reach B.
    Collider::Settings inner;
    inner.isTrigger = true;
    // The trigger's right side is at -0.3 + 0.25 = -0.05, short of B at 0.4. What it overlaps is
    // A's own box, and colliders of one object do not touch each other.
    inner.center = {-0.3f, 0, 0};
    inner.size = {0.5f, 0.5f, 0.5f};
    a.GetGameObject().AddComponent<Collider>(inner);
    RunFor(0.2f);
    // Shows that physics did run, without which the empty logs below would mean nothing.
    EXPECT_GT(log.physicsSteps, 0);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(otherLog.lines.empty());
    EXPECT_EQ(Physics::TouchingPairCount(), 0);
}

TEST_F(PhysicsTest, AColliderSwitchedOffAndOnInsideATriggerGivesExitThenEnter) {
    Collider& zone = Add("Zone", ColliderShape::Box, {0, 0, 0}, {4, 4, 4}, 0.5f, 2.0f, true);
    TouchLog& zoneLog = zone.GetGameObject().AddComponent<TouchLog>();
    Collider& hero = Sphere("Hero", {0, 0, 0});
    TouchLog& heroLog = hero.GetGameObject().AddComponent<TouchLog>();
    OnePhysicsStep(zoneLog);
    OnePhysicsStep(zoneLog);
    EXPECT_EQ(zoneLog.lines, (std::vector<std::string>{"enter Hero", "stay Hero"}));
    zoneLog.lines.clear();
    heroLog.lines.clear();
    // Off and on again with no step between. The touch is still ended and begun anew, so the next
    // step delivers an exit and an enter instead of a stay.
    hero.SetEnabled(false);
    hero.SetEnabled(true);
    OnePhysicsStep(zoneLog);
    EXPECT_EQ(zoneLog.lines, (std::vector<std::string>{"exit Hero", "enter Hero"}));
    EXPECT_EQ(heroLog.lines, (std::vector<std::string>{"exit Zone", "enter Zone"}));

    // Off for a whole step: one exit, nothing while off, one enter when back.
    zoneLog.lines.clear();
    // The zone's component does the counting, so steps can still be counted while the hero is
    // inactive.
    hero.GetGameObject().SetActive(false);
    OnePhysicsStep(zoneLog);
    OnePhysicsStep(zoneLog);
    hero.GetGameObject().SetActive(true);
    OnePhysicsStep(zoneLog);
    EXPECT_EQ(zoneLog.lines, (std::vector<std::string>{"exit Hero", "enter Hero"}));
}

TEST_F(PhysicsTest, ADestroyedColliderEndsItsTouchesWithoutAnyCall) {
    Collider& zone = Add("Zone", ColliderShape::Sphere, {0, 0, 0}, {1, 1, 1}, 2.0f, 2.0f, true);
    TouchLog& zoneLog = zone.GetGameObject().AddComponent<TouchLog>();
    Collider& hero = Sphere("Hero", {0, 0, 0});
    OnePhysicsStep(zoneLog);
    // The object is gone before the next step, so there is no collider left to pass to an exit
    // handler. The pair is dropped in silence, and the second step after it shows that nothing
    // arrives late.
    engine::DestroyNow(&hero.GetGameObject());
    OnePhysicsStep(zoneLog);
    OnePhysicsStep(zoneLog);
    EXPECT_EQ(zoneLog.lines, std::vector<std::string>{"enter Hero"});
    EXPECT_EQ(Physics::TouchingPairCount(), 0);
}

TEST_F(PhysicsTest, TenSecondsAtTimeScaleTwoGiveAThousandStepsOfTheFixedStep) {
    GameObject& go = GameObject::Create("Counter");
    TouchLog& counter = go.AddComponent<TouchLog>();
    Step();  // its first step comes before it starts; count from a started component
    counter.physicsSteps = 0;
    engine::Time::SetTimeScale(2);
    // RunFor counts unscaled seconds: 10 s at 60 frames a second is 600 frames. Game time runs
    // twice as fast and covers 20 s, and 20 / 0.02 gives the 1000 steps expected below.
    ASSERT_EQ(RunFor(10.0f), 600);
    EXPECT_EQ(counter.physicsSteps, 1000);
    EXPECT_FLOAT_EQ(engine::Time::PhysicsStep(), 0.02f);
}

struct BodyCase {
    const char* name;
    engine::BodyConstraints constraints;
    // Ten steps of 0.02 s make 0.2 s, so the free result is (0.2, 0.4, 0.6), and 90 degrees per
    // second gives a turn of 18 degrees. A frozen axis keeps 0.
    Vector3 expectedPosition;  // after 10 steps at velocity (1, 2, 3)
    bool turns;                // with an angular velocity of 90 degrees/s about Y
};

void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.name; }

class RigidbodyStepTest : public PhysicsTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(RigidbodyStepTest, MovesAndTurnsOnlyOnItsFreeAxes) {
    const BodyCase& c = GetParam();
    GameObject& go = GameObject::Create("Body");
    TouchLog& counter = go.AddComponent<TouchLog>();
    engine::Rigidbody& body = go.AddComponent<engine::Rigidbody>();
    body.SetConstraints(c.constraints);
    body.SetVelocity({1, 2, 3});
    body.SetAngularVelocity({0, 90, 0});
    for (int i = 0; i < 10; ++i) OnePhysicsStep(counter);
    // The tolerance leaves no room for gravity or drag, so a body moves here by its set velocity
    // alone. The transform is checked next because the step has to write the result back to it.
    EXPECT_NEAR(glm::distance(body.Position(), c.expectedPosition), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(go.GetTransform().Position(), c.expectedPosition), 0.0f, 1e-4f);
    EXPECT_NEAR(go.GetTransform().EulerAngles().y, c.turns ? 18.0f : 0.0f, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(
    Constraints, RigidbodyStepTest,
    ::testing::Values(BodyCase{"Free", engine::BodyConstraints::None, {0.2f, 0.4f, 0.6f}, true},
                      BodyCase{"FreezeRotation", engine::BodyConstraints::FreezeRotation, {0.2f, 0.4f, 0.6f}, false},
                      BodyCase{"FreezeY", engine::BodyConstraints::FreezePositionY, {0.2f, 0, 0.6f}, true},
                      BodyCase{"FreezeAll", engine::BodyConstraints::FreezeAll, {0, 0, 0}, false}),
    [](const ::testing::TestParamInfo<BodyCase>& p) { return std::string(p.param.name); });

struct TorqueCase {
    const char* name;
    bool kinematic;
    float mass;
    // Torque over mass times the step gives radians per second, converted to degrees: 2 / 1 * 0.02
    // = 0.04, about 2.29 degrees per second. With mass 4 it is 2 / 4 * 0.02 = 0.01, about 0.57.
    // The object has no collider, so no shape enters into it.
    float expectedDegreesPerSecond;  // about Y, after a torque of (0, 2, 0) for one step
};

void PrintTo(const TorqueCase& c, std::ostream* os) { *os << c.name; }

class RigidbodyTorqueTest : public PhysicsTest, public ::testing::WithParamInterface<TorqueCase> {};

TEST_P(RigidbodyTorqueTest, ATorqueSpinsTheBodyOnceByMassAndStep) {
    const TorqueCase& c = GetParam();
    GameObject& go = GameObject::Create("Wheel");
    TouchLog& counter = go.AddComponent<TouchLog>();
    engine::Rigidbody& body = go.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(c.kinematic);
    body.SetMass(c.mass);
    body.AddTorque({0, 2, 0});
    OnePhysicsStep(counter);
    EXPECT_NEAR(body.AngularVelocity().y, c.expectedDegreesPerSecond, 1e-4f);
    EXPECT_NEAR(body.AngularVelocity().x, 0.0f, 1e-6f);
    // A second step with no new torque: the speed must neither grow, as it would if the torque
    // were kept, nor fade.
    OnePhysicsStep(counter);
    EXPECT_NEAR(body.AngularVelocity().y, c.expectedDegreesPerSecond, 1e-4f) << "a torque lasts one step";
}

INSTANTIATE_TEST_SUITE_P(Bodies, RigidbodyTorqueTest,
                         ::testing::Values(TorqueCase{"UnitMass", false, 1, glm::degrees(2 * 0.02f)},
                                           TorqueCase{"HeavierTurnsSlower", false, 4, glm::degrees(0.5f * 0.02f)},
                                           TorqueCase{"KinematicIgnoresIt", true, 1, 0}),
                         [](const ::testing::TestParamInfo<TorqueCase>& p) { return std::string(p.param.name); });

TEST_F(PhysicsTest, ABodyFollowsItsTransformWhenOtherCodeMovesItAndCarriesItsColliders) {
    GameObject& go = GameObject::Create("Proxy");
    TouchLog& counter = go.AddComponent<TouchLog>();
    engine::Rigidbody& body = go.AddComponent<engine::Rigidbody>();
    go.AddComponent<Collider>();
    // Moved through the transform, not the body. The step must start from this place and add 1 *
    // 0.02 along Z, giving (5, 0, 0.02), and not carry on from the body's earlier position at the
    // origin.
    go.GetTransform().SetPosition({5, 0, 0});
    body.SetVelocity({0, 0, 1});
    OnePhysicsStep(counter);
    EXPECT_NEAR(glm::distance(body.Position(), Vector3(5, 0, 0.02f)), 0.0f, 1e-5f);
    body.SetPosition({-5, 0, 0});
    // SetPosition shows in the transform and in queries at once, with no step between.
    EXPECT_EQ(go.GetTransform().Position(), Vector3(-5, 0, 0));
    EXPECT_EQ(Names(Physics::OverlapSphere({-5, 0, 0}, 0.1f)), std::vector<std::string>{"Proxy"});
    // Unlike SetPosition, the move is carried out by the next step. The body lands exactly on the
    // target, so the velocity of (0, 0, 1) set earlier adds nothing during that step.
    body.MovePosition({1, 1, 1});
    OnePhysicsStep(counter);
    EXPECT_EQ(body.Position(), Vector3(1, 1, 1));
    body.SetMass(0);
    EXPECT_TRUE(LogCapture().Contains("mass must be positive"));
    // A refused mass leaves the previous value, here the default of 1.
    EXPECT_FLOAT_EQ(body.Mass(), 1.0f);
}

struct WakeCase {
    const char* name;
    // Gets the body and the parent of its object, since a resting body can also be moved by a
    // change further up the hierarchy.
    void (*wake)(engine::Rigidbody& body, GameObject& parent);
    Vector3 expectedPosition;  // after the next step
    float expectedYaw;
};

void PrintTo(const WakeCase& c, std::ostream* os) { *os << c.name; }

class RigidbodyWakeTest : public PhysicsTest, public ::testing::WithParamInterface<WakeCase> {};

// A body on a child at the origin stands still for a few steps; then one
// thing sets it going, and the next step has to carry it out.
TEST_P(RigidbodyWakeTest, ABodyAtRestTakesUpWhatTheNextStepGivesIt) {
    const WakeCase& c = GetParam();
    GameObject& parent = GameObject::Create("Parent");
    GameObject& go = GameObject::Create("Body", &parent.GetTransform());
    TouchLog& counter = go.AddComponent<TouchLog>();
    engine::Rigidbody& body = go.AddComponent<engine::Rigidbody>();
    go.AddComponent<Collider>();
    // Three idle steps give the engine the chance to treat the body as resting before it is
    // disturbed. The exact comparison after them also shows that nothing, gravity included, moves
    // it by itself.
    for (int i = 0; i < 3; ++i) OnePhysicsStep(counter);
    ASSERT_EQ(go.GetTransform().Position(), Vector3(0, 0, 0));
    c.wake(body, parent);
    OnePhysicsStep(counter);
    EXPECT_NEAR(glm::distance(body.Position(), c.expectedPosition), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(go.GetTransform().Position(), c.expectedPosition), 0.0f, 1e-5f);
    EXPECT_NEAR(go.GetTransform().EulerAngles().y, c.expectedYaw, 1e-3f);
    // The collider has to be where the body is; a body that moved without its collider would pass
    // the checks above and fail here.
    EXPECT_EQ(Names(Physics::OverlapSphere(c.expectedPosition, 0.01f)), std::vector<std::string>{"Body"});
}

INSTANTIATE_TEST_SUITE_P(Wakes, RigidbodyWakeTest,
                         ::testing::Values(WakeCase{"Velocity",
                                                    [](engine::Rigidbody& b, GameObject&) {
                                                        // One unit per second for one step of 0.02 s gives
                                                        // 0.02.
                                                        b.SetVelocity({1, 0, 0});
                                                    },
                                                    {0.02f, 0, 0},
                                                    0},
                                           WakeCase{"MovePosition",
                                                    [](engine::Rigidbody& b, GameObject&) {
                                                        b.MovePosition({3, 0, 0});
                                                    },
                                                    {3, 0, 0},
                                                    0},
                                           WakeCase{"Force",
                                                    [](engine::Rigidbody& b, GameObject&) {
                                                        // The force changes the velocity first, 50 / 1 *
                                                        // 0.02 = 1, and the position moves with that new
                                                        // velocity in the same step: 1 * 0.02 = 0.02.
                                                        b.AddForce({50, 0, 0});
                                                    },
                                                    {0.02f, 0, 0},
                                                    0},
                                           WakeCase{"AngularVelocity",
                                                    [](engine::Rigidbody& b, GameObject&) {
                                                        // 90 degrees per second for 0.02 s is 1.8 degrees.
                                                        b.SetAngularVelocity({0, 90, 0});
                                                    },
                                                    {0, 0, 0},
                                                    1.8f},
                                           WakeCase{"Torque",
                                                    [](engine::Rigidbody& b, GameObject&) {
                                                        // The torque gives 0.02 radians per second, about
                                                        // 1.15 degrees per second, and one step of that
                                                        // turns the body by about 0.023 degrees. That is
                                                        // small, but well above the tolerance of 0.001.
                                                        b.AddTorque({0, 1, 0});
                                                    },
                                                    {0, 0, 0},
                                                    glm::degrees(0.02f) * 0.02f},
                                           WakeCase{"TransformMovedByOtherCode",
                                                    [](engine::Rigidbody& b, GameObject&) {
                                                        b.GetTransform().SetPosition({0, 0, 2});
                                                    },
                                                    {0, 0, 2},
                                                    0},
                                           WakeCase{"ParentMoved",
                                                    [](engine::Rigidbody&, GameObject& p) {
                                                        p.GetTransform().SetPosition({0, 4, 0});
                                                    },
                                                    {0, 4, 0},
                                                    0},
                                           WakeCase{"ParentTurned",
                                                    [](engine::Rigidbody&, GameObject& p) {
                                                        // The body sits at the parent's origin, so the turn
                                                        // changes its yaw and leaves its position alone.
                                                        p.GetTransform().SetEulerAngles({0, 30, 0});
                                                    },
                                                    {0, 0, 0},
                                                    30}),
                         [](const ::testing::TestParamInfo<WakeCase>& p) { return std::string(p.param.name); });

TEST_F(PhysicsTest, AColliderMovedIntoABodyAtRestTouchesItOnTheNextStep) {
    Collider& zone = Sphere("Zone", {0, 0, 0}, 0.5f, true);
    TouchLog& zoneLog = zone.GetGameObject().AddComponent<TouchLog>();
    // The body belongs to the zone and stays at rest throughout; the crate has none. Contacts must
    // therefore be found from the crate's movement, even when a resting body is what it moves
    // into.
    zone.GetGameObject().AddComponent<engine::Rigidbody>();
    Collider& crate = Box("Crate", {5, 0, 0});
    for (int i = 0; i < 3; ++i) OnePhysicsStep(zoneLog);
    EXPECT_TRUE(zoneLog.lines.empty());
    // The sphere reaches x = 0.5 and the crate now spans 0 to 1, so they overlap. The two steps
    // here give the enter and the stay.
    crate.GetTransform().SetPosition({0.5f, 0, 0});
    OnePhysicsStep(zoneLog);
    OnePhysicsStep(zoneLog);
    crate.GetTransform().SetPosition({5, 0, 0});
    OnePhysicsStep(zoneLog);
    EXPECT_EQ(zoneLog.lines, (std::vector<std::string>{"enter Crate", "stay Crate", "exit Crate"}));
}

TEST_F(PhysicsTest, CollidersAndBodiesComeFromTemplateData) {
    auto data = engine::SceneData::Parse(R"({"name": "Shot", "components": [
        {"type": "Collider", "shape": "Capsule", "radius": 0.25, "height": 3, "direction": "Z",
         "center": [0, 1, 0], "isTrigger": true},
        {"type": "Rigidbody", "isKinematic": true, "constraints": 112},
        {"type": "Collider", "shape": "Box", "size": [1, -2, 1]},
        {"type": "Collider", "shape": "Cone", "radius": 2}]})",
                                         "Shot.json", engine::SceneData::Kind::Template);
    ASSERT_NE(data, nullptr);
    const engine::Template templ = engine::SceneData::MakeTemplate(data, "Shot");
    GameObject& shot = engine::Instantiate(templ);
    const auto colliders = shot.GetComponents<Collider>();
    ASSERT_EQ(colliders.size(), 3u);
    EXPECT_EQ(colliders[0]->Shape(), ColliderShape::Capsule);
    // The default capsule stands along Y, so this shows that the axis named in the data was read.
    EXPECT_EQ(colliders[0]->Direction(), engine::CapsuleAxis::Z);
    EXPECT_FLOAT_EQ(colliders[0]->Radius(), 0.25f);
    EXPECT_FLOAT_EQ(colliders[0]->Height(), 3.0f);
    EXPECT_EQ(colliders[0]->Center(), Vector3(0, 1, 0));
    EXPECT_TRUE(colliders[0]->IsTrigger());
    // The good components 1 and 1 are dropped together with the -2, leaving the default size.
    EXPECT_EQ(colliders[1]->Size(), Vector3(1, 1, 1)) << "a negative size is refused whole";
    EXPECT_TRUE(LogCapture().Contains("must be finite and not negative"));
    EXPECT_EQ(colliders[2]->Shape(), ColliderShape::Box) << "an unknown shape keeps the default";
    EXPECT_FLOAT_EQ(colliders[2]->Radius(), 2.0f) << "and the other fields still arrive";
    EXPECT_TRUE(LogCapture().Contains("field \"shape\" has the wrong kind"));
    const engine::Rigidbody* body = shot.GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsKinematic());
    // The data gives the constraints as a plain number, and 112 has to arrive as this set of
    // flags.
    EXPECT_EQ(body->Constraints(), engine::BodyConstraints::FreezeRotation);
    // The capsule runs along Z from z = -1.5 to 1.5 around its centre.
    auto hit = Physics::Raycast({0, 1, -5}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.z, -1.5f, 1e-3f);
}

}  // namespace
}  // namespace tarnvale
