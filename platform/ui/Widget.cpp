/*
 * Works out a widget's rectangle from its size and pivot, and answers bounds, visibility and hit
 * questions from it. LocalRect is the base: WorldCorners carries it into world space, and RectIn
 * and BoundsOf bring those corners into another transform's space. UpdateAnchors goes the other
 * way, reading the rectangles of the anchor targets and writing the widget's size and position.
 * The rectangles are not cached, so each answer follows the transform as it is at the call.
 */
#include "platform/ui/Widget.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/UiRoot.h"

namespace tarnvale::ui {

namespace {
// Indexed by the value of Pivot, so the order must match the enum; both JSON conversions rely on
// it.
constexpr const char* kPivotNames[] = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                                       "Right",   "BottomLeft", "Bottom",   "BottomRight"};
}  // namespace

void to_json(nlohmann::json& j, const Pivot& pivot) {
    const auto index = static_cast<std::size_t>(pivot);
    j = index < std::size(kPivotNames) ? kPivotNames[index] : "Center";
}

void from_json(const nlohmann::json& j, Pivot& pivot) {
    // Set first, so that a value that is not a string, or a name that matches none exactly (case
    // counts), leaves Center.
    pivot = Pivot::Center;
    if (!j.is_string()) return;
    const auto& name = j.get_ref<const std::string&>();
    for (std::size_t i = 0; i < std::size(kPivotNames); ++i) {
        if (name == kPivotNames[i]) pivot = static_cast<Pivot>(i);
    }
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Widget::Anchor, target, relative, absolute)
TARNVALE_UI_SETTINGS(Widget::Settings, width, height, depth, pivot, color, collider, leftAnchor, rightAnchor,
                     bottomAnchor, topAnchor)
TARNVALE_REGISTER_COMPONENT(Widget);

// Only stores the values: it neither calls OnDimensionsChanged nor moves anything. The anchors
// take effect when OnStart or a caller runs UpdateAnchors.
void Widget::Configure(const Settings& settings) {
    width_ = std::max(kMinSize, settings.width);
    height_ = std::max(kMinSize, settings.height);
    depth_ = settings.depth;
    pivot_ = settings.pivot;
    color_ = ToColor(settings.color);
    color_.a = engine::Clamp01(color_.a);
    collider_ = settings.collider;
    // Must stay in the order of Side, since SetAnchor, GetAnchor and UpdateAnchors index this
    // array by it.
    anchors_ = {settings.leftAnchor, settings.rightAnchor, settings.bottomAnchor, settings.topAnchor};
}

void Widget::SetAlpha(float alpha) { color_.a = engine::Clamp01(alpha); }

void Widget::SetColor(const engine::Color& color) {
    color_ = color;
    color_.a = engine::Clamp01(color_.a);
}

float Widget::FinalAlpha() const {
    const Panel* panel = OwnerPanel();
    return panel ? color_.a * panel->FinalAlpha() : color_.a;
}

void Widget::SetDimensions(int width, int height) {
    // The hook runs after the clamped size is stored. An override that corrects the size should
    // use ApplyDimensions, because SetDimensions would call the hook again.
    ApplyDimensions(width, height);
    OnDimensionsChanged();
}

void Widget::ApplyDimensions(int width, int height) {
    width_ = std::max(kMinSize, width);
    height_ = std::max(kMinSize, height);
}

engine::Vector2 Widget::PivotOffset(Pivot pivot) {
    switch (pivot) {
        case Pivot::TopLeft: return {0, 1};
        case Pivot::Top: return {0.5f, 1};
        case Pivot::TopRight: return {1, 1};
        case Pivot::Left: return {0, 0.5f};
        case Pivot::Center: return {0.5f, 0.5f};
        case Pivot::Right: return {1, 0.5f};
        case Pivot::BottomLeft: return {0, 0};
        case Pivot::Bottom: return {0.5f, 0};
        case Pivot::BottomRight: return {1, 0};
    }
    return {0.5f, 0.5f};
}

