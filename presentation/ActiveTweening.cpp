/*
 * Turns a tween's running factor into an on/off switch for one target object, decided by whether
 * the curve's value is above 0.
 */
#include "presentation/ActiveTweening.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(ActiveTweening::Settings, TweeningParameter::Settings, target, from, to)
TARNVALE_REGISTER_COMPONENT(ActiveTweening);

void ActiveTweening::Configure(const Settings& settings) {
    ConfigureParameter(settings);
    target_ = settings.target;
    from_ = settings.from;
    to_ = settings.to;
}

float ActiveTweening::Sample(float absolutFactor, bool /*isDone*/) {
    engine::GameObject* target = target_.Get();
    if (target == nullptr || !Has(Type::Active)) return absolutFactor;
    // The test is strict: a curve value of exactly 0 gives from_, while 0.01 already gives to_.
    target->SetActive(CurveAt(0, absolutFactor) > 0 ? to_ : from_);
    return absolutFactor;
}

}  // namespace tarnvale
