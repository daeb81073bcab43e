/*
 * Moves one side of a widget between two anchor settings. Configure copies the authored values
 * into members after the base class has taken its own, and Apply picks the active or normal pair
 * by the toggle value and writes it to the chosen side.
 */
#include "foundation/ui/AncherToggle.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(AncherToggle::Settings, TwoStateToggle::Settings, applyForSide, normalStatePivot,
                              normalStateOffset, activeStatePivot, activeStateOffset, setAtlasButton)
TARNVALE_REGISTER_COMPONENT(AncherToggle);

void AncherToggle::Configure(const Settings& settings) {
    TwoStateToggle::Configure(settings);
    applyForSide_ = settings.applyForSide;
    normalStatePivot_ = settings.normalStatePivot;
    normalStateOffset_ = settings.normalStateOffset;
    activeStatePivot_ = settings.activeStatePivot;
    activeStateOffset_ = settings.activeStateOffset;
    setAtlasButton_ = settings.setAtlasButton;
}

ui::Widget* AncherToggle::Widget() {
    // Looked up again whenever the cached reference is empty, so a widget that was not there at
    // first can still be found later.
    if (!widget_) widget_ = GetComponent<ui::Widget>();
    return widget_.Get();
}

void AncherToggle::Apply(bool toggle) {
    ui::Widget* widget = Widget();
    if (!widget) return;
    using Side = ui::Widget::Side;
    bool known = true;
    Side side = Side::Top;
    switch (applyForSide_) {
        case AnchorSide::Top: side = Side::Top; break;
        case AnchorSide::Left: side = Side::Left; break;
        case AnchorSide::Right: side = Side::Right; break;
        case AnchorSide::Bottom: side = Side::Bottom; break;
        default: known = false; break;
    }
    if (known) {
        // The anchor is read, changed and written back, so its fields other than target and
        // absolute keep their values.
        ui::Widget::Anchor anchor = widget->GetAnchor(side);
        anchor.target = toggle ? activeStatePivot_ : normalStatePivot_;
        anchor.absolute = toggle ? activeStateOffset_ : normalStateOffset_;
        widget->SetAnchor(side, anchor);
    }
    // Runs even when the side was not one of the four and no anchor was changed.
    widget->UpdateAnchors();
}

}  // namespace tarnvale