Rect Widget::LocalRect() const {
    const engine::Vector2 offset = PivotOffset(pivot_);
    const float w = static_cast<float>(width_);
    const float h = static_cast<float>(height_);
    // The transform is the local origin, so the rectangle is shifted back by the pivot's share of
    // the size: 100x40 with TopLeft (0, 1) spans x 0 to 100 and y -40 to 0.
    const float x = -offset.x * w;
    const float y = -offset.y * h;
    return Rect{x, y, x + w, y + h};
}

std::array<engine::Vector3, 4> Widget::WorldCorners() const {
    const Rect r = LocalRect();
    const engine::Transform& t = GetTransform();
    return {t.TransformPoint({r.xMin, r.yMin, 0}), t.TransformPoint({r.xMin, r.yMax, 0}),
            t.TransformPoint({r.xMax, r.yMax, 0}), t.TransformPoint({r.xMax, r.yMin, 0})};
}

Rect Widget::BoundsOf(const engine::GameObject& root, const engine::Transform& relativeTo, bool includeInactive) {
    bool any = false;
    Rect out;
    for (const Widget* widget : root.GetComponentsInChildren<Widget>(includeInactive)) {
        const Rect r = widget->RectIn(relativeTo);
        // The first rectangle is taken whole; merging it with the zero rectangle would pull the
        // origin into the bounds.
        if (!any) {
            out = r;
            any = true;
            continue;
        }
        out = Rect{std::min(out.xMin, r.xMin), std::min(out.yMin, r.yMin), std::max(out.xMax, r.xMax),
                   std::max(out.yMax, r.yMax)};
    }
    return out;
}

Rect Widget::RectIn(const engine::Transform& relativeTo) const {
    const auto corners = WorldCorners();
    Rect out;
    // All four corners count, because the target space may be turned against this one: for a
    // square turned by 45 degrees, two opposite corners alone would give a width or height of
    // zero.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const engine::Vector3 p = relativeTo.InverseTransformPoint(corners[i]);
        if (i == 0) {
            out = Rect{p.x, p.y, p.x, p.y};
            continue;
        }
        out.xMin = std::min(out.xMin, p.x);
        out.yMin = std::min(out.yMin, p.y);
        out.xMax = std::max(out.xMax, p.x);
        out.yMax = std::max(out.yMax, p.y);
    }
    return out;
}

Panel* Widget::OwnerPanel() const { return Panel::Find(GetGameObject()); }

bool Widget::IsVisible() const {
    if (!IsActiveAndEnabled() || FinalAlpha() <= 0) return false;
    const Panel* panel = OwnerPanel();
    // A widget under no panel has nothing to cull it.
    return !panel || panel->IsVisible(*this);
}

// Looks only at the hit area flag, the scale and the rectangle; activity, alpha and panel clipping
// are left to the caller.
bool Widget::HitTest(const engine::Vector3& worldPoint) const {
    if (!collider_) return false;
    // Shrunk to nothing (a pop-in not yet played) it covers no point; the
    // inverse below would fold every point of the screen onto its centre.
    const engine::Vector3 scale = GetTransform().WorldScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    const engine::Vector3 local = GetTransform().InverseTransformPoint(worldPoint);
    // Local z is dropped, so depth in front of or behind the widget does not matter, and points on
    // the border count as hits.
    return LocalRect().Contains({local.x, local.y});
}

void Widget::SetAnchor(Side side, Anchor anchor) { anchors_[static_cast<std::size_t>(side)] = std::move(anchor); }

bool Widget::IsAnchored() const {
    return std::any_of(anchors_.begin(), anchors_.end(), [](const Anchor& a) { return a.IsSet(); });
}

void Widget::OnStart() {
    // Without anchors the widget keeps its configured size and place, and OnDimensionsChanged is
    // not called.
    if (IsAnchored()) UpdateAnchors();
}

