/*
 * Checks a screen text's settings and answers which text lies under a point. TopmostAt takes its
 * candidates from the scene search and narrows them with HitTest, then by depth.
 */
#include "platform/engine/ScreenText.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/MathJson.h"
#include "platform/engine/SceneManager.h"

namespace tarnvale::engine {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ScreenText::Settings, text, position, size, depth)
TARNVALE_REGISTER_COMPONENT(ScreenText);

// All or nothing: one bad number rejects the whole set, text and depth included. A zero size
// passes.
void ScreenText::Configure(const Settings& settings) {
    const bool sized = std::isfinite(settings.size.x) && std::isfinite(settings.size.y) && settings.size.x >= 0 &&
                       settings.size.y >= 0;
    if (!sized || !std::isfinite(settings.position.x) || !std::isfinite(settings.position.y)) {
        Log::Error(
            "ScreenText: a size must be finite and not negative, a position finite; the text keeps its settings");
        return;
    }
    settings_ = settings;
}

// With position (10, 10) and size (100, 20), x from 10 to 110 and y from 10 to 30 hit. The enabled
// check matters to TopmostAt, whose search looks only at whether objects are active.
bool ScreenText::HitTest(const Vector2& screen) const {
    if (!IsActiveAndEnabled()) return false;
    const Vector2 from = settings_.position;
    const Vector2 to = settings_.position + settings_.size;
    return screen.x >= from.x && screen.x <= to.x && screen.y >= from.y && screen.y <= to.y;
}

// The camera serves only as an on/off gate; its view plays no part in the hit.
ScreenText* ScreenText::TopmostAt(const Camera& camera, const Vector2& screen) {
    if (!camera.IsActiveAndEnabled()) return nullptr;
    ScreenText* top = nullptr;
    for (ScreenText* text : ActiveComponentsOf<ScreenText>()) {
        if (!text->HitTest(screen)) continue;
        // Later in scene order wins a tie: it is drawn last.
        if (!top || text->Depth() >= top->Depth()) top = text;
    }
    return top;
}

}  // namespace tarnvale::engine

namespace tarnvale::engine::detail {
bool ScreenTextRegistered() { return tarnvale_registered_ScreenText; }
}  // namespace tarnvale::engine::detail
