/*
 * Builds a small bag scene and checks that a grid layout makes the controller resize the list's
 * collider and renew the scroll view's measure. SetUp passes the grid and scroll view to the
 * controller through its settings, and the tests then fill the grid and trigger a layout. A first
 * layout comes with a Step, later ones from an explicit Reposition.
 */
#include "screens/things/BagSlotsController.h"

#include <gtest/gtest.h>

#include "foundation/ui/ManualBoundsScrollView.h"
#include "platform/engine/Application.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

// A bag list in a clipped scroll view: a grid of 100-unit cells, three to a
// row, each cell a 90 x 90 slot widget centred in it.
class BagSlotsControllerTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::Application::SetScreenSize(1024, 768);
        engine::GameObject& root = engine::GameObject::Create("UIRoot");
        root.AddComponent<ui::UiRoot>();
        engine::GameObject& list = engine::GameObject::Create("BagList", &root.GetTransform());
        ui::Panel::Settings clip;
        clip.clipping = ui::Panel::Clipping::SoftClip;
        clip.clipRegion = {0, 0, 300, 200};
        list.AddComponent<ui::Panel>(clip);
        ui::ScrollView::Settings vertical;
        vertical.movement = ui::ScrollView::Movement::Vertical;
        scroll_ = &list.AddComponent<ManualBoundsScrollView>(vertical);
        engine::GameObject& rows = engine::GameObject::Create("Rows", &list.GetTransform());
        ui::Grid::Settings cells;
        cells.cellWidth = 100;
        cells.cellHeight = 100;
        cells.maxPerLine = 3;
        grid_ = &rows.AddComponent<ui::Grid>(cells);
        // The collider shares the grid's object and is not named in the settings, so the
        // controller has to reach it through the grid.
        collider_ = &rows.AddComponent<engine::Collider>();
        BagSlotsController::Settings s;
        s.grid = grid_;
        s.scrollList = scroll_;
        engine::GameObject::Create("Controller").AddComponent<BagSlotsController>(s);
    }
    // Leaves the new slots unplaced: the caller must run a Step or Reposition before checking
    // sizes.
    void AddSlots(int count) {
        for (int i = 0; i < count; ++i) {
            ui::Widget::Settings slot;
            slot.width = 90;
            slot.height = 90;
            engine::GameObject::Create("Slot", &grid_->GetTransform()).AddComponent<ui::Widget>(slot);
        }
    }

    ManualBoundsScrollView* scroll_ = nullptr;
    ui::Grid* grid_ = nullptr;
    engine::Collider* collider_ = nullptr;
};

TEST_F(BagSlotsControllerTest, EveryLayoutFitsTheListsColliderToItsRowsAndRemeasuresTheScrollView) {
    AddSlots(6);
    Step();  // the grid lays out at its start
    // Cell centres run 0, 100, 200 across and 0, -100 down. With 45 units of slot on each side, x
    // spans -45 to 245 (290 wide, middle 100) and y spans 45 to -145 (190 high, middle -50).
    EXPECT_EQ(collider_->Size(), engine::Vector3(290, 190, 1));
    EXPECT_EQ(collider_->Center(), engine::Vector3(100, -50, 0));
    const int reinits = scroll_->ReinitCount();
    ASSERT_GE(reinits, 1);

    AddSlots(3);  // the bag grew a row
    grid_->Reposition();
    // The third row lowers the bottom edge to -245, so the height is 290 and the middle -100,
    // already before the next Step.
    EXPECT_EQ(collider_->Size(), engine::Vector3(290, 290, 1));
    EXPECT_EQ(collider_->Center(), engine::Vector3(100, -100, 0));
    Step();
    // The scroll view's count is read after a frame, and one layout must add exactly one.
    EXPECT_EQ(scroll_->ReinitCount(), reinits + 1);
}

TEST_F(BagSlotsControllerTest, AControllerWithoutGridIsLoggedAndDoesNothing) {
    engine::GameObject::Create("Broken").AddComponent<BagSlotsController>();
    EXPECT_TRUE(LogCapture().Contains("no grid"));
    AddSlots(3);
    // No Step has run in this test, so this call does the layout.
    grid_->Reposition();
    EXPECT_EQ(collider_->Size().x, 290);  // the scene's own controller still works
}

}  // namespace
}  // namespace tarnvale
