#pragma once

#include <functional>

#include "platform/engine/Curve.h"
#include "platform/engine/Math.h"

namespace tarnvale {

// One camera move of a cut-scene, from where the camera stands to `moveTo`.
// The tutorial's previews make them; the camera sets the start and samples it.
struct CutSceneInfo {
    CutSceneInfo() = default;
    CutSceneInfo(const engine::Vector3& to, engine::Curve curve, float moveSpeed,
                 std::function<void(const engine::Vector3&)> done)
        : moveTo(to), speedCurve(std::move(curve)), speed(moveSpeed), moveDone(std::move(done)) {}

    engine::Vector3 moveTo{0, 0, 0};
    engine::Curve speedCurve;
    float speed = 0;
    engine::Vector3 moveFrom{0, 0, 0};  // set by the camera
    std::function<void(const engine::Vector3&)> moveDone;
    float progress = 0;
    std::function<void()> OnPlayDone;

    void Init(const engine::Vector3& from) { moveFrom = from; }
    engine::Vector3 Sample(float deltaTime);
    bool IsDone() const { return progress >= 1.0f; }
    void Done() const {
        if (OnPlayDone) OnPlayDone();
    }
};

}  // namespace tarnvale
