/*
 * Compares touch records at two strengths. Equals wants identical fields and compares the shared
 * pointers by address, so two separate lists with the same samples differ, while operator==
 * tolerates tiny position differences.
 */
#include "presentation/TouchItem.h"

namespace tarnvale {
namespace {

bool Near(const engine::Vector2& a, const engine::Vector2& b) {
    const engine::Vector2 d = a - b;
    // Compares squared lengths on both sides, which saves a square root.
    return d.x * d.x + d.y * d.y < 1e-5f * 1e-5f;
}

}  // namespace

bool TouchItem::Equals(const TouchItem& other) const {
    return valid == other.valid && position == other.position && deltaPosition == other.deltaPosition &&
           startPosition == other.startPosition && distanceX == other.distanceX && distanceY == other.distanceY &&
           positions == other.positions && gesture == other.gesture && gistureParams == other.gistureParams &&
           phase == other.phase;
}

bool operator==(const TouchItem& a, const TouchItem& b) {
    return a.valid == b.valid && Near(a.position, b.position) && Near(a.deltaPosition, b.deltaPosition) &&
           Near(a.startPosition, b.startPosition) && a.gesture == b.gesture && a.phase == b.phase;
}

}  // namespace tarnvale
