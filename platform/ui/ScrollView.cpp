/*
 * Scrolls content by moving this object one way and its panel's clip offset the other. Drags, drag
 * amounts, instant corrections and the spring all go through MoveRelative, which keeps the two in
 * step. A press stops a running spring, a release may start one, and OnUpdate carries it to its
 * target. The bounds are cached in the object's own space, so scrolling leaves them valid, while
 * changed content needs InvalidateBounds.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale::ui {

// A string not listed reads as the first entry, Horizontal, while a missing key keeps the struct's
// default, Vertical.
NLOHMANN_JSON_SERIALIZE_ENUM(ScrollView::Movement, {{ScrollView::Movement::Horizontal, "Horizontal"},
                                                    {ScrollView::Movement::Vertical, "Vertical"},
                                                    {ScrollView::Movement::Unrestricted, "Unrestricted"},
                                                    {ScrollView::Movement::Custom, "Custom"}})
TARNVALE_UI_SETTINGS(ScrollView::Settings, movement, contentPivot, restrictWithinPanel, disableDragIfFits,
                     springStrength, customMovement)
TARNVALE_REGISTER_COMPONENT(ScrollView);
TARNVALE_REGISTER_COMPONENT(ScrollDragSource);

void ScrollView::Configure(const Settings& settings) {
    movement_ = settings.movement;
    contentPivot_ = settings.contentPivot;
    restrictWithinPanel_ = settings.restrictWithinPanel;
    disableDragIfFits_ = settings.disableDragIfFits;
    // Zero or less keeps the strength already set; at 0 the spring's step in OnUpdate would be 0
    // and it would never arrive.
    if (settings.springStrength > 0) springStrength_ = settings.springStrength;
    activeSpringStrength_ = springStrength_;
    customMovement_ = {settings.customMovement[0], settings.customMovement[1]};
}

void ScrollView::OnCreate() {
    panel_ = GetComponent<Panel>();
    if (!panel_) engine::Log::Error("ScrollView: '" + GetGameObject().Name() + "' has no clipping panel");
}

bool ScrollView::CanMoveHorizontally() const {
    return movement_ == Movement::Horizontal || movement_ == Movement::Unrestricted ||
           (movement_ == Movement::Custom && customMovement_.x != 0);
}

bool ScrollView::CanMoveVertically() const {
    return movement_ == Movement::Vertical || movement_ == Movement::Unrestricted ||
           (movement_ == Movement::Custom && customMovement_.y != 0);
}

Rect ScrollView::RelativeBounds(bool includeInactive) const {
    return Widget::BoundsOf(GetGameObject(), GetTransform(), includeInactive);
}

Rect ScrollView::Bounds() {
    if (!calculatedBounds_) {
        calculatedBounds_ = true;
        bounds_ = RelativeBounds(false);
    }
    return bounds_;
}

void ScrollView::MoveRelative(const engine::Vector2& delta) {
    engine::Transform& own = GetTransform();
    const engine::Vector3 p = own.LocalPosition();
    own.SetLocalPosition({p.x + delta.x, p.y + delta.y, p.z});
    // Without this opposite change the clip region would travel with the object and nothing would
    // appear to scroll.
    if (Panel* panel = panel_.Get()) panel->SetClipOffset(panel->ClipOffset() - delta);
}

// Finds the point of the content that belongs at the region's centre and moves it there. Bounds
// from -1000 to 0 and a region 200 high give top -100 and bottom -900; y = 0.25 picks -300, so
// with the region's centre at -100 the content moves up by 200.
void ScrollView::SetDragAmount(float x, float y, bool /*updateScrollbars*/) {
    Panel* panel = panel_.Get();
    if (!panel) return;
    const Rect b = Bounds();
    const Rect clip = panel->ClipRect();
    const float hw = clip.Width() / 2;
    const float hh = clip.Height() / 2;
    const float left = b.xMin + hw;
    const float right = b.xMax - hw;
    const float top = b.yMax - hh;
    const float bottom = b.yMin + hh;
    const engine::Vector2 centre = clip.Center();
    engine::Vector2 move{0, 0};
    if (CanMoveHorizontally()) move.x = centre.x - (left + (right - left) * x);
    if (CanMoveVertically()) move.y = centre.y - (top + (bottom - top) * y);
    MoveRelative(move);
}

