/*
 * Moves an object along the straight line between two positions, local or world. Configure takes
 * both ends from settings, Start takes the first from the object itself, and Apply places the
 * object for an eased fraction.
 */
#include "platform/ui/PositionTween.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale::ui {

TARNVALE_UI_EXTENDED_SETTINGS(PositionTween::Settings, Tween::Settings, from, to, worldSpace)
TARNVALE_REGISTER_COMPONENT(PositionTween);

void PositionTween::Configure(const Settings& settings) {
    Tween::Configure(settings);
    from_ = {settings.from[0], settings.from[1], settings.from[2]};
    to_ = {settings.to[0], settings.to[1], settings.to[2]};
    worldSpace_ = settings.worldSpace;
}

PositionTween& PositionTween::Start(engine::GameObject& object, float duration, const engine::Vector3& position,
                                    float delay) {
    // Read before Restart, so the tween sets out from where the object stood on entry.
    const engine::Vector3 current = object.GetTransform().LocalPosition();
    PositionTween& tween = Restart<PositionTween>(object, duration, delay);
    // Both ends are local positions here, so Apply must not write them as world ones.
    tween.worldSpace_ = false;
    tween.from_ = current;
    tween.to_ = position;
    return tween;
}

engine::Vector3 PositionTween::Value() const {
    return worldSpace_ ? GetTransform().Position() : GetTransform().LocalPosition();
}

void PositionTween::Apply(float eased) {
    // The fraction is not clamped here: with ends 0 and 10, 1.2 gives 12.
    const engine::Vector3 v = from_ + (to_ - from_) * eased;
    if (worldSpace_) {
        GetTransform().SetPosition(v);
    } else {
        GetTransform().SetLocalPosition(v);
    }
}

}  // namespace tarnvale::ui
