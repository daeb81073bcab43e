#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Math.h"

namespace tarnvale {

enum class TouchGesture : std::int32_t { Other = 0, Circle = 1, Dot = 2, Swipe = 3 };

// Numbered like the platform's touch phases.
enum class TouchPhaseEnum : std::int32_t { BEGAN = 0, MOVED = 1, STATIONARY = 2, ENDED = 3, CANCELED = 4 };

// One tracked touch. A plain value: copies share the sample list.
struct TouchItem {
    bool valid = false;
    engine::Vector2 position{0, 0};
    engine::Vector2 deltaPosition{0, 0};
    engine::Vector2 startPosition{0, 0};
    float distanceX = 0;
    float distanceY = 0;
    std::shared_ptr<std::vector<engine::Vector2>> positions;
    TouchGesture gesture = TouchGesture::Other;
    // No recogniser fills it; kept so records compare by identity like the rest.
    std::shared_ptr<void> gistureParams;
    TouchPhaseEnum phase = TouchPhaseEnum::BEGAN;

    // The empty record: stands for "no touch".
    static TouchItem zero() { return {}; }

    // Every field exactly, the shared parts by identity.
    bool Equals(const TouchItem& other) const;

    // Loose: positions within 1e-5, distances and samples ignored.
    friend bool operator==(const TouchItem& a, const TouchItem& b);
    friend bool operator!=(const TouchItem& a, const TouchItem& b) { return !(a == b); }
};

}  // namespace tarnvale
