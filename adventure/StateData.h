#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widget.h"

namespace tarnvale {

// One frame layout of the daily tasks screen: where an object moves and how
// tall the frame grows, as a fraction of its height when the screen started.
// The object and its target share a parent: positions are local.
struct StateData {
    static constexpr float kSeconds = 0.25f;

    engine::Ref<engine::GameObject> moveRoot;
    engine::Ref<engine::Transform> moveTo;
    engine::Ref<ui::Widget> sizeRoot;
    float sizeyToPercent = 1.0f;
    int startHeight = 0;

    void Init();
    // Over 0.25 s after 0.25 s, on the curves the tweens already have.
    void Apply();
    void ApplyImmediate();
    int TargetHeight() const;
};

void to_json(nlohmann::json& j, const StateData& state);
void from_json(const nlohmann::json& j, StateData& state);

}  // namespace tarnvale
