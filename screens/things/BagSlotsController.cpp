/*
 * Refits the collider of a bag list's grid each time the grid reports a reposition, then flags the
 * scroll view. Creation sets up just the listener, so no refit happens before the first
 * reposition. The grid and the scroll view are looked up again on each refit.
 */
#include "screens/things/BagSlotsController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widget.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BagSlotsController::Settings, grid, scrollList)
TARNVALE_REGISTER_COMPONENT(BagSlotsController);

void BagSlotsController::OnCreate() {
    ui::Grid* grid = settings_.grid.Get();
    if (grid == nullptr) {
        Console::Error("BagSlotsController", "OnCreate()", "no grid on", GetGameObject().Name());
        return;
    }
    Listen(grid->OnReposition, [this] { UpdateWidgetCollider(); });
}

void BagSlotsController::UpdateWidgetCollider() {
    ui::Grid* grid = settings_.grid.Get();
    if (grid == nullptr) return;
    // The rectangles are measured in the grid's own space, so they can be merged and handed to the
    // collider on the same object.
    engine::Transform& space = grid->GetTransform();
    // The rows' widgets, hidden ones included: the list keeps its size while
    // rows scroll out of view.
    bool any = false;
    ui::Rect bounds;
    for (const ui::Widget* widget : grid->GetGameObject().GetComponentsInChildren<ui::Widget>(true)) {
        const ui::Rect r = widget->RectIn(space);
        // The first rectangle seeds the bounds; merging it into the default one could stretch the
        // box to a point no row covers. Rows spanning x 10..50 and 20..90 give 10..90.
        if (!any) {
            bounds = r;
            any = true;
            continue;
        }
        bounds = {std::min(bounds.xMin, r.xMin), std::min(bounds.yMin, r.yMin), std::max(bounds.xMax, r.xMax),
                  std::max(bounds.yMax, r.yMax)};
    }
    // With no widgets found, the collider keeps its last box. Its depth is left alone in either
    // case.
    if (engine::Collider* collider = grid->GetGameObject().GetComponent<engine::Collider>(); collider && any) {
        const engine::Vector2 center = bounds.Center();
        collider->SetCenter({center.x, center.y, collider->Center().z});
        collider->SetSize({bounds.Width(), bounds.Height(), collider->Size().z});
    }
    if (ManualBoundsScrollView* scroll = settings_.scrollList.Get()) scroll->SetNeedReinit(true);
}

}  // namespace tarnvale
