/*
 * Gives the component its runtime grid, from the configured layout file or from a layout passed to
 * Build.
 */
#include "platform/nav/NavGrid.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/nav/Navigation.h"

namespace tarnvale::nav {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NavGrid::Settings, layout)
TARNVALE_REGISTER_COMPONENT(NavGrid);

void NavGrid::OnCreate() {
    Navigation::EnsureRunning();
    // A grid built before creation is kept and the file is not read.
    if (settings_.layout.empty() || grid_) return;
    if (auto layout = GridLayout::Load(settings_.layout)) Build(std::move(*layout));
}

void NavGrid::Build(GridLayout layout) {
    Navigation::EnsureRunning();
    // The old grid is destroyed here, so pointers taken earlier from GetGrid dangle.
    grid_ = std::make_unique<Grid>(std::move(layout));
}

}  // namespace tarnvale::nav
