#pragma once

#include "platform/engine/Math.h"

namespace tarnvale {

// Outlines for the debug view: a cube's front face, a rectangle, a point's
// axes and octahedron.
class DrawDebug final {
public:
    struct Rect {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };

    // Only the face at +z of the eight corners: the others would hide it in a side view.
    static void DrawCube(const engine::Vector3& pos, const engine::Color& col, const engine::Vector3& scale);
    static void DrawRect(const engine::Vector3& pos, const engine::Color& col, const engine::Vector3& scale);
    static void DrawRect(const Rect& rect, const engine::Color& col);
    static void DrawPoint(const engine::Vector3& pos, const engine::Color& col, float scale);
};

}  // namespace tarnvale
