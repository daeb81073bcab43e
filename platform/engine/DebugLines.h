#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Static.h"

namespace tarnvale::engine {

// The debug view's lines: headless, they are only collected, for a test or
// a tool to read back. Kept until cleared.
class DebugLines {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color colour;
    };

    static void Draw(const Vector3& from, const Vector3& to, const Color& colour) {
        lines_->push_back(Line{from, to, colour});
    }
    static const std::vector<Line>& Drawn() { return lines_.Get(); }
    static void Clear() { lines_->clear(); }

private:
    static inline Static<std::vector<Line>> lines_{};
};

}  // namespace tarnvale::engine
