/*
 * Blends an object's local scale between two vectors, component by component, with the ends taken
 * from settings or, in Start, from the object.
 */
#include "platform/ui/ScaleTween.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale::ui {

TARNVALE_UI_EXTENDED_SETTINGS(ScaleTween::Settings, Tween::Settings, from, to)
TARNVALE_REGISTER_COMPONENT(ScaleTween);

void ScaleTween::Configure(const Settings& settings) {
    Tween::Configure(settings);
    from_ = {settings.from[0], settings.from[1], settings.from[2]};
    to_ = {settings.to[0], settings.to[1], settings.to[2]};
}

ScaleTween& ScaleTween::Start(engine::GameObject& object, float duration, const engine::Vector3& scale, float delay) {
    // Read before Restart, so the tween begins at the scale the object had on entry.
    const engine::Vector3 current = object.GetTransform().LocalScale();
    ScaleTween& tween = Restart<ScaleTween>(object, duration, delay);
    tween.from_ = current;
    tween.to_ = scale;
    return tween;
}

// From 1 to 3, a fraction of 0.25 gives 1.5.
void ScaleTween::Apply(float eased) { GetTransform().SetLocalScale(from_ + (to_ - from_) * eased); }

}  // namespace tarnvale::ui
