#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

enum class WindowSideEnum : std::int32_t { Top = 0, Right = 1, Left = 2, Bottom = 3 };

enum class CursorLinePositionEnum : std::int32_t { Left = 0, Middle = 1, Right = 2 };

// A panel's small cursor mark that slides along a line to one of three stops
// and fades in and out. A plain record of the panel's scene data.
class CursorData {
public:
    static constexpr float kMoveSeconds = 0.25f;

    WindowSideEnum forSide = WindowSideEnum::Top;
    engine::Ref<engine::GameObject> cursor;
    engine::Ref<engine::Transform> cursorLeftLimit;
    engine::Ref<engine::Transform> cursorMiddleLimit;
    engine::Ref<engine::Transform> cursorRightLimit;

    WindowSideEnum ForSide() const { return forSide; }
    // Slides to the stop's position, rotation and scale; any other value does nothing.
    void SetCursorTo(CursorLinePositionEnum position, bool immediately);
    void Show(CursorLinePositionEnum position, bool immediately);
    void Show(bool immediately);
    void Hide(bool immediately);

private:
    engine::Transform* StopFor(CursorLinePositionEnum position) const;
    void FadeTo(float alpha, bool immediately);
    // Where the slide starts: a mark beside the cursor, moved to it before each slide.
    engine::Ref<engine::GameObject> startMark_;
};

void to_json(nlohmann::json& j, const CursorData& data);
void from_json(const nlohmann::json& j, CursorData& data);

}  // namespace tarnvale
