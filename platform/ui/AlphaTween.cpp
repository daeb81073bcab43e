#include "platform/ui/AlphaTween.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"

namespace tarnvale::ui {

TARNVALE_UI_EXTENDED_SETTINGS(AlphaTween::Settings, Tween::Settings, from, to)
TARNVALE_REGISTER_COMPONENT(AlphaTween);

void AlphaTween::Configure(const Settings& settings) {
    Tween::Configure(settings);
    from_ = settings.from;
    to_ = settings.to;
}

AlphaTween& AlphaTween::Start(engine::GameObject& object, float duration, float alpha, float delay) {
    // Read before the tween exists: adding one samples nothing.
    const Panel* panel = object.GetComponent<Panel>();
    const Widget* widget = object.GetComponent<Widget>();
    const float current = panel ? panel->Alpha() : widget ? widget->Alpha() : 0.f;
    AlphaTween& tween = Restart<AlphaTween>(object, duration, delay);
    tween.from_ = current;
    tween.to_ = alpha;
    return tween;
}

float AlphaTween::Value() const {
    if (const Panel* panel = GetComponent<Panel>()) return panel->Alpha();
    if (const Widget* widget = GetComponent<Widget>()) return widget->Alpha();
    return 0;
}

void AlphaTween::Apply(float eased) {
    const float alpha = from_ + (to_ - from_) * eased;
    if (Panel* panel = GetComponent<Panel>()) {
        panel->SetAlpha(alpha);
    } else if (Widget* widget = GetComponent<Widget>()) {
        widget->SetAlpha(alpha);
    }
}

}  // namespace tarnvale::ui
