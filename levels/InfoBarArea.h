#pragma once

#include <cstdint>

#include "platform/engine/Math.h"

namespace tarnvale::engine {
class Camera;
class Transform;
}  // namespace tarnvale::engine

namespace tarnvale {

// The screen as a bar, title or shop button saw it when it was made: its
// pixel sizes and its centre. Placing over a world point goes through the
// main camera into the level's UI layer (768 units high, origin at the
// centre), clamped against those pixel sizes.
struct InfoBarArea {
    std::int32_t areaHeight = 0;
    std::int32_t areaWidth = 0;
    engine::Vector2 beginAxesOffset{0, 0};

    // The screen of this moment.
    static InfoBarArea OfScreen();

    // The UI point over `world`, shifted up by offsetY UI units and clamped;
    // z is 0.
    engine::Vector3 ToUi(const engine::Camera& camera, const engine::Vector3& world, float offsetY) const;
    // Outside the half-screen box around the centre (in the units the point has).
    bool IsBeyondHalfScreen(const engine::Vector3& ui) const;

    // The point lies ahead of the camera (not beside it, not behind it).
    static bool IsInFrontOf(const engine::Transform& camera, const engine::Vector3& world);
};

}  // namespace tarnvale
