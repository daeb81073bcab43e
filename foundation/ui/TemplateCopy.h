#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

// Rows of a list and marks on a bar are copies of one template laid out
// under a widget: built where asked, hung under it without moving, and at
// its scale whatever the template's own.
class TemplateCopy {
public:
    static engine::GameObject& Under(const engine::Template& templ, engine::Transform& parent,
                                     const engine::Vector3& worldPosition = engine::Vector3(0, 0, 0));
};

}  // namespace tarnvale
