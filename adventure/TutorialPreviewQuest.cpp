/*
 * Leads the camera along the preview points by alternating two steps: MoveToPoint starts a move,
 * and PlayForwardCutSceneDone, called on arrival, schedules the next one after a pause.
 * previewIndex_ holds the last point handled and is the one piece of state between the steps. When
 * no point is left, the camera stays where it is with its own update switched off.
 */
#include "adventure/TutorialPreviewQuest.h"

#include "foundation/tools/Console.h"
#include "platform/engine/Time.h"

namespace tarnvale {

int TutorialPreviewQuest::NextPointIndex(int current) const {
    const std::vector<engine::Ref<engine::Transform>>& points = Points();
    // Points are followed by their place in the list, not their position, so
    // one standing at the world origin is visited like any other.
    for (int i = current + 1; i < static_cast<int>(points.size()); ++i) {
        // With points {A, empty, C} the calls give 0, then 2, then -1.
        if (points[static_cast<size_t>(i)]) return i;
    }
    return -1;
}

void TutorialPreviewQuest::StartPreview() {
    const int first = NextPointIndex(-1);
    if (first < 0) {
        Console::Error("TutorialPreviewQuest", "StartPreview()", "no preview points on", GetGameObject().Name(),
                       "; the camera rests where it is");
        PlayForwardCutSceneDone();
        return;
    }
    MoveToPoint(first);
}

void TutorialPreviewQuest::MoveToPoint(int index) {
    const engine::Ref<engine::Transform>& point = Points()[static_cast<size_t>(index)];
    if (!point) {
        // Gone during the pause: go on with the rest.
        previewIndex_ = index;
        PlayForwardCutSceneDone();
        return;
    }
    previewIndex_ = index;
    const engine::Ref<TutorialPreviewQuest> self(this);
    PlayCameraMove(point->Position(), SpeedCurve(), Speed(), [self](const engine::Vector3&) {
        if (TutorialPreviewQuest* quest = self.Get()) quest->PlayForwardCutSceneDone();
    });
}

void TutorialPreviewQuest::PlayForwardCutSceneDone() {
    const int next = NextPointIndex(previewIndex_);
    if (next < 0) {
        // Switching the camera's update off is also the sign TutorialQuestRunner waits for before
        // it calls RunQuest.
        SetCameraLock(false);
        SetCameraUpdate(false);
        return;
    }
    StartRoutine(MoveToPointAfterPause(next));
}

engine::Routine TutorialPreviewQuest::MoveToPointAfterPause(int index) {
    co_await engine::WaitSeconds{kPauseBetweenPoints};
    MoveToPoint(index);
}

void TutorialPreviewQuest::DestroyPoints() {
    for (const engine::Ref<engine::Transform>& point : Points()) DestroyObjectOf(point);
}

}  // namespace tarnvale
