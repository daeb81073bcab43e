#pragma once

#include <optional>

#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"

namespace tarnvale::test {

// The main camera ten units above the origin looking straight down, so the
// centre of the default 1920 by 1080 screen meets the ground at the origin.
inline engine::Camera& MakeOverheadCamera() {
    engine::GameObject& eye = engine::GameObject::Create("Eye");
    eye.GetTransform().SetPosition({0, 10, 0});
    eye.GetTransform().SetEulerAngles({90, 0, 0});
    engine::Camera::Settings camera;
    camera.isMain = true;
    return eye.AddComponent<engine::Camera>(camera);
}

// A square ground slab one unit thick, centred on the origin, on the layer if one is given.
inline engine::Collider& MakeGroundSlab(float width, std::optional<int> layer = std::nullopt) {
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    if (layer) ground.SetLayer(*layer);
    engine::Collider::Settings slab;
    slab.size = {width, 1, width};
    return ground.AddComponent<engine::Collider>(slab);
}

}  // namespace tarnvale::test
