/*
 * Steps a camera move along a straight line.
 */
#include "levels/CutSceneInfo.h"

#include <algorithm>

namespace tarnvale {

engine::Vector3 CutSceneInfo::Sample(float deltaTime) {
    // The curve is read at the progress reached so far, so one that gives 0 at 0 never starts the
    // move.
    progress = std::clamp(progress + speed * deltaTime * speedCurve.Evaluate(progress), 0.0f, 1.0f);
    if (progress >= 1.0f && moveDone) moveDone(moveTo);
    return moveFrom + (moveTo - moveFrom) * progress;
}

}  // namespace tarnvale
