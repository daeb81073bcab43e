#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::GameObject;
using engine::Vector3;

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
    ExpectVec(p.TransformPoint({0, 1, 1}), {12, 2, 0});
    ExpectVec(p.InverseTransformPoint({12, 2, 0}), {0, 1, 1});
    ExpectVec(c.Forward(), {1, 0, 0});
    ExpectVec(c.Right(), {0, 0, -1});
    ExpectVec(c.Up(), {0, 1, 0});
    ExpectVec(c.WorldScale(), {2, 2, 2});
    c.SetPosition({10, 0, -4});
    ExpectVec(c.LocalPosition(), {2, 0, 0});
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
    ExpectVec(b.GetTransform().LocalPosition(), {-4, -3, -2});
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(a.GetTransform().ChildCount(), 1);
    b.GetTransform().SetParent(nullptr, false);
    ExpectVec(b.GetTransform().Position(), {-4, -3, -2});
    EXPECT_EQ(a.GetTransform().ChildCount(), 0);
}

TEST_F(TransformTest, ParentingUnderOwnChildIsRefused) {
    auto& a = GameObject::Create("A");
    auto& b = GameObject::Create("B", &a.GetTransform());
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
    EXPECT_TRUE(loose.ActiveInHierarchy());
}

TEST_F(TransformTest, LookAtTurnsForwardToThePoint) {
    auto& o = GameObject::Create("O");
    o.GetTransform().SetPosition({1, 0, 1});
    o.GetTransform().LookAt({1, 0, -9});
    ExpectVec(o.GetTransform().Forward(), {0, 0, -1});
    ExpectVec(o.GetTransform().EulerAngles(), {0, 180, 0}, 1e-2f);
}

}  // namespace
}  // namespace tarnvale
