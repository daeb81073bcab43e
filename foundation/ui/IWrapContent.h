#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widget.h"

namespace tarnvale {

// An entry of a long scrolling list. Implemented by components (the shop's
// and the leaderboard's entries), so the list keeps them by Ref.
class IWrapContent {
public:
    virtual ~IWrapContent() = default;
    virtual engine::Vector3 LocalPosition() const = 0;
    virtual void SetLocalPosition(const engine::Vector3& position) = 0;
    virtual engine::Transform* Parent() const = 0;
    virtual void SetParent(engine::Transform* parent) = 0;
    // Width and height in pixels.
    virtual engine::Vector2 Size() const = 0;
    virtual ui::Pivot Pivot() const = 0;
    virtual engine::GameObject& SceneObject() = 0;
};

}  // namespace tarnvale