engine::Vector2 ScrollView::ConstrainOffset() {
    Panel* panel = panel_.Get();
    if (!panel) return {0, 0};
    const Rect b = Bounds();
    const Rect clip = panel->ClipRect();
    const engine::Vector2 pivot = Widget::PivotOffset(contentPivot_);
    // Solves one axis. For a region 0..200, content at 50..400 leaves a gap at the low end and
    // yields -50, while content at -300..150 yields 50. Larger content cannot leave both gaps at
    // once.
    auto axis = [](float bMin, float bMax, float cMin, float cMax, float p) {
        const float bSize = bMax - bMin;
        const float cSize = cMax - cMin;
        // Content 0..100 in a region 0..300 with pivot 0.5 yields 100, which centres it.
        if (bSize <= cSize) return cMin + (cSize - bSize) * p - bMin;  // small content sits at its pivot
        if (bMin > cMin) return cMin - bMin;
        if (bMax < cMax) return cMax - bMax;
        return 0.f;
    };
    engine::Vector2 offset{0, 0};
    if (CanMoveHorizontally()) offset.x = axis(b.xMin, b.xMax, clip.xMin, clip.xMax, pivot.x);
    if (CanMoveVertically()) offset.y = axis(b.yMin, b.yMax, clip.yMin, clip.yMax, pivot.y);
    return offset;
}

bool ScrollView::RestrictWithinBounds(bool instant) {
    const engine::Vector2 offset = ConstrainOffset();
    // Offsets under a thousandth count as in place, so float error starts no spring.
    if (std::abs(offset.x) < 0.001f && std::abs(offset.y) < 0.001f) return false;
    if (instant) {
        springing_ = false;
        MoveRelative(offset);
    } else {
        const engine::Vector3 p = GetTransform().LocalPosition();
        springTarget_ = {p.x + offset.x, p.y + offset.y};
        // Drops a strength that an earlier SpringTo may have left.
        activeSpringStrength_ = springStrength_;
        springing_ = true;
    }
    return true;
}

bool ScrollView::ShouldMove() {
    if (!disableDragIfFits_) return true;
    Panel* panel = panel_.Get();
    if (!panel) return false;
    const Rect b = Bounds();
    const Rect clip = panel->ClipRect();
    return (CanMoveHorizontally() && b.Width() > clip.Width()) || (CanMoveVertically() && b.Height() > clip.Height());
}

void ScrollView::SpringTo(const engine::Vector3& target, float strength) {
    springTarget_ = {target.x, target.y};
    activeSpringStrength_ = strength > 0 ? strength : springStrength_;
    springing_ = true;
}

void ScrollView::Press(bool pressed) {
    pressed_ = pressed;
    if (pressed) {
        springing_ = false;
        return;
    }
    if (restrictWithinPanel_) RestrictWithinBounds(false);
}

void ScrollView::Drag(const engine::Vector2& delta) {
    if (!ShouldMove()) return;
    engine::Vector2 move = delta;
    // The custom factors scale the drag as well as open the axes: (0.5, 0) turns a drag of (10, 4)
    // into (5, 0).
    if (movement_ == Movement::Custom) {
        move = {delta.x * customMovement_.x, delta.y * customMovement_.y};
    } else {
        if (!CanMoveHorizontally()) move.x = 0;
        if (!CanMoveVertically()) move.y = 0;
    }
    // Past the bounds the content follows the finger at half the pace.
    if (restrictWithinPanel_) {
        // Measured before the move, so the drag that first crosses the edge still goes at full
        // pace. Each axis is slowed on its own.
        const engine::Vector2 outside = ConstrainOffset();
        if (outside.x != 0) move.x *= 0.5f;
        if (outside.y != 0) move.y *= 0.5f;
    }
    MoveRelative(move);
}

void ScrollView::OnUpdate() {
    // A finger's press stops the spring (Press); the pressed flag a list sets
    // when it culls an entry must not hold a spring already under way.
    if (!springing_) return;
    const engine::Vector3 p = GetTransform().LocalPosition();
    const engine::Vector2 at{p.x, p.y};
    // The exponential makes the pace independent of the frame rate: two short frames cover as much
    // as one of their total length. Strength 13 over 0.1 s covers about 73% of the way.
    const float t = 1 - std::exp(-activeSpringStrength_ * engine::Time::UnscaledDeltaTime());
    engine::Vector2 next = at + (springTarget_ - at) * t;
    // The decay never quite reaches the target by itself, so the last half unit is taken in one
    // step.
    if (glm::length(springTarget_ - next) < 0.5f) {
        next = springTarget_;
        springing_ = false;
    }
    MoveRelative(next - at);
}

// Searched on first use and then kept; while the ref holds a view, moving the entry under another
// one changes nothing. With no view found, the pointer handlers do nothing.
ScrollView* ScrollDragSource::Target() {
    if (!target_) target_ = GetGameObject().GetComponentInParent<ScrollView>();
    return target_.Get();
}

void ScrollDragSource::OnPointerPress(bool pressed) {
    if (ScrollView* view = Target()) view->Press(pressed);
}

void ScrollDragSource::OnPointerDrag(const engine::Vector2& delta) {
    if (ScrollView* view = Target()) view->Drag(delta);
}

}  // namespace tarnvale::ui
