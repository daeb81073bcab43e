/*
 * Measures where a world position lies in the level's rectangle and turns the result to suit a
 * widget's pivot. GetFactorPivotOffset reads both corners, picks the pivot corner, takes a signed
 * fraction along x and z, and maps the pair to the widget's axes. Corners are read afresh at each
 * call, so moving them takes effect at once. The one thing remembered between calls is that a flat
 * rectangle was reported.
 */
#include "levels/LevelBounds.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

// Pivots are stored by name; an unknown name reads as the first entry, UpLeft.
NLOHMANN_JSON_SERIALIZE_ENUM(LevelBounds::Pivot, {{LevelBounds::Pivot::UpLeft, "UpLeft"},
                                                  {LevelBounds::Pivot::UpRight, "UpRight"},
                                                  {LevelBounds::Pivot::DownLeft, "DownLeft"},
                                                  {LevelBounds::Pivot::DownRight, "DownRight"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelBounds::Settings, pivot, upRightPoint, downLeftPoint)
TARNVALE_REGISTER_COMPONENT(LevelBounds);

// An unset corner counts as the world origin.
engine::Vector3 LevelBounds::UpRight() const {
    const engine::Transform* point = settings_.upRightPoint.Get();
    return point ? point->Position() : engine::Vector3{0, 0, 0};
}

engine::Vector3 LevelBounds::DownLeft() const {
    const engine::Transform* point = settings_.downLeftPoint.Get();
    return point ? point->Position() : engine::Vector3{0, 0, 0};
}

// Both corners are compared, so the bounds hold even if the two points are swapped.
float LevelBounds::MinX() const { return std::min(UpRight().x, DownLeft().x); }
float LevelBounds::MaxX() const { return std::max(UpRight().x, DownLeft().x); }
float LevelBounds::MinZ() const { return std::min(UpRight().z, DownLeft().z); }
float LevelBounds::MaxZ() const { return std::max(UpRight().z, DownLeft().z); }

engine::Vector3 LevelBounds::Position() const { return CornerOf(settings_.pivot, UpRight(), DownLeft()); }

// Right takes x from the first point and left from the second; up and down do the same with z. For
// points (10, 5, 20) and (-10, 5, 0), UpLeft is (-10, 0, 20).
engine::Vector3 LevelBounds::CornerOf(Pivot pivot, const engine::Vector3& up, const engine::Vector3& down) {
    switch (pivot) {
        case Pivot::UpLeft: return {down.x, 0, up.z};
        case Pivot::UpRight: return {up.x, 0, up.z};
        case Pivot::DownLeft: return {down.x, 0, down.z};
        case Pivot::DownRight: return {up.x, 0, down.z};
    }
    return {0, 0, 0};
}

float LevelBounds::Fraction(float value, float min, float max, float from) {
    // A rectangle flat on an axis has no fraction there: 0, said once.
    if (!(max > min)) {
        // One flag serves both axes, so a second flat axis adds no message.
        if (!flatLogged_) {
            flatLogged_ = true;
            Console::Warning("LevelBounds", "GetFactorPivotOffset()", GetGameObject().Name(),
                             "has corner points with an equal x or z; that axis reads 0");
        }
        return 0;
    }
    // The sign tells the side: measured from the low end it runs 0 to 1, from the high end 0 to
    // -1. With bounds 0 and 100, a value of 25 measured from 100 gives -0.75.
    return (std::clamp(value, min, max) - from) / (max - min);
}

engine::Vector2 LevelBounds::GetFactorPivotOffset(const engine::Vector3& position, ui::Pivot placePivot) {
    // Each corner read once: the minimap asks for every marker every frame.
    const engine::Vector3 up = UpRight();
    const engine::Vector3 down = DownLeft();
    const engine::Vector3 corner = CornerOf(settings_.pivot, up, down);
    float fx = Fraction(position.x, std::min(up.x, down.x), std::max(up.x, down.x), corner.x);
    float fz = Fraction(position.z, std::min(up.z, down.z), std::max(up.z, down.z), corner.z);
    // Together with the choice of u and v below, this flip makes both run from 0 at the pivot
    // corner to -1 at the far side, for each of the four pivots, provided the corner points are
    // not swapped. The cases below rely on that.
    if (settings_.pivot == Pivot::DownLeft || settings_.pivot == Pivot::DownRight) {
        fx = -fx;
        fz = -fz;
    }
    const bool acrossX = settings_.pivot == Pivot::UpLeft || settings_.pivot == Pivot::DownRight;
    const float u = acrossX ? -fx : fz;
    const float v = acrossX ? fz : fx;
    // Example: an UpLeft pivot, bounds 0 to 100 on both axes and a position at x 25, z 75 make u
    // and v both -0.25. TopLeft then gives (0.25, -0.25) and Center gives (-0.25, 0.25). The
    // halves move the origin from a corner to the middle of a side or of the widget.
    switch (placePivot) {
        case ui::Pivot::TopLeft: return {-u, v};
        case ui::Pivot::Top: return {-0.5f - u, v};
        case ui::Pivot::TopRight: return {v, u};
        case ui::Pivot::Left: return {-v, -0.5f - u};
        case ui::Pivot::Center: return {-0.5f - u, v + 0.5f};
        case ui::Pivot::Right: return {v, u + 0.5f};
        case ui::Pivot::BottomLeft: return {-v, -u};
        case ui::Pivot::Bottom: return {u + 0.5f, -v};
        case ui::Pivot::BottomRight: return {u, -v};
    }
    return {0, 0};
}

}  // namespace tarnvale
