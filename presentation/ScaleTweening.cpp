/*
 * Writes a scale mixed between from_ and to_ to the target on each Sample call; it works on local
 * scale alone, with no choice of space.
 */
#include "presentation/ScaleTweening.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MathJson.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(ScaleTweening::Settings, TweeningParameter::Settings, target, from, to)
TARNVALE_REGISTER_COMPONENT(ScaleTweening);

void ScaleTweening::Configure(const Settings& settings) {
    ConfigureParameter(settings);
    target_ = settings.target;
    from_ = settings.from;
    to_ = settings.to;
}

float ScaleTweening::Sample(float absolutFactor, bool /*isDone*/) {
    engine::Transform* target = target_.Get();
    if (target == nullptr) return absolutFactor;
    // The current scale supplies the axes without a flag. From 1 to 2, a factor of 1.1 gives 2.1.
    target->SetLocalScale(MixFlaggedAxes(target->LocalScale(), from_, to_, absolutFactor));
    return absolutFactor;
}

}  // namespace tarnvale
