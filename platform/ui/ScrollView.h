#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/SettingsJson.h"
#include "platform/ui/Widget.h"

namespace tarnvale::ui {

class Panel;

// A list that scrolls inside its clipping panel (on the same object). A
// drag moves the object (and so its widgets) along the allowed axes while
// the panel's clip offset moves the other way, so the visible region stays
// put on the screen. The content's bounds are those of the widgets under
// it; with restrict-within-bounds on, a release springs the content back so
// the region stays inside them (or, for content smaller than the region,
// to the place the content pivot names). Drags come from the entries'
// ScrollDragSource components, or from a handler on this object.
class ScrollView : public engine::Component, public PointerHandler {
public:
    enum class Movement : std::int32_t { Horizontal, Vertical, Unrestricted, Custom };

    struct Settings {
        Movement movement = Movement::Vertical;
        Pivot contentPivot = Pivot::TopLeft;
        bool restrictWithinPanel = true;
        bool disableDragIfFits = false;
        float springStrength = 13;
        std::array<float, 2> customMovement{1, 0};
    };
    void Configure(const Settings& settings);

    Movement GetMovement() const { return movement_; }
    void SetMovement(Movement movement) { movement_ = movement; }
    bool CanMoveHorizontally() const;
    bool CanMoveVertically() const;
    Pivot ContentPivot() const { return contentPivot_; }
    bool RestrictsWithinPanel() const { return restrictWithinPanel_; }
    Panel* ClipPanel() const { return panel_.Get(); }

    // The content's bounds in this object's space; computed once until
    // invalidated (kinds of scroll view may keep them longer).
    virtual Rect Bounds();
    void InvalidateBounds() { calculatedBounds_ = false; }
    // The bounds of the widgets under this object, now, in its space;
    // inactive ones too when asked.
    Rect RelativeBounds(bool includeInactive) const;

    // Moves the content by `delta` (this object's space), the clip region
    // staying where it is on the screen.
    void MoveRelative(const engine::Vector2& delta);
    // Places the content so the region shows the fraction (0 left or top,
    // 1 right or bottom) of the bounds along each movable axis.
    void SetDragAmount(float x, float y, bool updateScrollbars);
    // Brings the region back inside the bounds: at once, or by the spring.
    // False when nothing needed to move.
    bool RestrictWithinBounds(bool instant);
    // How far the content must move to fit (zero when it fits).
    engine::Vector2 ConstrainOffset();

    bool IsPressed() const { return pressed_; }
    bool IsSpringing() const { return springing_; }
    // Springs the content's local position to `target` with that strength
    // (the scroll view's own strength for its later springs stays).
    void SpringTo(const engine::Vector3& target, float strength);
    engine::Vector2 SpringTarget() const { return springTarget_; }
    float ActiveSpringStrength() const { return activeSpringStrength_; }

    // Drags delivered here (from the entries or this object).
    void Press(bool pressed);
    void Drag(const engine::Vector2& delta);

    void OnPointerPress(bool pressed) override { Press(pressed); }
    void OnPointerDrag(const engine::Vector2& delta) override { Drag(delta); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

    // The toolkit's own state, open to kinds of scroll view.
    bool calculatedBounds_ = false;
    Rect bounds_;
    Pivot contentPivot_ = Pivot::TopLeft;
    bool pressed_ = false;

private:
    bool ShouldMove();

    engine::Ref<Panel> panel_;
    engine::Vector2 springTarget_{0, 0};
    engine::Vector2 customMovement_{1, 0};
    Movement movement_ = Movement::Vertical;
    float springStrength_ = 13;
    float activeSpringStrength_ = 13;
    bool restrictWithinPanel_ = true;
    bool disableDragIfFits_ = false;
    bool springing_ = false;
};

TARNVALE_UI_DECLARE_SETTINGS(ScrollView::Settings);

// On a list entry: its drags scroll the scroll view above it.
class ScrollDragSource final : public engine::Component, public PointerHandler {
public:
    ScrollView* Target();
    void OnPointerPress(bool pressed) override;
    void OnPointerDrag(const engine::Vector2& delta) override;

private:
    engine::Ref<ScrollView> target_;
};

}  // namespace tarnvale::ui
