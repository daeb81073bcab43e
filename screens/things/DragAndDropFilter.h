#pragma once

#include "platform/engine/Component.h"

namespace tarnvale {

// Marks an object that hides the places below it from a drop: a search that
// meets it before finding a place ends there (a dialog, a panel's frame).
class DragAndDropFilter final : public engine::Component {};

}  // namespace tarnvale
