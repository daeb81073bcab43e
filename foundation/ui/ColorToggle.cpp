/*
 * Recolours a widget by toggle state: Configure stores both colours after the base settings, and
 * Apply converts the chosen one and sets it.
 */
#include "foundation/ui/ColorToggle.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(ColorToggle::Settings, TwoStateToggle::Settings, normalColor, activeColor)
TARNVALE_REGISTER_COMPONENT(ColorToggle);

void ColorToggle::Configure(const Settings& settings) {
    TwoStateToggle::Configure(settings);
    normalColor_ = settings.normalColor;
    activeColor_ = settings.activeColor;
}

ui::Widget* ColorToggle::Widget() {
    // An empty cache is searched again at each call; without a widget, Apply does nothing.
    if (!widget_) widget_ = GetComponent<ui::Widget>();
    return widget_.Get();
}

void ColorToggle::Apply(bool toggle) {
    if (ui::Widget* widget = Widget()) widget->SetColor(ui::ToColor(toggle ? activeColor_ : normalColor_));
}

}  // namespace tarnvale
