#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class AlphaTween;
class Button;
class Widget;
}  // namespace ui

// The see-through bar over a thing list while one of its things is picked:
// a tap on it ends the pick. Its list keeps it over the visible area. Its
// hit area (its object's widget) is on only while a thing is picked.
class ShopDragAndDropBar final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<ui::AlphaTween> viewTween;
        engine::Ref<ui::Widget> bounds;
        // Where the tab puts its tap handler; may be absent.
        engine::Ref<ui::Button> button;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // The bounds' alpha is above 0.
    bool IsShow() const;
    void Show();
    void Hide();
    // Switches the hit area of the widget on the bar's object.
    void SetHitArea(bool on);
    bool HitArea() const;
    ui::Button* Button() const { return settings_.button.Get(); }

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(ShopDragAndDropBar::Settings);

}  // namespace tarnvale
