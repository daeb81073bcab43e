/*
 * Checks a component base that keeps references to its object's transform, collider and rigidbody,
 * together with helpers for transforms, hierarchies, component lookup and layer sets. The tests
 * build small object trees in a scene and compare what the helpers report with the engine's own
 * state. Where a component is destroyed, a step runs before the next look.
 */
#include "foundation/tools/CachedComponent.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/tools/ComponentExtension.h"
#include "foundation/tools/LayerSetExtension.h"
#include "foundation/tools/SceneObjectExtension.h"
#include "foundation/tools/TransformExtension.h"
#include "platform/engine/GameObject.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::GameObject;
using engine::Vector3;

class Unit final : public CachedComponent {};
class Marker final : public engine::Component {};

class CachedComponentTest : public test::SceneFixture {};

TEST_F(CachedComponentTest, KeepsTheTransformAndRefetchesADestroyedCollider) {
    GameObject& go = GameObject::Create("Unit");
    Unit& unit = go.AddComponent<Unit>();
    EXPECT_EQ(&unit.CachedTransform(), &go.GetTransform());
    EXPECT_EQ(&unit.CachedTransform(), &unit.CachedTransform());
    EXPECT_EQ(unit.CachedRigidbody(), nullptr);
    EXPECT_EQ(unit.CachedCollider(), nullptr);

    // The collider was asked for above and found missing; that answer must not be kept, or the new
    // one would go unseen.
    engine::Collider& first = go.AddComponent<engine::Collider>();
    EXPECT_EQ(unit.CachedCollider(), &first);
    engine::Destroy(&first);
    Step();
    // After the step the kept collider is gone, so the getter gives null instead of a stale
    // pointer, and the next one added is picked up.
    EXPECT_EQ(unit.CachedCollider(), nullptr);
    engine::Collider& second = go.AddComponent<engine::Collider>();
    EXPECT_EQ(unit.CachedCollider(), &second);
    engine::Rigidbody& body = go.AddComponent<engine::Rigidbody>();
    EXPECT_EQ(unit.CachedRigidbody(), &body);
}

