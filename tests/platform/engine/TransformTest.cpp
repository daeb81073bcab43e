/*
 * Checks that transforms give the right world placement however they were changed, reparented or
 * read before. The first tests use small hierarchies with results that can be worked out by hand.
 * The later ones build a five-link chain and compare each engine read with free functions that
 * walk up the parents and recompute everything from local values. Since the engine keeps world
 * values between reads, those tests read first, then change something, then compare, so that a
 * value left stale shows up. The last tests cover writes that change nothing and exact agreement
 * down to the last bit.
 */
#include "platform/engine/Transform.h"

#include <cstdint>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::GameObject;
using engine::Vector3;

// Compares axis by axis, so a failure names the axis that is off. Angles in degrees are given a
// looser tolerance by their callers.
void ExpectVec(const Vector3& actual, const Vector3& expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

using TransformTest = test::SceneFixture;

TEST_F(TransformTest, ChildPlacementComposesWithItsParent) {
    auto& parent = GameObject::Create("P");
    auto& p = parent.GetTransform();
    p.SetPosition({10, 0, 0});
    p.SetRotation(engine::Euler(0, 90, 0));
    p.SetLocalScale({2, 2, 2});
    auto& child = GameObject::Create("C", &p);
    auto& c = child.GetTransform();
    c.SetLocalPosition({0, 0, 1});
    // Forward of the parent is +X; one local unit is two world units.
    ExpectVec(c.Position(), {12, 0, 0});
    // Scale, turn, move: (0, 1, 1) becomes (0, 2, 2), the quarter turn about Y makes it (2, 2, 0),
    // and the parent's position brings it to (12, 2, 0).
    ExpectVec(p.TransformPoint({0, 1, 1}), {12, 2, 0});
    ExpectVec(p.InverseTransformPoint({12, 2, 0}), {0, 1, 1});
    ExpectVec(c.Forward(), {1, 0, 0});
    ExpectVec(c.Right(), {0, 0, -1});
    ExpectVec(c.Up(), {0, 1, 0});
    ExpectVec(c.WorldScale(), {2, 2, 2});
    // The offset from the parent is (0, 0, -4). The child's right is world -Z, so that is 4 along
    // local X, halved to 2 by the parent's scale.
    c.SetPosition({10, 0, -4});
    ExpectVec(c.LocalPosition(), {2, 0, 0});
    // To face straight ahead in the world under a parent turned by 90, the child needs -90
    // locally, which reads back as 270.
    c.SetRotation(engine::Euler(0, 0, 0));
    ExpectVec(c.LocalEulerAngles(), {0, 270, 0}, 1e-2f);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementByDefault) {
    auto& a = GameObject::Create("A");
    a.GetTransform().SetPosition({5, 5, 5});
    auto& b = GameObject::Create("B");
    b.GetTransform().SetPosition({1, 2, 3});
    b.GetTransform().SetParent(&a.GetTransform());
    ExpectVec(b.GetTransform().Position(), {1, 2, 3});
    // The world place is kept, so the local one is the difference: (1, 2, 3) - (5, 5, 5).
    ExpectVec(b.GetTransform().LocalPosition(), {-4, -3, -2});
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(a.GetTransform().ChildCount(), 1);
    // With false the local numbers are kept instead, so the object jumps to (-4, -3, -2) in the
    // world.
    b.GetTransform().SetParent(nullptr, false);
    ExpectVec(b.GetTransform().Position(), {-4, -3, -2});
    EXPECT_EQ(a.GetTransform().ChildCount(), 0);
}

TEST_F(TransformTest, ParentingUnderOwnChildIsRefused) {
    auto& a = GameObject::Create("A");
    auto& b = GameObject::Create("B", &a.GetTransform());
    // Allowing this would make a cycle, and a walk up the parents would not end.
    a.GetTransform().SetParent(&b.GetTransform());
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_TRUE(LogCapture().Contains("own child"));
}

TEST_F(TransformTest, ChildFollowsItsParentsSceneAndActivity) {
    auto& keeper = GameObject::Create("Keeper");
    engine::KeepAcrossScenes(keeper);
    auto& loose = GameObject::Create("Loose");
    loose.GetTransform().SetParent(&keeper.GetTransform());
    EXPECT_EQ(&loose.GetScene(), &engine::SceneManager::PersistentScene());
    keeper.SetActive(false);
    EXPECT_FALSE(loose.ActiveInHierarchy());
    loose.GetTransform().SetParent(nullptr);
    // Loose was never switched off itself; it was inactive through its parent, so detaching it is
    // enough.
    EXPECT_TRUE(loose.ActiveInHierarchy());
}

TEST_F(TransformTest, LookAtTurnsForwardToThePoint) {
    auto& o = GameObject::Create("O");
    o.GetTransform().SetPosition({1, 0, 1});
    // From (1, 0, 1) the direction is (0, 0, -10), straight back, which is half a turn about Y.
    o.GetTransform().LookAt({1, 0, -9});
    ExpectVec(o.GetTransform().Forward(), {0, 0, -1});
    ExpectVec(o.GetTransform().EulerAngles(), {0, 180, 0}, 1e-2f);
}

// The world values worked out from the local ones, up the whole chain, with
// nothing kept: what every read must agree with however the transforms
// were changed and read before.
Vector3 ChainPoint(const engine::Transform& t, const Vector3& local) {
    // The order matters: scale, then turn, then move. The result is a point in the parent's space,
    // which is why the recursion starts again from the parent.
    const Vector3 inParent = t.LocalRotation() * (t.LocalScale() * local) + t.LocalPosition();
    return t.Parent() ? ChainPoint(*t.Parent(), inParent) : inParent;
}
Vector3 ChainPosition(const engine::Transform& t) {
    // A transform's own turn and scale do not affect where it stands, so the walk starts at the
    // parent with the local position.
    return t.Parent() ? ChainPoint(*t.Parent(), t.LocalPosition()) : t.LocalPosition();
}
engine::Quaternion ChainRotation(const engine::Transform& t) {
    // The parent's rotation goes on the left; quaternion products depend on the order.
    return t.Parent() ? ChainRotation(*t.Parent()) * t.LocalRotation() : t.LocalRotation();
}
Vector3 ChainScale(const engine::Transform& t) {
    // Scales multiply axis by axis and the turns between levels are ignored. In the chain below,
    // Hand reads (2, 6, 1), from Arm's (2, 2, 2) and its own (1, 3, 0.5).
    return t.Parent() ? ChainScale(*t.Parent()) * t.LocalScale() : t.LocalScale();
}

// Root > Arm > Hand > Finger, and a Side branch under Root; every link
// placed, turned and scaled (Hand unevenly), so a stale value shows.
class TransformChainTest : public test::SceneFixture {
protected:
    void SetUp() override {
        test::SceneFixture::SetUp();
        // Parents come first, since each Create needs the transform it hangs under.
        root = &GameObject::Create("Root").GetTransform();
        arm = &GameObject::Create("Arm", root).GetTransform();
        hand = &GameObject::Create("Hand", arm).GetTransform();
        finger = &GameObject::Create("Finger", hand).GetTransform();
        side = &GameObject::Create("Side", root).GetTransform();
        root->SetPosition({3, 0, -2});
        root->SetEulerAngles({0, 30, 0});
        arm->SetLocalPosition({0, 1, 2});
        arm->SetLocalEulerAngles({10, 0, 45});
        arm->SetLocalScale({2, 2, 2});
        hand->SetLocalPosition({1, 0, 0});
        hand->SetLocalEulerAngles({0, 90, 0});
        hand->SetLocalScale({1, 3, 0.5f});
        finger->SetLocalPosition({0, 0.5f, 0.25f});
        finger->SetLocalEulerAngles({5, 15, 25});
        side->SetLocalPosition({-4, 0, 1});
    }

    // Holds position, rotation, scale and forward of all five links against the recomputed chain.
    // The trace carries the stage and the link's name, so a failure shows which link went stale
    // and when.
    void ExpectAllAgreeWithTheChain(const char* when) {
        for (const engine::Transform* t : {root, arm, hand, finger, side}) {
            SCOPED_TRACE(std::string(when) + ": " + t->GetGameObject().Name());
            ExpectVec(t->Position(), ChainPosition(*t), 1e-5f);
            const engine::Quaternion expected = ChainRotation(*t);
            const engine::Quaternion actual = t->Rotation();
            // Compared by component, so the sign has to match too: q and -q turn alike but would
            // fail here.
            EXPECT_NEAR(actual.w, expected.w, 1e-6f);
            EXPECT_NEAR(actual.x, expected.x, 1e-6f);
            EXPECT_NEAR(actual.y, expected.y, 1e-6f);
            EXPECT_NEAR(actual.z, expected.z, 1e-6f);
            ExpectVec(t->WorldScale(), ChainScale(*t), 1e-6f);
            ExpectVec(t->Forward(), ChainRotation(*t) * Vector3(0, 0, 1), 1e-5f);
        }
    }

    // The results are thrown away on purpose. Reading is what makes the engine work out and keep
    // its world values, which a later change must then invalidate.
    void ReadAll() {
        for (const engine::Transform* t : {root, arm, hand, finger, side}) {
            (void)t->Position();
            (void)t->Rotation();
            (void)t->WorldScale();
        }
    }

public:
    // Public because the change functions of the cases below are not members of the fixture.
    engine::Transform* root = nullptr;
    engine::Transform* arm = nullptr;
    engine::Transform* hand = nullptr;
    engine::Transform* finger = nullptr;
    engine::Transform* side = nullptr;
};

struct ChainCase {
    const char* name;
    // A plain function pointer, so a case's lambda cannot capture and reaches the links through
    // the argument.
    void (*change)(TransformChainTest& chain);
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class TransformChainChangeTest : public TransformChainTest, public ::testing::WithParamInterface<ChainCase> {};

// Every value read once (so all are kept), then the change, then every
// value compared with the chain worked out afresh.
TEST_P(TransformChainChangeTest, EveryReadAfterTheChangeAgreesWithTheWholeChain) {
    ReadAll();
    // Shows that the starting state is right, so a failure after the change can be put down to the
    // change.
    ExpectAllAgreeWithTheChain("before");
    GetParam().change(*this);
    ExpectAllAgreeWithTheChain("after");
    // A second change after the reads above finds everything kept again.
    root->SetPosition(root->Position() + Vector3(0, 0, 1));
    ExpectAllAgreeWithTheChain("after a later root move");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TransformChainChangeTest,
    ::testing::Values(ChainCase{"RootMoved",
                                [](TransformChainTest& c) {
                                    // No link but the root is written, yet all the links below it
                                    // have to move.
                                    c.root->SetPosition({-7, 2, 5});
                                }},
                      ChainCase{"RootTurned",
                                [](TransformChainTest& c) { c.root->SetRotation(engine::Euler(20, -60, 5)); }},
                      ChainCase{"RootScaled",
                                [](TransformChainTest& c) {
                                    // An uneven scale at the top passes through turned links
                                    // below, so a wrong order of scale and turn would show in
                                    // their positions.
                                    c.root->SetLocalScale({0.5f, 2, 1});
                                }},
                      ChainCase{"MiddleMovedInWorldSpace",
                                [](TransformChainTest& c) {
                                    // A world position has to be turned into a local one through
                                    // the root's placement, and the links below Arm must follow.
                                    c.arm->SetPosition({1, 1, 1});
                                }},
                      ChainCase{"MiddleTurnedLocally",
                                [](TransformChainTest& c) {
                                    // Finger stands off Hand's origin, so turning Hand changes
                                    // Finger's position as well as its rotation.
                                    c.hand->SetLocalEulerAngles({0, 0, 80});
                                }},
                      ChainCase{"LeafTurnedInWorldSpace",
                                [](TransformChainTest& c) { c.finger->SetRotation(engine::Euler(0, 45, 0)); }},
                      ChainCase{"ParentMovedTwiceWithNoReadBetween",
                                [](TransformChainTest& c) {
                                    c.arm->SetLocalPosition({5, 5, 5});
                                    c.root->SetPosition({0, -3, 0});
                                    // By now the links below are already out of date, and this
                                    // write must still replace the first one.
                                    c.arm->SetLocalPosition({-1, 0, 2});
                                }},
                      ChainCase{"LeafReadBetweenTwoMovesAbove",
                                [](TransformChainTest& c) {
                                    c.root->SetPosition({9, 0, 0});
                                    (void)c.finger->Position();
                                    // The read just above brought Finger up to date again, so this
                                    // change has to mark it a second time.
                                    c.hand->SetLocalScale({2, 2, 2});
                                }},
                      ChainCase{"OnlyTheMiddleReadBetweenMovesAbove",
                                [](TransformChainTest& c) {
                                    c.root->SetPosition({9, 0, 0});
                                    (void)c.arm->Rotation();  // kept again above the stale hand and finger
                                    // Arm is fresh here while Hand and Finger are not. The change
                                    // must reach Arm, and the other two must not settle on values
                                    // from before it.
                                    c.root->SetLocalScale({3, 3, 3});
                                }},
                      ChainCase{"LeafReparentedKeepingItsWorldPlace",
                                [](TransformChainTest& c) { c.finger->SetParent(c.side, true); }},
                      ChainCase{"LeafReparentedKeepingItsLocalPlace",
                                [](TransformChainTest& c) { c.finger->SetParent(c.side, false); }},
                      ChainCase{"MiddleReparentedUnderAMovedBranch",
                                [](TransformChainTest& c) {
                                    c.side->SetPosition({0, 8, 0});  // side is stale when it takes the hand
                                    c.hand->SetParent(c.side, false);
                                }},
                      ChainCase{"MiddleDetachedToTheRootKeepingItsWorldPlace",
                                [](TransformChainTest& c) { c.hand->SetParent(nullptr, true); }},
                      ChainCase{"MiddleDetachedToTheRootKeepingItsLocalPlace",
                                [](TransformChainTest& c) { c.hand->SetParent(nullptr, false); }},
                      ChainCase{"OldRootHungUnderItsFormerLeaf",
                                [](TransformChainTest& c) {
                                    // Arm has to leave first. While it hangs under Root, Finger is
                                    // a descendant of Root and the next call would be refused as
                                    // parenting under an own child. Afterwards the order is Arm,
                                    // Hand, Finger, Root, Side.
                                    c.arm->SetParent(nullptr, true);
                                    c.root->SetParent(c.finger, false);
                                }},
                      ChainCase{"RootPlacedWhereItStandsThenTheMiddleMoved",
                                [](TransformChainTest& c) {
                                    // Two writes that change nothing, followed by a real one,
                                    // which must still be noticed by the links below.
                                    c.root->SetPosition(c.root->Position());
                                    c.root->SetRotation(c.root->Rotation());
                                    c.arm->SetPosition({2, -1, 4});
                                }},
                      ChainCase{"LookAtFromAStaleLeaf",
                                [](TransformChainTest& c) {
                                    c.root->SetPosition({0, 0, 0});
                                    // Aiming needs Finger's world position, which the root move
                                    // just put out of date.
                                    c.finger->LookAt({10, 10, 10});
                                }}),
    [](const ::testing::TestParamInfo<ChainCase>& p) { return std::string(p.param.name); });

TEST_F(TransformChainTest, AChildMadeUnderAKeptParentStartsFromItsParentsPlace) {
    ReadAll();
    // Created after the reads, so it joins a chain whose values are all kept and must not start
    // with a placement of its own that ignores them.
    auto& nail = GameObject::Create("Nail", finger).GetTransform();
    nail.SetLocalPosition({0, 1, 0});
    ExpectVec(nail.Position(), ChainPosition(nail), 1e-5f);
    ExpectVec(nail.WorldScale(), ChainScale(nail), 1e-6f);
    // Hand is two levels above the new child. Its scale goes from (1, 3, 0.5) to (1, 1, 1), which
    // moves the child without touching it.
    hand->SetLocalScale({1, 1, 1});
    ExpectVec(nail.Position(), ChainPosition(nail), 1e-5f);
}

// Putting a transform back where it stands is no move: readers that keep
// positions (registries, the collision world) must not be woken by it.
TEST_F(TransformChainTest, PlacingATransformWhereItStandsMovesNothing) {
    ReadAll();
    const std::uint64_t before = *engine::detail::placementVersion;
    // Root has no parent, so its world values are its local ones and no conversion can round them
    // on the way back.
    root->SetPosition(root->Position());
    root->SetRotation(root->Rotation());
    EXPECT_EQ(*engine::detail::placementVersion, before);
    ExpectAllAgreeWithTheChain("after placing the root where it stands");

    // A local pairing of a name for the trace with a captureless function to run on the root.
    struct Change {
        const char* name;
        void (*apply)(engine::Transform& t);
    };
    const Change changes[] = {
        {"moved", [](engine::Transform& t) { t.SetPosition(t.Position() + Vector3(0, 0.25f, 0)); }},
        {"turned", [](engine::Transform& t) { t.SetRotation(engine::Euler(0, 31, 0)); }},
        // The same number, other bits: still written.
        {"zero to minus zero",
         [](engine::Transform& t) {
             t.SetPosition({-0.0f, 0, 0});
         }},
    };
    root->SetPosition({0, 0, 0});
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        ReadAll();
        // Taken after the reads, so what raises the counter is the change itself.
        const std::uint64_t was = *engine::detail::placementVersion;
        change.apply(*root);
        EXPECT_GT(*engine::detail::placementVersion, was);
        ExpectAllAgreeWithTheChain(change.name);
    }
}

// The chain worked out level by level from the top, nothing kept.
Vector3 ChainInverse(const engine::Transform& t, const Vector3& world) {
    // Goes to the top first and works down: each level gets the point in its parent's space, then
    // undoes its own placement in the reverse order of ChainPoint, by taking off the position,
    // turning back and dividing by the scale.
    const Vector3 inParent = t.Parent() ? ChainInverse(*t.Parent(), world) : world;
    const Vector3 unrotated = glm::inverse(t.LocalRotation()) * (inParent - t.LocalPosition());
    const Vector3 scale = t.LocalScale();
    // An axis scaled to zero has no inverse; it gives 0 instead of an infinity or NaN.
    return {scale.x == 0 ? 0 : unrotated.x / scale.x, scale.y == 0 ? 0 : unrotated.y / scale.y,
            scale.z == 0 ? 0 : unrotated.z / scale.z};
}

// Unturned, unscaled levels and children at their parent's origin take
// shortcuts: every value must still be the chain's to the last bit.
TEST_F(TransformChainTest, PlainLevelsAndChildrenAtTheOriginReadExactlyWhatTheChainGives) {
    // Four links under Finger, each plain in its own way: one is just moved, one just turned, one
    // left as created, and one moved and scaled.
    engine::Transform& plain = GameObject::Create("Plain", finger).GetTransform();
    plain.SetLocalPosition({0.3f, -1.7f, 2.9f});
    engine::Transform& atOrigin = GameObject::Create("AtOrigin", &plain).GetTransform();
    atOrigin.SetLocalEulerAngles({0, 33, 0});
    engine::Transform& plainAtOrigin = GameObject::Create("PlainAtOrigin", &atOrigin).GetTransform();
    engine::Transform& tip = GameObject::Create("Tip", &plainAtOrigin).GetTransform();
    tip.SetLocalPosition({1.1f, 0.7f, -0.2f});
    tip.SetLocalScale({2, 2, 2});
    const Vector3 probe{0.37f, -2.25f, 5.5f};
    for (int pass = 0; pass < 2; ++pass) {
        // The first pass reads links that were just built; the second reads them again after a
        // turn at the top has put the kept values out of date.
        if (pass == 1) root->SetEulerAngles({0, 71, 3});
        for (const engine::Transform* t : {&plain, &atOrigin, &plainAtOrigin, &tip}) {
            SCOPED_TRACE(t->GetGameObject().Name() + " pass " + std::to_string(pass));
            const Vector3 position = t->Position();
            const Vector3 chain = ChainPosition(*t);
            // Exact equality, with no tolerance: a step may be skipped when it would change
            // nothing, but not replaced by one that rounds differently.
            EXPECT_EQ(position.x, chain.x);
            EXPECT_EQ(position.y, chain.y);
            EXPECT_EQ(position.z, chain.z);
            const Vector3 point = t->TransformPoint(probe);
            const Vector3 chainPoint = ChainPoint(*t, probe);
            EXPECT_EQ(point.x, chainPoint.x);
            EXPECT_EQ(point.y, chainPoint.y);
            EXPECT_EQ(point.z, chainPoint.z);
            // Taking the point down in one combined step could round differently from going level
            // by level, so this holds the engine to the results of the stepwise order.
            const Vector3 local = t->InverseTransformPoint(probe);
            const Vector3 chainLocal = ChainInverse(*t, probe);
            EXPECT_EQ(local.x, chainLocal.x);
            EXPECT_EQ(local.y, chainLocal.y);
            EXPECT_EQ(local.z, chainLocal.z);
        }
    }
}

}  // namespace
}  // namespace tarnvale
