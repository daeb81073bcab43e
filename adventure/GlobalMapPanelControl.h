#pragma once

#include "foundation/ui/PanelControl.h"

namespace tarnvale {

// The adventure map. For now a plain panel that never moves or zooms; the
// map, its stages and chests come with the adventure map.
class GlobalMapPanelControl final : public PanelControl {
public:
    bool IsMoving() const { return false; }
    bool IsZooming() const { return false; }
};

}  // namespace tarnvale
