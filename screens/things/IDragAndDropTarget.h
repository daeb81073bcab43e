#pragma once

namespace tarnvale {

// Something a drag may end on: a slot widget, a drop place, the sell bar.
class IDragAndDropTarget {
public:
    virtual ~IDragAndDropTarget() = default;

    virtual bool IsAvailable() const = 0;
};

}  // namespace tarnvale
