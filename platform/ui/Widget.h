#pragma once

#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale::ui {

class Panel;

// Where a widget's transform sits on its rectangle.
enum class Pivot : std::int32_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Authored by name ("TopLeft"); an unknown name reads as Center.
void to_json(nlohmann::json& j, const Pivot& pivot);
void from_json(const nlohmann::json& j, Pivot& pivot);

// An axis-aligned rectangle in some transform's space.
struct Rect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    float Width() const { return xMax - xMin; }
    float Height() const { return yMax - yMin; }
    engine::Vector2 Center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    bool Contains(const engine::Vector2& p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    bool Overlaps(const Rect& o) const { return xMin <= o.xMax && o.xMin <= xMax && yMin <= o.yMax && o.yMin <= yMax; }
    bool operator==(const Rect&) const = default;
};

// A rectangle of the screen: size in whole UI units, a pivot, a colour with
// its alpha (multiplied by the alphas of the panels above it), a depth that
// orders it among its panel's widgets, anchors that tie its sides to another
// rectangle, and an optional hit area fitted to it. Labels, sprites and
// textures are widgets; a plain one is an invisible rectangle (a hit area, a
// layout box).
class Widget : public engine::Component {
public:
    enum class Side : std::int32_t { Left, Right, Bottom, Top };

    // A side tied to a target: the target's matching edge interpolated by
    // `relative` (0 its left or bottom edge, 1 its right or top edge), plus
    // `absolute` units. The target is a widget, a clipping panel or the UI
    // root; any other object counts as a point.
    struct Anchor {
        engine::Ref<engine::Transform> target;
        float relative = 0;
        int absolute = 0;
        bool IsSet() const { return target.IsSet(); }
    };

    struct Settings {
        int width = 100;
        int height = 100;
        int depth = 0;
        Pivot pivot = Pivot::Center;
        std::array<float, 4> color{1, 1, 1, 1};
        bool collider = false;
        Anchor leftAnchor;
        Anchor rightAnchor;
        Anchor bottomAnchor;
        Anchor topAnchor;
    };
    void Configure(const Settings& settings);

    static constexpr int kMinSize = 2;

    // Own alpha (the colour's) and the one drawn: times every panel above.
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha);
    float FinalAlpha() const;
    const engine::Color& Color() const { return color_; }
    void SetColor(const engine::Color& color);

    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Below kMinSize is raised to it.
    void SetWidth(int width) { SetDimensions(width, height_); }
    void SetHeight(int height) { SetDimensions(width_, height); }
    void SetDimensions(int width, int height);

    Pivot GetPivot() const { return pivot_; }
    // Keeps the transform where it is: the rectangle moves around it.
    void SetPivot(Pivot pivot) { pivot_ = pivot; }
    // The pivot as a fraction of the size from the bottom-left corner.
    static engine::Vector2 PivotOffset(Pivot pivot);

    // The rectangle in the widget's own transform space.
    Rect LocalRect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<engine::Vector3, 4> WorldCorners() const;
    // The bounds of the rectangle in another transform's space.
    Rect RectIn(const engine::Transform& relativeTo) const;
    // The bounds of every widget on the object and under it, in another
    // transform's space (inactive ones too when asked); empty without any.
    static Rect BoundsOf(const engine::GameObject& root, const engine::Transform& relativeTo, bool includeInactive);

    // Drawn at all: active, enabled, an alpha above zero and not culled by
    // the clipping panel it is in.
    bool IsVisible() const;
    // The nearest panel on this object or above it; nullptr when none.
    Panel* OwnerPanel() const;

    // The hit area fitted to the rectangle.
    bool HasCollider() const { return collider_; }
    void SetColliderEnabled(bool enabled) { collider_ = enabled; }
    // Whether a world point falls on the rectangle (the hit area must be on).
    bool HitTest(const engine::Vector3& worldPoint) const;

    const Anchor& GetAnchor(Side side) const { return anchors_[static_cast<std::size_t>(side)]; }
    void SetAnchor(Side side, Anchor anchor);
    bool IsAnchored() const;
    // Moves and resizes to the anchored sides (done at start, and whenever
    // the screen's layout changes).
    void UpdateAnchors();

    // Sizes the widget to what it shows (a sprite's pixels, a label's text).
    virtual void MakePixelPerfect() {}

protected:
    void OnStart() override;
    // After the size changed: types that keep a shape adjust here.
    virtual void OnDimensionsChanged() {}
    void ApplyDimensions(int width, int height);

private:
    engine::Color color_{1, 1, 1, 1};
    std::array<Anchor, 4> anchors_;
    int width_ = 100;
    int height_ = 100;
    int depth_ = 0;
    Pivot pivot_ = Pivot::Center;
    bool collider_ = false;
};

TARNVALE_UI_DECLARE_SETTINGS(Widget::Settings);

}  // namespace tarnvale::ui
