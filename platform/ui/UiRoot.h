#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/SettingsJson.h"
#include "platform/ui/Widget.h"

namespace tarnvale::ui {

// The top of a screen's widget tree. The screen is always the same number of
// UI units high (768) whatever its pixels, and the root's origin is the
// centre of the screen; the width follows the screen's shape.
class UiRoot : public engine::Component {
public:
    struct Settings {
        int manualHeight = 768;
    };
    void Configure(const Settings& settings);

    int ManualHeight() const { return manualHeight_; }
    // UI units per screen pixel.
    float PixelSizeAdjustment() const;
    // The screen's size in UI units.
    engine::Vector2 Size() const;
    // The screen in the root's space, centred on its origin.
    Rect ScreenRect() const;
    // Screen pixels (origin bottom-left, y up) to the root's space and back.
    engine::Vector2 ScreenToUi(const engine::Vector2& pixels) const;
    engine::Vector2 UiToScreen(const engine::Vector2& units) const;

    // The root above (or on) the object; nullptr when none.
    static UiRoot* Find(const engine::GameObject& object);

private:
    int manualHeight_ = 768;
};

TARNVALE_UI_DECLARE_SETTINGS(UiRoot::Settings);

}  // namespace tarnvale::ui
