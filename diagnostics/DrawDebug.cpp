/*
 * Draws wireframe shapes as engine debug lines. Each shape builds its corner points around a
 * centre, then passes them with a table of index pairs to one shared helper that draws a line per
 * pair. The order of the points therefore matters: the index tables refer to them by position.
 */
#include "diagnostics/DrawDebug.h"

#include <array>
#include <utility>

#include "platform/engine/DebugLines.h"

namespace tarnvale {
namespace {

using engine::Vector3;

// Both sizes are deduced from the arrays. The indices in the pairs are not checked, so they must
// lie between 0 and N - 1.
template <std::size_t N, std::size_t M>
void DrawEdges(const std::array<Vector3, N>& points, const std::array<std::pair<int, int>, M>& edges,
               const engine::Color& col) {
    for (const auto& [a, b] : edges) {
        engine::DebugLines::Draw(points[static_cast<std::size_t>(a)], points[static_cast<std::size_t>(b)], col);
    }
}

// A closed loop through points 0 to 3. Callers must list those four going round the outline; any
// other order would draw diagonals.
constexpr std::array<std::pair<int, int>, 4> kFace{{{0, 1}, {1, 2}, {2, 3}, {3, 0}}};

}  // namespace

void DrawDebug::DrawCube(const Vector3& pos, const engine::Color& col, const Vector3& scale) {
    // The scale is the full edge length, so half of it goes to each side: scale 2 at the origin
    // gives corners at -1 and 1.
    const Vector3 h = scale * 0.5f;
    // The four +z corners must stay first, since kFace reaches only indices 0 to 3.
    const std::array<Vector3, 8> corners{pos + Vector3(h.x, h.y, h.z),    pos + Vector3(-h.x, h.y, h.z),
                                         pos + Vector3(-h.x, -h.y, h.z),  pos + Vector3(h.x, -h.y, h.z),
                                         pos + Vector3(h.x, h.y, -h.z),   pos + Vector3(-h.x, h.y, -h.z),
                                         pos + Vector3(-h.x, -h.y, -h.z), pos + Vector3(h.x, -h.y, -h.z)};
    DrawEdges(corners, kFace, col);
}

// The rectangle lies half of scale.z in front of pos: scale (4, 2, 2) at the origin spans x -2 to
// 2 and y -1 to 1 at z = 1.
void DrawDebug::DrawRect(const Vector3& pos, const engine::Color& col, const Vector3& scale) {
    const Vector3 h = scale * 0.5f;
    const std::array<Vector3, 4> corners{pos + Vector3(h.x, h.y, h.z), pos + Vector3(-h.x, h.y, h.z),
                                         pos + Vector3(-h.x, -h.y, h.z), pos + Vector3(h.x, -h.y, h.z)};
    DrawEdges(corners, kFace, col);
}

void DrawDebug::DrawRect(const Rect& rect, const engine::Color& col) {
    // A Rect starts at its lowest x and y, while the other overload wants the centre: x 1 with
    // width 4 becomes centre 3 and spans 1 to 5.
    DrawRect(Vector3(rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f, 0.0f), col,
             Vector3(rect.width, rect.height, 0.0f));
}

// Here scale is the reach from the centre in each direction, so an axis is twice as long as scale.
void DrawDebug::DrawPoint(const Vector3& pos, const engine::Color& col, float scale) {
    const Vector3 up(0.0f, 1.0f, 0.0f);
    const Vector3 right(1.0f, 0.0f, 0.0f);
    const Vector3 forward(0.0f, 0.0f, 1.0f);
    const std::array<Vector3, 6> points{pos + up * scale,    pos - up * scale,      pos + right * scale,
                                        pos - right * scale, pos + forward * scale, pos - forward * scale};
    // Opposite tips are neighbours in the points. The first three pairs are the axes; the other
    // twelve join tips that are not opposite and form the octahedron.
    constexpr std::array<std::pair<int, int>, 15> kEdges{{{0, 1},
                                                          {2, 3},
                                                          {4, 5},
                                                          {0, 2},
                                                          {0, 3},
                                                          {0, 4},
                                                          {0, 5},
                                                          {1, 2},
                                                          {1, 3},
                                                          {1, 4},
                                                          {1, 5},
                                                          {4, 2},
                                                          {4, 3},
                                                          {5, 2},
                                                          {5, 3}}};
    DrawEdges(points, kEdges, col);
}

}  // namespace tarnvale
