/*
 * Builds a level template from JSON text and checks that the AttackManager placed in it becomes
 * the existing instance, with nothing pending.
 */
#include <gtest/gtest.h>

#include "combat/AttackManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

// A level places its damage queue as scene data, like every manager.
class UnitsSceneDataTest : public test::SceneFixture {};

TEST_F(UnitsSceneDataTest, TheDamageQueueIsPlacedFromSceneData) {
    auto parsed = engine::SceneData::Parse(R"({"name": "Level", "children": [
      {"name": "Managers", "components": [{"type": "AttackManager"}]}]})",
                                           "level-template.json", engine::SceneData::Kind::Template);
    ASSERT_NE(parsed, nullptr);
    engine::Instantiate(engine::SceneData::MakeTemplate(parsed, "Levels/Managers"));
    Step();
    AttackManager* queue = AttackManager::ExistingInstance();
    ASSERT_NE(queue, nullptr);
    // The name shows that this is the queue placed by the data, on the child object, and not one
    // made elsewhere.
    EXPECT_EQ(queue->GetGameObject().Name(), "Managers");
    EXPECT_EQ(queue->PendingCount(), 0);
}

}  // namespace
}  // namespace tarnvale
