#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "screens/things/IDragAndDropTarget.h"

namespace tarnvale {

// An object a drop can land on: its collider lies on the layer named "UI",
// `owner` carries the widget that takes the drop, and the drop-target
// component on `target` (the first one there) answers whether it takes one now.
class DragAndDropPlace final : public engine::Component, public IDragAndDropTarget {
public:
    struct Settings {
        engine::Ref<engine::GameObject> owner;
        engine::Ref<engine::GameObject> target;
    };
    void Configure(const Settings& settings) { settings_ = settings; }
    void SetOwner(engine::GameObject* owner) { settings_.owner = owner; }
    void SetTarget(engine::GameObject* target) { settings_.target = target; }

    engine::GameObject* Owner() const { return settings_.owner.Get(); }
    // The target's answer; false when it is gone or carries no drop target.
    bool IsAvailable() const override;

private:
    Settings settings_;
};

}  // namespace tarnvale
