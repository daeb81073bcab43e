#include "platform/ui/HeightTween.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"

namespace tarnvale::ui {

TARNVALE_UI_EXTENDED_SETTINGS(HeightTween::Settings, Tween::Settings, from, to)
TARNVALE_REGISTER_COMPONENT(HeightTween);

void HeightTween::Configure(const Settings& settings) {
    Tween::Configure(settings);
    from_ = settings.from;
    to_ = settings.to;
}

HeightTween& HeightTween::Start(engine::GameObject& object, float duration, int height, float delay) {
    const Widget* widget = object.GetComponent<Widget>();
    const int current = widget ? widget->Height() : height;
    HeightTween& tween = Restart<HeightTween>(object, duration, delay);
    tween.from_ = current;
    tween.to_ = height;
    return tween;
}

void HeightTween::Apply(float eased) {
    const float h = static_cast<float>(from_) + static_cast<float>(to_ - from_) * eased;
    if (Widget* widget = GetComponent<Widget>()) widget->SetHeight(static_cast<int>(std::lround(h)));
}

}  // namespace tarnvale::ui
