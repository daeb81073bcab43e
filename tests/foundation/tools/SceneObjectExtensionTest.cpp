/*
 * Checks that four component queries each answer true for their own kind of component and false
 * for the other three, and that all of them turn false once the component is gone. A table of
 * KindCase rows drives one parameterized test: AddOne puts the row's component on a new object,
 * the queries run, and the component is destroyed before they run again.
 */
#include "foundation/tools/SceneObjectExtension.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/AnimationController.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::GameObject;

enum class Kind { Rigidbody, Collider, ClipPlayer, AnimationController };

struct KindCase {
    // Also the suffix of the generated test name, so it must be unique in the table and hold only
    // letters, digits or underscores, as GoogleTest demands.
    const char* name;
    Kind kind;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

void AddOne(GameObject& go, Kind kind) {
    switch (kind) {
        case Kind::Rigidbody: go.AddComponent<engine::Rigidbody>(); break;
        case Kind::Collider: go.AddComponent<engine::Collider>(); break;
        case Kind::ClipPlayer: go.AddComponent<engine::ClipPlayer>(); break;
        case Kind::AnimationController: go.AddComponent<engine::AnimationController>(); break;
    }
}

class SceneObjectKindTest : public test::SceneFixture, public ::testing::WithParamInterface<KindCase> {};

TEST_P(SceneObjectKindTest, EachQuerySeesItsOwnKindOnlyAndNotAfterItIsDestroyed) {
    GameObject& go = GameObject::Create("go");
    AddOne(go, GetParam().kind);
    const Kind kind = GetParam().kind;
    // Comparing with the kind rather than with true checks hits and misses at once: for
    // Kind::Collider the four lines expect false, true, false, false.
    EXPECT_EQ(SceneObjectExtension::HasRigidbody(go), kind == Kind::Rigidbody);
    EXPECT_EQ(SceneObjectExtension::HasCollider(go), kind == Kind::Collider);
    EXPECT_EQ(SceneObjectExtension::HasAnimation(go), kind == Kind::ClipPlayer);
    EXPECT_EQ(SceneObjectExtension::HasAnimator(go), kind == Kind::AnimationController);
    // AddOne has just added the component, so back() reaches it. DestroyNow lets the next check
    // run without stepping a frame.
    engine::DestroyNow(go.Components().back().get());
    EXPECT_FALSE(SceneObjectExtension::HasRigidbody(go) || SceneObjectExtension::HasCollider(go) ||
                 SceneObjectExtension::HasAnimation(go) || SceneObjectExtension::HasAnimator(go));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SceneObjectKindTest,
                         ::testing::Values(KindCase{"Rigidbody", Kind::Rigidbody}, KindCase{"Collider", Kind::Collider},
                                           KindCase{"ClipPlayer", Kind::ClipPlayer},
                                           KindCase{"AnimationController", Kind::AnimationController}),
                         [](const ::testing::TestParamInfo<KindCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace tarnvale
