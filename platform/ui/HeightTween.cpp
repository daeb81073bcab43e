#include "platform/ui/HeightTween.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"

namespace tarnvale::ui {

TARNVALE_UI_EXTENDED_SETTINGS(HeightTween::Settings, Tween::Settings, from, to)
TARNVALE_REGISTER_COMPONENT(HeightTween);

int HeightTween::ValueOn(const engine::GameObject& object, int orElse) {
    // Without a widget there is no height to start from: start at the goal.
    const Widget* widget = object.GetComponent<Widget>();
    return widget ? widget->Height() : orElse;
}

void HeightTween::Write(float height) {
    if (Widget* widget = GetComponent<Widget>()) widget->SetHeight(static_cast<int>(std::lround(height)));
}

}  // namespace tarnvale::ui
