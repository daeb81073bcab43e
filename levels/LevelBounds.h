#pragma once

#include <cstdint>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widget.h"

namespace tarnvale {

// The level's ground rectangle between two corner points, and where a world
// position lies in it as a fraction, measured from a chosen corner and turned
// for a UI pivot (the minimap and the fog place their points with it). Only
// x and z count; everything is read from the corners' current positions.
class LevelBounds final : public SingletonComponent<LevelBounds> {
public:
    enum class Pivot : std::int32_t { UpLeft = 0, UpRight = 1, DownLeft = 2, DownRight = 3 };

    struct Settings {
        Pivot pivot = Pivot::UpLeft;
        engine::Ref<engine::Transform> upRightPoint;
        engine::Ref<engine::Transform> downLeftPoint;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    float MinX() const;
    float MaxX() const;
    float MinZ() const;
    float MaxZ() const;
    float SizeX() const { return MaxX() - MinX(); }
    float SizeZ() const { return MaxZ() - MinZ(); }
    // The pivot corner on the ground (y = 0).
    engine::Vector3 Position() const;
    // The fraction of the rectangle from the pivot corner, for a widget of
    // the given pivot; a position outside reads as its nearest border point.
    // An axis whose corners share a coordinate gives 0 (logged once).
    engine::Vector2 GetFactorPivotOffset(const engine::Vector3& position, ui::Pivot placePivot);

private:
    engine::Vector3 UpRight() const;
    engine::Vector3 DownLeft() const;
    static engine::Vector3 CornerOf(Pivot pivot, const engine::Vector3& up, const engine::Vector3& down);
    float Fraction(float value, float min, float max, float from);

    Settings settings_;
    bool flatLogged_ = false;
};

}  // namespace tarnvale
