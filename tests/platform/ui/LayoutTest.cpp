/*
 * Checks how grids, tables and scroll views place their children, by building small object trees
 * in code and comparing local positions with values worked out by hand. The grid and table tests
 * call Reposition directly, so no frame has to run; the deferred-layout test instead steps the
 * scene and watches the pending flag. Y grows upwards, so later rows have more negative y. The
 * drag test moves a panel's clip region and its transform in opposite directions and counts the
 * panel's move events.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

// maxPerLine is the number of cells before the grid wraps: columns for Horizontal, rows for
// Vertical. With 0 the cells stay in one unbroken line.
struct GridCase {
    const char* name;
    ui::Grid::Arrangement arrangement;
    int maxPerLine;
    std::vector<engine::Vector2> positions;  // of five children, cells 100 x 50
};

class GridTest : public test::SceneFixture, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridTest, RepositionPutsChildrenInCellsInOrderSkippingInactiveOnes) {
    engine::GameObject& object = engine::GameObject::Create("Grid");
    std::vector<engine::GameObject*> children;
    // Six children for five expected positions: Cell2 is switched off below, so Cell3 moves up
    // into the third cell.
    for (int i = 0; i < 6; ++i) {
        children.push_back(&engine::GameObject::Create("Cell" + std::to_string(i), &object.GetTransform()));
    }
    children[2]->SetActive(false);  // hidden: takes no cell
    ui::Grid::Settings s;
    s.arrangement = GetParam().arrangement;
    s.cellWidth = 100;
    s.cellHeight = 50;
    s.maxPerLine = GetParam().maxPerLine;
    auto& grid = object.AddComponent<ui::Grid>(s);
    grid.Reposition();
    std::vector<engine::Vector2> got;
    for (engine::GameObject* child : children) {
        // Leaving out the hidden child keeps got in sibling order with five entries, to match the
        // expected list index by index.
        if (!child->ActiveSelf()) continue;
        const engine::Vector3 p = child->GetTransform().LocalPosition();
        got.emplace_back(p.x, p.y);
    }
    EXPECT_EQ(got, GetParam().positions);
}

// For the n-th active child, counted from 0, RowsOfTwo gives column n % 2 and row n / 2, so child
// 4 lands at (0, -100). ColumnsOfThree swaps the roles: child 3 starts the second column at (100,
// 0).
INSTANTIATE_TEST_SUITE_P(Arrangements, GridTest,
                         ::testing::Values(GridCase{"OneRow",
                                                    ui::Grid::Arrangement::Horizontal,
                                                    0,
                                                    {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}}},
                                           GridCase{"RowsOfTwo",
                                                    ui::Grid::Arrangement::Horizontal,
                                                    2,
                                                    {{0, 0}, {100, 0}, {0, -50}, {100, -50}, {0, -100}}},
                                           GridCase{"ColumnsOfThree",
                                                    ui::Grid::Arrangement::Vertical,
                                                    3,
                                                    {{0, 0}, {0, -50}, {0, -100}, {100, 0}, {100, -50}}}),
                         [](const auto& c) { return std::string(c.param.name); });

class LayoutTest : public test::SceneFixture {};

TEST_F(LayoutTest, RepositionNowWaitsForTheLateUpdate) {
    engine::GameObject& object = engine::GameObject::Create("Grid");
    engine::GameObject& a = engine::GameObject::Create("A", &object.GetTransform());
    engine::GameObject& b = engine::GameObject::Create("B", &object.GetTransform());
    ui::Grid::Settings s;
    s.cellWidth = 10;
    auto& grid = object.AddComponent<ui::Grid>(s);
    Step();
    // C starts off the grid at (99, 99), so an x of 20 afterwards, two cells of 10, proves that it
    // was laid out.
    engine::GameObject::Create("C", &object.GetTransform()).GetTransform().SetLocalPosition({99, 99, 0});
    // The request leaves a pending mark, which the layout in the next Step clears.
    grid.SetRepositionNow();
    EXPECT_TRUE(grid.RepositionPending());
    Step();
    EXPECT_FALSE(grid.RepositionPending());
    EXPECT_FLOAT_EQ(object.GetTransform().Find("C")->LocalPosition().x, 20);
    EXPECT_FLOAT_EQ(b.GetTransform().LocalPosition().x, 10);
    EXPECT_FLOAT_EQ(a.GetTransform().LocalPosition().x, 0);
}

TEST_F(LayoutTest, TableStacksChildrenByTheirSizesInRows) {
    engine::GameObject& object = engine::GameObject::Create("Table");
    auto add = [&](int w, int h, ui::Pivot pivot) -> engine::GameObject& {
        engine::GameObject& o = engine::GameObject::Create("Cell", &object.GetTransform());
        ui::Widget::Settings ws;
        ws.width = w;
        ws.height = h;
        ws.pivot = pivot;
        o.AddComponent<ui::Widget>(ws);
        return o;
    };
    engine::GameObject& a = add(100, 40, ui::Pivot::TopLeft);
    engine::GameObject& b = add(60, 80, ui::Pivot::Center);
    engine::GameObject& c = add(50, 20, ui::Pivot::TopLeft);
    // Columns are as wide as their widest cell and rows as tall as their tallest, with the padding
    // as the gap. Column two starts at 100 + 5 = 105; b's centre pivot adds half of 60 and goes
    // down half of 80, giving (135, -40). The second row starts at -(80 + 10) = -90.
    ui::Table::Settings s;
    s.columns = 2;
    s.padding = {5, 10};
    auto& table = object.AddComponent<ui::Table>(s);
    table.Reposition();
    EXPECT_EQ(a.GetTransform().LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(b.GetTransform().LocalPosition(), engine::Vector3(135, -40, 0));  // top-left at (105, 0)
    EXPECT_EQ(c.GetTransform().LocalPosition(), engine::Vector3(0, -90, 0));    // below the taller of the row
}

TEST_F(LayoutTest, DragAmountPlacesTheRegionAlongTheBounds) {
    engine::GameObject& list = engine::GameObject::Create("List");
    ui::Panel::Settings ps;
    ps.clipping = ui::Panel::Clipping::SoftClip;
    // Centre and size: the region covers -50 to 50 on both axes.
    ps.clipRegion = {0, 0, 100, 100};
    auto& panel = list.AddComponent<ui::Panel>(ps);
    ui::ScrollView::Settings ss;
    ss.movement = ui::ScrollView::Movement::Vertical;
    auto& view = list.AddComponent<ui::ScrollView>(ss);
    engine::GameObject& content = engine::GameObject::Create("Content", &list.GetTransform());
    ui::Widget::Settings ws;
    ws.width = 100;
    ws.height = 400;
    ws.pivot = ui::Pivot::Top;
    // With its pivot at the top, the content reaches from 50 down to 50 - 400 = -350, so its top
    // edge starts level with the region's.
    content.GetTransform().SetLocalPosition({0, 50, 0});
    content.AddComponent<ui::Widget>(ws);
    int moves = 0;
    panel.OnClipMove().Add([&] { ++moves; });
    // Content of 400 in a window of 100 leaves 300 to scroll. The region goes down by that much,
    // to -350..-250, while the list's transform goes up by 300, which keeps the window in place on
    // the screen.
    view.SetDragAmount(0, 1, false);  // the bottom of the content in view
    EXPECT_FLOAT_EQ(panel.ClipRect().yMin, -350);
    EXPECT_FLOAT_EQ(list.GetTransform().LocalPosition().y, 300);
    view.SetDragAmount(0, 0, false);  // back to the top
    EXPECT_FLOAT_EQ(panel.ClipRect().yMax, 50);
    EXPECT_FLOAT_EQ(list.GetTransform().LocalPosition().y, 0);
    EXPECT_EQ(moves, 2);
    // False means that no correction was needed.
    EXPECT_FALSE(view.RestrictWithinBounds(true));  // already inside
}

}  // namespace
}  // namespace tarnvale
