/*
 * Slides a cursor mark to one of three stops and fades it, using toolkit tweens on the mark's own
 * object. A slide runs between two transforms: the stop from the scene data and a start object
 * that takes over the mark's pose just before the slide. Slide and fade are separate tweens, so
 * Show with a position starts both, while the other Show and Hide change the alpha alone.
 */
#include "presentation/CursorData.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/TransformTween.h"

namespace tarnvale {

// Keys missing from the JSON keep the record's defaults, so a record without forSide loads as Top.
// The start mark is not listed, because the first slide creates it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CursorData, forSide, cursor, cursorLeftLimit, cursorMiddleLimit,
                                                cursorRightLimit)

engine::Transform* CursorData::StopFor(CursorLinePositionEnum position) const {
    switch (position) {
        case CursorLinePositionEnum::Left: return cursorLeftLimit.Get();
        case CursorLinePositionEnum::Middle: return cursorMiddleLimit.Get();
        case CursorLinePositionEnum::Right: return cursorRightLimit.Get();
    }
    return nullptr;
}

void CursorData::SetCursorTo(CursorLinePositionEnum position, bool immediately) {
    // Only 0 to 2 have a stop. A cast value such as 3 returns without a log, while an unset cursor
    // or stop is reported.
    const auto value = static_cast<std::int32_t>(position);
    if (value < 0 || value > 2) return;
    engine::GameObject* mark = cursor.Get();
    engine::Transform* stop = StopFor(position);
    if (mark == nullptr || stop == nullptr) {
        Console::Error("CursorData", "SetCursorTo()", "cursor or its stop is not set, side", static_cast<int>(forSide),
                       "position", value);
        return;
    }
    engine::Transform& placed = mark->GetTransform();
    if (!startMark_) {
        startMark_ = &engine::GameObject::Create(mark->Name() + "Start", placed.Parent());
    }
    engine::Transform& start = startMark_->GetTransform();
    // The parent is copied on each slide and before the pose: equal local scales give equal sizes
    // only under the same parent.
    start.SetParent(placed.Parent());
    start.SetPosition(placed.Position());
    start.SetRotation(placed.Rotation());
    start.SetLocalScale(placed.LocalScale());

    const float seconds = immediately ? 0.0f : kMoveSeconds;
    ui::TransformTween& tween = mark->GetOrAddComponent<ui::TransformTween>();
    tween.SetStyle(ui::Tween::Style::Once);
    tween.SetDuration(seconds);
    tween.SetDelay(0);
    tween.SetFrom(&start);
    tween.SetTo(stop);
    tween.Play(true);
    tween.ResetToBeginning();
    tween.Play(true);
    // Right away means this frame, not at the next tween step.
    if (immediately) tween.Sample(1);
}

void CursorData::FadeTo(float alpha, bool immediately) {
    engine::GameObject* mark = cursor.Get();
    if (mark == nullptr) {
        Console::Error("CursorData", "FadeTo()", "cursor is not set, side", static_cast<int>(forSide));
        return;
    }
    ui::AlphaTween& tween = ui::AlphaTween::Start(*mark, immediately ? 0.0f : kMoveSeconds, alpha);
    if (immediately) tween.Sample(1);
}

void CursorData::Show(CursorLinePositionEnum position, bool immediately) {
    SetCursorTo(position, immediately);
    FadeTo(1, immediately);
}

void CursorData::Show(bool immediately) { FadeTo(1, immediately); }

void CursorData::Hide(bool immediately) { FadeTo(0, immediately); }

}  // namespace tarnvale
