/*
 * Checks that registering the game's layer table makes its names resolve to fixed numbers, and
 * that names and numbers match one to one.
 */
#include "foundation/flow/GameLayers.h"

#include <gtest/gtest.h>

#include "platform/engine/LayerMask.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

class GameLayersTest : public SceneFixture {};

TEST_F(GameLayersTest, TheTableNamesTheLevelsLayersForAFreshRuntime) {
    EXPECT_EQ(engine::LayerMask::LayerFromName("Ground"), -1) << "a fresh runtime knows only the engine's own";
    GameLayers::Register();
    EXPECT_EQ(engine::LayerMask::LayerFromName("Ground"), 8);
    EXPECT_EQ(engine::LayerMask::LayerFromName("Enemy"), 9);
    EXPECT_EQ(engine::LayerMask::LayerFromName("Hero"), 10);
    EXPECT_EQ(engine::LayerMask::LayerFromName("UI"), 5);
    // A layer's number is its bit position: Ground gives 256 and Enemy 512, so the mask is 768.
    EXPECT_EQ(engine::LayerMask::GetMask({"Ground", "Enemy"}), (1 << 8) | (1 << 9));
    // Every name once: no two layers share a number.
    for (const auto& [layer, name] : GameLayers::kLayers) EXPECT_EQ(engine::LayerMask::NameOfLayer(layer), name);
}

}  // namespace
}  // namespace tarnvale::test
