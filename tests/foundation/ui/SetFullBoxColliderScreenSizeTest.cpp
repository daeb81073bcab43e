/*
 * Checks a component that, on its first start, stretches a box collider on its own object to the
 * screen's size in pixels, with no depth. The tests build an object with its colliders, add the
 * component and call Step(), because the first start happens inside that frame. They then read the
 * collider's size, cast rays at it or search the captured log. The screen size is static engine
 * state, so tests that depend on it set it before the frame in which the component starts.
 */
#include "foundation/ui/SetFullBoxColliderScreenSize.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SceneData.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

class FullScreenColliderTest : public test::SceneFixture {
protected:
    static engine::Collider& AddCollider(engine::GameObject& object, engine::ColliderShape shape) {
        engine::Collider::Settings s;
        s.shape = shape;
        return object.AddComponent<engine::Collider>(s);
    }
};

struct FullScreenColliderCase {
    const char* name;
    int width;
    int height;
};

class FullScreenColliderSizeTest : public FullScreenColliderTest,
                                   public ::testing::WithParamInterface<FullScreenColliderCase> {};

// A sphere beside the box (added first) stays as it was.
TEST_P(FullScreenColliderSizeTest, TheBoxTakesTheScreenPixelsFlatAndTheSphereBesideItStays) {
    engine::Application::SetScreenSize(GetParam().width, GetParam().height);
    engine::GameObject& object = engine::GameObject::Create("TouchArea");
    // Added before the box so that a component that took the object's first collider, whatever its
    // shape, would resize the sphere and fail below.
    engine::Collider& sphere = AddCollider(object, engine::ColliderShape::Sphere);
    engine::Collider& box = AddCollider(object, engine::ColliderShape::Box);
    object.AddComponent<SetFullBoxColliderScreenSize>();
    EXPECT_EQ(box.Size(), engine::Vector3(1, 1, 1)) << "nothing happens before the first start";
    Step();
    // The depth drops from 1 to 0 as well: the Phone case gives (1920, 1080, 0).
    EXPECT_EQ(box.Size(),
              engine::Vector3(static_cast<float>(GetParam().width), static_cast<float>(GetParam().height), 0));
    EXPECT_EQ(sphere.Size(), engine::Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(sphere.Radius(), 0.5f);

    // Only the first start counts: a later screen size leaves the box alone.
    engine::Application::SetScreenSize(100, 100);
    // Three more frames give a component that resized on each update the chance to show itself as
    // a width of 100.
    Step(3);
    EXPECT_EQ(box.Size().x, static_cast<float>(GetParam().width));
}

INSTANTIATE_TEST_SUITE_P(Screens, FullScreenColliderSizeTest,
                         ::testing::Values(FullScreenColliderCase{"Phone", 1920, 1080},
                                           FullScreenColliderCase{"Tablet", 2048, 1536},
                                           FullScreenColliderCase{"Portrait", 480, 800}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(FullScreenColliderTest, ARayAtTheScreensCornerHitsTheStretchedBox) {
    engine::Application::SetScreenSize(800, 480);
    engine::GameObject& object = engine::GameObject::Create("TouchArea");
    AddCollider(object, engine::ColliderShape::Box);
    object.AddComponent<SetFullBoxColliderScreenSize>();
    // The box is centred on the object at the origin, so 800 by 480 pixels reach 400 and 240 units
    // out. The point (390, 230) lies 10 units inside both edges, and the ray runs along +z from
    // -10 to meet the flat box at z = 0.
    const engine::Vector3 nearCorner{390, 230, -10};
    EXPECT_FALSE(engine::Physics::Raycast(nearCorner, {0, 0, 1}).has_value()) << "a unit box does not reach";
    Step();
    const auto hit = engine::Physics::Raycast(nearCorner, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(&hit->collider->GetGameObject(), &object);
    // 410 is 10 units past the half width of 400, so the box has grown to the screen and no
    // further.
    EXPECT_FALSE(engine::Physics::Raycast({410, 230, -10}, {0, 0, 1}).has_value()) << "off the screen";
}

TEST_F(FullScreenColliderTest, WithoutABoxItIsLoggedAndTheOtherShapesStay) {
    engine::GameObject& object = engine::GameObject::Create("TouchArea");
    engine::Collider& sphere = AddCollider(object, engine::ColliderShape::Sphere);
    object.AddComponent<SetFullBoxColliderScreenSize>();
    Step();
    EXPECT_TRUE(LogCapture().Contains("no box collider on the object TouchArea"));
    EXPECT_EQ(sphere.Shape(), engine::ColliderShape::Sphere);
    EXPECT_EQ(sphere.Size(), engine::Vector3(1, 1, 1));
}

TEST_F(FullScreenColliderTest, SceneDataPlacesIt) {
    engine::Application::SetScreenSize(1024, 768);
    auto parsed = engine::SceneData::Parse(R"({"name": "Blocker", "components": [
        {"type": "Collider", "shape": "Box", "isTrigger": true},
        {"type": "SetFullBoxColliderScreenSize"}]})",
                                           "blocker.json", engine::SceneData::Kind::Template);
    ASSERT_NE(parsed, nullptr);
    engine::GameObject& blocker = engine::Instantiate(engine::SceneData::MakeTemplate(parsed, "Blocker"));
    ASSERT_NE(blocker.GetComponent<SetFullBoxColliderScreenSize>(), nullptr);
    Step();
    const auto* box = blocker.GetComponent<engine::Collider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Size(), engine::Vector3(1024, 768, 0));
    // No error may be logged while the template is parsed, instantiated and started, which covers
    // the component's type name.
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace tarnvale
