#include "platform/ui/ColorTween.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"

namespace tarnvale::ui {

TARNVALE_UI_EXTENDED_SETTINGS(ColorTween::Settings, Tween::Settings, from, to)
TARNVALE_REGISTER_COMPONENT(ColorTween);

void ColorTween::Configure(const Settings& settings) {
    Tween::Configure(settings);
    from_ = ToColor(settings.from);
    to_ = ToColor(settings.to);
}

ColorTween& ColorTween::Start(engine::GameObject& object, float duration, const engine::Color& color, float delay) {
    const Widget* widget = object.GetComponent<Widget>();
    const engine::Color current = widget ? widget->Color() : engine::Color(1, 1, 1, 1);
    ColorTween& tween = Restart<ColorTween>(object, duration, delay);
    tween.from_ = current;
    tween.to_ = color;
    return tween;
}

void ColorTween::Apply(float eased) {
    if (Widget* widget = GetComponent<Widget>()) widget->SetColor(from_ + (to_ - from_) * eased);
}

}  // namespace tarnvale::ui
