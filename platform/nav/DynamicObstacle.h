#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tarnvale::nav {

class Grid;
class NavGrid;

// Holds the grid cells under its object while it is on (and the component
// enabled on an active object), so other units route around it. Standing
// units switch theirs on and moving ones off. The held cells follow the
// object once per navigation frame.
class DynamicObstacle final : public engine::Component {
public:
    struct Settings {
        float radius = 0.5f;  // cells whose centre lies this near are held too
        bool on = true;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    bool IsOn() const { return settings_.on; }
    // Takes effect at once: the cells are held or given back right here.
    void SetOn(bool on);
    float Radius() const { return settings_.radius; }

    // The cells held right now (empty while off or off every grid).
    const std::vector<int>& HeldCells() const { return held_; }

    // The navigation frame: follows the object to its current cells.
    void Refresh();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void GiveBack();

    Settings settings_;
    engine::Ref<NavGrid> gridOwner_;
    const Grid* grid_ = nullptr;  // the grid of gridOwner_ the cells are held in
    int centreCell_ = -1;
    std::vector<int> held_;
};

}  // namespace tarnvale::nav
