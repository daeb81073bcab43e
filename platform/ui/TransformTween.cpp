/*
 * Blends an object's placement between those of two others, which are read anew at each step, so
 * the object follows ends that move. The base tween keeps the time and hands in the eased factor.
 */
#include "platform/ui/TransformTween.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale::ui {

TARNVALE_UI_EXTENDED_SETTINGS(TransformTween::Settings, Tween::Settings, from, to)
TARNVALE_REGISTER_COMPONENT(TransformTween);

void TransformTween::Configure(const Settings& settings) {
    Tween::Configure(settings);
    from_ = settings.from;
    to_ = settings.to;
}

TransformTween& TransformTween::Start(engine::GameObject& object, float duration, engine::Transform* from,
                                      engine::Transform* to) {
    // Restart marks the tween as playing but applies no value, so the ends can still be set after
    // it, before the first step.
    TransformTween& tween = Restart<TransformTween>(object, duration, 0);
    tween.from_ = from;
    tween.to_ = to;
    return tween;
}

void TransformTween::Apply(float eased) {
    // Both ends are objects of the screen; with one gone nothing moves.
    const engine::Transform* from = from_.Get();
    const engine::Transform* to = to_.Get();
    if (!from || !to) return;
    engine::Transform& own = GetTransform();
    const engine::Vector3 p0 = from->Position();
    const engine::Quaternion r0 = from->Rotation();
    const engine::Vector3 s0 = from->LocalScale();
    // A factor of 0.25 between x = 0 and x = 8 gives 2; a curve value above 1 goes past the end.
    own.SetPosition(p0 + (to->Position() - p0) * eased);
    own.SetRotation(engine::Slerp(r0, to->Rotation(), eased));
    own.SetLocalScale(s0 + (to->LocalScale() - s0) * eased);
}

}  // namespace tarnvale::ui
