#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/nav/Grid.h"

namespace tarnvale::nav {

// A level's walkable grid in its scene, built from a layout file when it is
// created (or from a layout handed over in code).
class NavGrid final : public engine::Component {
public:
    struct Settings {
        std::string layout;  // resource path of the layout file, "nav/Arena"
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // Replaces the grid with one of this layout.
    void Build(GridLayout layout);
    // Nothing when the layout could not be read.
    Grid* GetGrid() const { return grid_.get(); }

protected:
    void OnCreate() override;

private:
    Settings settings_;
    std::unique_ptr<Grid> grid_;
};

}  // namespace tarnvale::nav
