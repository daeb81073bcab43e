/*
 * Keeps counted holds on the grid cells around an object. Refresh takes cells and GiveBack returns
 * them, and the owner, grid, centre cell and held list describe one set of holds, so they change
 * together.
 */
#include "platform/nav/DynamicObstacle.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/nav/NavGrid.h"
#include "platform/nav/Navigation.h"

namespace tarnvale::nav {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DynamicObstacle::Settings, radius, on)
TARNVALE_REGISTER_COMPONENT(DynamicObstacle);

void DynamicObstacle::OnCreate() { Navigation::Join(*this); }

void DynamicObstacle::OnEnable() { Refresh(); }

void DynamicObstacle::OnDisable() { GiveBack(); }

void DynamicObstacle::OnDestroy() { GiveBack(); }

void DynamicObstacle::SetOn(bool on) {
    settings_.on = on;
    Refresh();
}

void DynamicObstacle::GiveBack() {
    NavGrid* owner = gridOwner_.Get();
    // Cell numbers mean something only in the grid they were taken from. Releasing them in a
    // replacement grid could lower counts that belong to other obstacles.
    if (owner != nullptr && owner->GetGrid() == grid_) {
        for (int cell : held_) owner->GetGrid()->Release(cell);
    }
    held_.clear();
    gridOwner_.Reset();
    grid_ = nullptr;
    centreCell_ = -1;
}

void DynamicObstacle::Refresh() {
    if (!settings_.on || !IsActiveAndEnabled() || IsRetired()) {
        GiveBack();
        return;
    }
    const engine::Vector3 at = GetTransform().Position();
    NavGrid* owner = Navigation::GridOwnerAt(at);
    Grid* grid = owner != nullptr ? owner->GetGrid() : nullptr;
    const std::optional<int> centre = grid != nullptr ? grid->CellAt(at) : std::nullopt;
    if (!centre) {
        GiveBack();
        return;
    }
    // Standing still is the common case: nothing to do.
    if (owner == gridOwner_.Get() && grid == grid_ && *centre == centreCell_) return;
    GiveBack();
    gridOwner_ = owner;
    grid_ = grid;
    centreCell_ = *centre;
    // The centre is held whatever the radius; the loop skips it so that it is not counted twice.
    held_.push_back(*centre);
    // Every other cell whose centre lies within the radius.
    const float size = grid->CellSize();
    // Radius 0.5 with cell size 1 gives 1, a 3 by 3 square to test. A negative radius gives 0,
    // leaving the centre alone.
    const int reach = static_cast<int>(std::ceil(std::max(settings_.radius, 0.0f) / size));
    const int cx = *centre % grid->Width();
    const int cz = *centre / grid->Width();
    for (int z = cz - reach; z <= cz + reach; ++z) {
        for (int x = cx - reach; x <= cx + reach; ++x) {
            // Without the bounds test, x = -1 would become the last cell of the row before.
            if ((x == cx && z == cz) || x < 0 || z < 0 || x >= grid->Width() || z >= grid->Depth()) continue;
            const int cell = z * grid->Width() + x;
            const engine::Vector3 d = grid->CellPosition(cell) - at;
            if (d.x * d.x + d.z * d.z <= settings_.radius * settings_.radius) held_.push_back(cell);
        }
    }
    for (int cell : held_) grid->Hold(cell);
}

}  // namespace tarnvale::nav