// With the parent at x = 10, local 1 is world 11 and world 0 is local -10. Scale and rotation are
// moved off their defaults so that ResetLocal has something to undo in each.
TEST_F(CachedComponentTest, PlacementPropertiesAndResetLocal) {
    GameObject& parent = GameObject::Create("Parent");
    parent.GetTransform().SetPosition(Vector3(10, 0, 0));
    Unit& unit = GameObject::Create("Unit").AddComponent<Unit>();
    unit.SetParent(&parent.GetTransform());
    EXPECT_EQ(unit.Parent(), &parent.GetTransform());
    unit.SetLocalPosition(Vector3(1, 2, 3));
    EXPECT_EQ(unit.Position(), Vector3(11, 2, 3));
    unit.SetPosition(Vector3(0, 0, 0));
    EXPECT_EQ(unit.LocalPosition(), Vector3(-10, 0, 0));
    unit.SetLocalScale(Vector3(2, 2, 2));
    unit.SetLocalRotation(engine::Euler(0, 90, 0));
    unit.ResetLocal();
    EXPECT_EQ(unit.LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(unit.LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(unit.LocalRotation(), engine::Quaternion(1, 0, 0, 0));
}

// Starting at (5, 6, 7), each setter replaces the coordinates it names and keeps the rest: setting
// XY to 1, 2 leaves z at 7.
TEST_F(CachedComponentTest, TransformCoordinateSetters) {
    engine::Transform& t = GameObject::Create("T").GetTransform();
    t.SetPosition(Vector3(5, 6, 7));
    TransformExtension::SetPositionXY(t, 1, 2);
    EXPECT_EQ(t.Position(), Vector3(1, 2, 7));
    TransformExtension::SetPositionZ(t, 9);
    TransformExtension::SetPositionX(t, 4);
    TransformExtension::SetPositionY(t, 3);
    EXPECT_EQ(t.Position(), Vector3(4, 3, 9));
    TransformExtension::SetLocalPositionXY(t, 0, 0);
    TransformExtension::SetLocalPositionZ(t, 1);
    EXPECT_EQ(t.LocalPosition(), Vector3(0, 0, 1));
    TransformExtension::SetLocalPositionX(t, 2);
    TransformExtension::SetLocalPositionY(t, 3);
    EXPECT_EQ(t.LocalPosition(), Vector3(2, 3, 1));
}

// Both walks go down through all levels and visit a parent before its children, so a1 comes before
// b. DoForOnlyChilds leaves out just the starting object: the grandchild a1 is still visited.
TEST_F(CachedComponentTest, HierarchyWalksDepthFirstInChildOrder) {
    GameObject& root = GameObject::Create("root");
    GameObject& a = GameObject::Create("a", &root.GetTransform());
    GameObject::Create("a1", &a.GetTransform());
    GameObject::Create("b", &root.GetTransform());
    std::vector<std::string> names;
    TransformExtension::DoForAllHierarchy(root.GetTransform(),
                                          [&](engine::Transform& t) { names.push_back(t.GetGameObject().Name()); });
    EXPECT_EQ(names, (std::vector<std::string>{"root", "a", "a1", "b"}));
    names.clear();
    TransformExtension::DoForOnlyChilds(root.GetTransform(),
                                        [&](engine::Transform& t) { names.push_back(t.GetGameObject().Name()); });
    EXPECT_EQ(names, (std::vector<std::string>{"a", "a1", "b"}));
    names.clear();
    GameObject& leaf = GameObject::Create("leaf");
    TransformExtension::DoForOnlyChilds(leaf.GetTransform(), [&](engine::Transform&) { names.push_back("x"); });
    EXPECT_TRUE(names.empty());
    // An absent callback is accepted and must not raise.
    TransformExtension::DoForAllHierarchy(root.GetTransform(), nullptr);
}

TEST_F(CachedComponentTest, HierarchyActivationSwitchesEveryObject) {
    GameObject& root = GameObject::Create("root");
    GameObject& child = GameObject::Create("child", &root.GetTransform());
    SceneObjectExtension::DeactivateHierarchy(root);
    EXPECT_FALSE(root.ActiveSelf());
    // The child's own flag is off, not just overruled by its parent, so switching on the root
    // alone would not bring it back.
    EXPECT_FALSE(child.ActiveSelf());
    SceneObjectExtension::ActivateHierarchy(root);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_TRUE(child.ActiveInHierarchy());
}

TEST_F(CachedComponentTest, ComponentQueries) {
    GameObject& go = GameObject::Create("go");
    Marker& marker = go.AddComponent<Marker>();
    EXPECT_FALSE(SceneObjectExtension::HasRigidbody(go));
    EXPECT_FALSE(SceneObjectExtension::HasCollider(go));
    go.AddComponent<engine::Rigidbody>();
    go.AddComponent<engine::Collider>();
    EXPECT_TRUE(SceneObjectExtension::HasRigidbody(go));
    EXPECT_TRUE(SceneObjectExtension::HasCollider(go));
    Unit& added = ComponentExtension::GetOrAddComponent<Unit>(marker);
    EXPECT_EQ(&ComponentExtension::GetOrAddComponent<Unit>(marker), &added);
}

// The layer is cut to its low five bits: 33 & 31 = 1, so bit 1 is tested, and -1 & 31 = 31. An
// unknown name acts like layer -1, so bit 31 decides, and 0x7FFFFFFF, with all bits but that one,
// does not contain it.
TEST_F(CachedComponentTest, LayerSetsUseTheFiveLowBits) {
    EXPECT_TRUE(LayerSetExtension::Contains(0b10, 33));
    EXPECT_FALSE(LayerSetExtension::Contains(0b01, 33));
    EXPECT_TRUE(LayerSetExtension::Contains(1, 0));
    EXPECT_TRUE(LayerSetExtension::Contains(static_cast<std::int32_t>(0x80000000u), -1));
    EXPECT_TRUE(LayerSetExtension::Contains(static_cast<std::int32_t>(0x80000000u), "NoSuchLayerName"));
    EXPECT_FALSE(LayerSetExtension::Contains(0x7FFFFFFF, "NoSuchLayerName"));
    const int defaultLayer = engine::LayerMask::LayerFromName("Default");
    // Stops the test on a negative layer number, which must not be used as the shift below.
    ASSERT_GE(defaultLayer, 0);
    EXPECT_TRUE(LayerSetExtension::Contains(1 << defaultLayer, "Default"));
}

}  // namespace
}  // namespace tarnvale
