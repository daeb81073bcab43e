/*
 * Reads and writes the alpha that the tween moves, on the object's panel or else its widget.
 */
#include "platform/ui/AlphaTween.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"

namespace tarnvale::ui {

TARNVALE_UI_EXTENDED_SETTINGS(AlphaTween::Settings, Tween::Settings, from, to)
TARNVALE_REGISTER_COMPONENT(AlphaTween);

float AlphaTween::ValueOn(const engine::GameObject& object, float /*orElse*/) {
    // An object with nothing to fade counts as invisible.
    if (const Panel* panel = object.GetComponent<Panel>()) return panel->Alpha();
    // Reached only without a panel; Write picks its target in the same order, so the value read
    // belongs to the component written.
    if (const Widget* widget = object.GetComponent<Widget>()) return widget->Alpha();
    return 0;
}

// Does nothing on an object with neither component.
void AlphaTween::Write(float alpha) {
    if (Panel* panel = GetComponent<Panel>()) {
        panel->SetAlpha(alpha);
    } else if (Widget* widget = GetComponent<Widget>()) {
        widget->SetAlpha(alpha);
    }
}

}  // namespace tarnvale::ui
