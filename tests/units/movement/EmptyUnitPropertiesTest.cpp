/*
 * Checks that the properties made from an attribute mask carry it, and that a nearest walkable
 * cell query on a small grid obeys it.
 */
#include "units/movement/EmptyUnitProperties.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/nav/Grid.h"
#include "platform/nav/GridLayout.h"
#include "platform/nav/NavGrid.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

class EmptyUnitPropertiesTest : public SceneFixture {};

TEST_F(EmptyUnitPropertiesTest, CreateCarriesTheMaskAndADeterminationOfOne) {
    const EmptyUnitProperties properties = EmptyUnitProperties::Create(0x5u);
    EXPECT_EQ(properties.Attributes(), 0x5u);
    EXPECT_EQ(properties.Determination(), 1);
    EXPECT_FALSE(properties.IsSelected());
}

// A cell whose attributes the mask lacks is no ground for the query.
TEST_F(EmptyUnitPropertiesTest, AWalkableQueryHonoursTheMask) {
    nav::GridLayout layout = nav::GridLayout::Open(5, 1, 1.0f, {0, 0, 0});
    // Cells 0 to 2 carry 0x2 and cells 3 and 4 carry 0x1, so a mask of 0x2 leaves just the ground
    // below x = 3.
    for (int x = 0; x < 5; ++x) layout.At(x, 0).attributes = x < 3 ? 0x2u : 0x1u;
    auto& owner = engine::GameObject::Create("Floor").AddComponent<nav::NavGrid>();
    owner.Build(layout);
    nav::Grid& grid = *owner.GetGrid();
    // The centre of cell 4, which spans x from 4 to 5. The full mask may answer with that cell,
    // while 0x2 has to look back past cell 3.
    const engine::Vector3 far{4.5f, 0, 0.5f};
    const auto any = grid.NearestWalkableCell(far, far, false, 5, EmptyUnitProperties::Create(nav::kAllAttributes));
    const auto onlyTwo = grid.NearestWalkableCell(far, far, false, 5, EmptyUnitProperties::Create(0x2u));
    ASSERT_TRUE(any.has_value());
    ASSERT_TRUE(onlyTwo.has_value());
    EXPECT_GT(any->x, 4.0f);
    EXPECT_LT(onlyTwo->x, 3.0f);
}

}  // namespace
}  // namespace tarnvale::test
