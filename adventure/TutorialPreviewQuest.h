#pragma once

#include <vector>

#include "adventure/TutorialQuest.h"
#include "platform/engine/Routine.h"

namespace tarnvale {

// A quest that first shows the player its preview points one after another
// with the camera, then rests the camera on the last until the scene calls
// RunQuest.
class TutorialPreviewQuest : public TutorialQuest {
public:
    static constexpr float kPauseBetweenPoints = 1.5f;

    // Where the preview goes after `current`, by index: none after the last.
    [[nodiscard]] int NextPointIndex(int current) const;
    int PreviewIndex() const { return previewIndex_; }

protected:
    TutorialPreviewQuest() = default;

    // The kind's authored preview.
    virtual const std::vector<engine::Ref<engine::Transform>>& Points() const = 0;
    virtual const engine::Curve& SpeedCurve() const = 0;
    virtual float Speed() const = 0;

    // A point whose object is gone is skipped; a preview without points
    // rests the camera where it stands.
    void StartPreview();
    void PlayForwardCutSceneDone();
    // Destroys every preview point's object.
    void DestroyPoints();

private:
    void MoveToPoint(int index);
    engine::Routine MoveToPointAfterPause(int index);

    int previewIndex_ = -1;
};

}  // namespace tarnvale
