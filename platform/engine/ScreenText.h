#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tarnvale::engine {

class Camera;

// A line of text laid straight on the screen, in pixels with y up, over the
// scene: the overlay kind of text that needs no UI root. A camera's screen
// layer reports the one on top under a point.
class ScreenText final : public Component {
public:
    struct Settings {
        std::string text;
        Vector2 position{0, 0};  // bottom-left corner, pixels
        Vector2 size{100, 20};   // pixels
        int depth = 0;           // higher is drawn over lower
    };
    // A negative or non-finite size is logged; the text keeps its settings.
    void Configure(const Settings& settings);

    const std::string& Text() const { return settings_.text; }
    void SetText(std::string text) { settings_.text = std::move(text); }
    Vector2 Position() const { return settings_.position; }
    void SetPosition(const Vector2& position) { settings_.position = position; }
    Vector2 Size() const { return settings_.size; }
    int Depth() const { return settings_.depth; }

    // Shown (enabled, on an active object) and the point on its rectangle,
    // edges included.
    bool HitTest(const Vector2& screen) const;

    // What the camera's screen layer reports under a point: of the texts
    // hit, the highest depth, then the one later in scene order. Nothing
    // when the camera itself is off.
    static ScreenText* TopmostAt(const Camera& camera, const Vector2& screen);

private:
    Settings settings_;
};

}  // namespace tarnvale::engine
