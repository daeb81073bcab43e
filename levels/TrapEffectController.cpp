/*
 * Plays each stone's own tween forward to raise it or in reverse to sink it, and starts or stops
 * the floating of its parent along with it. Both methods walk the same configured list and skip
 * references that resolve to nothing. The parent's position tween is optional: a stone without one
 * still rises and sinks.
 */
#include "levels/TrapEffectController.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/PositionTween.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TrapEffectController::Settings, stoneMeshes)
TARNVALE_REGISTER_COMPONENT(TrapEffectController);

namespace {
// Null for a stone without a parent as well as for a parent without the tween.
ui::PositionTween* TrapEffectStoneFloat(const ui::Tween& stone) {
    engine::Transform* parent = stone.GetTransform().Parent();
    return parent != nullptr ? parent->GetGameObject().GetComponent<ui::PositionTween>() : nullptr;
}
}  // namespace

void TrapEffectController::PlayPrepareTrapAnimation() {
    for (const engine::Ref<ui::Tween>& held : settings_.stoneMeshes) {
        ui::Tween* stone = held.Get();
        if (stone == nullptr) continue;
        stone->PlayForward();
        if (ui::PositionTween* floating = TrapEffectStoneFloat(*stone)) {
            floating->SetEnabled(true);
            floating->PlayForward();
        }
    }
}

void TrapEffectController::PlayInactiveTrapAnimation() {
    for (const engine::Ref<ui::Tween>& held : settings_.stoneMeshes) {
        ui::Tween* stone = held.Get();
        if (stone == nullptr) continue;
        stone->PlayReverse();
        if (ui::PositionTween* floating = TrapEffectStoneFloat(*stone)) {
            // Switched off before the reset, so the float doesn't move the parent away from its
            // local origin again.
            floating->SetEnabled(false);
            floating->GetTransform().SetLocalPosition({0, 0, 0});
        }
    }
}

}  // namespace tarnvale