namespace {
// The rectangle an anchor target offers, in `space`.
Rect TargetRect(const engine::Transform& target, const engine::Transform* space) {
    const engine::GameObject& object = target.GetGameObject();
    // A null space means the anchored widget has no parent, so its local position is already in
    // world space.
    auto toSpace = [space](const engine::Vector3& world) {
        return space ? space->InverseTransformPoint(world) : world;
    };
    if (const Widget* widget = object.GetComponent<Widget>()) {
        if (space) return widget->RectIn(*space);
        const auto c = widget->WorldCorners();
        return Rect{c[0].x, c[0].y, c[2].x, c[2].y};
    }
    Rect local;
    bool hasRect = false;
    // A clipping panel goes before a root on the same object; a panel that does not clip falls
    // through to the root's screen rectangle.
    if (const Panel* panel = object.GetComponent<Panel>(); panel && panel->Clips()) {
        local = panel->ClipRect();
        hasRect = true;
    } else if (const UiRoot* root = object.GetComponent<UiRoot>()) {
        local = root->ScreenRect();
        hasRect = true;
    }
    if (!hasRect) {
        const engine::Vector3 p = toSpace(target.Position());
        // Low and high edges coincide here, so an anchor's relative part has no effect and only
        // its absolute offset counts.
        return Rect{p.x, p.y, p.x, p.y};
    }
    const engine::Vector3 a = toSpace(target.TransformPoint({local.xMin, local.yMin, 0}));
    const engine::Vector3 b = toSpace(target.TransformPoint({local.xMax, local.yMax, 0}));
    // Sorted again, since a negative scale between the two spaces can swap the corners.
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}
}  // namespace

// Works in the parent's space. Targets are read as they stand now, so a target that is itself
// anchored has to be updated before the widgets tied to it.
void Widget::UpdateAnchors() {
    const engine::Transform& own = GetTransform();
    const engine::Transform* space = own.Parent();
    const engine::Vector3 position = own.LocalPosition();
    const Rect current = [&] {
        Rect r = LocalRect();
        return Rect{r.xMin + position.x, r.yMin + position.y, r.xMax + position.x, r.yMax + position.y};
    }();
    // Same order as Side. A side without a live target keeps its present edge, so anchoring one
    // side stretches the widget: with edges -50 and 50, a left anchor at -200 makes it 250 wide.
    float edges[4] = {current.xMin, current.xMax, current.yMin, current.yMax};
    for (std::size_t side = 0; side < anchors_.size(); ++side) {
        const Anchor& anchor = anchors_[side];
        const engine::Transform* target = anchor.target.Get();
        if (!target) continue;
        const Rect t = TargetRect(*target, space);
        const bool horizontal = side < 2;
        const float low = horizontal ? t.xMin : t.yMin;
        const float high = horizontal ? t.xMax : t.yMax;
        // A target from -200 to 200 with relative 1 and absolute -10 puts the edge at 190.
        edges[side] = low + (high - low) * anchor.relative + static_cast<float>(anchor.absolute);
    }
    const int width = static_cast<int>(std::lround(edges[1] - edges[0]));
    const int height = static_cast<int>(std::lround(edges[3] - edges[2]));
    // Edges that cross give a negative size, which is raised to kMinSize. The hook is held back
    // until the position is set too.
    ApplyDimensions(width, height);
    const engine::Vector2 offset = PivotOffset(pivot_);
    // Uses the clamped width_, so the left and bottom edges hold and any extra size grows right
    // and up. With left edge -200, width 250 and a Center pivot, x is -200 + 125 = -75.
    const float x = edges[0] + offset.x * static_cast<float>(width_);
    const float y = edges[2] + offset.y * static_cast<float>(height_);
    GetTransform().SetLocalPosition({x, y, position.z});
    OnDimensionsChanged();
}

}  // namespace tarnvale::ui
