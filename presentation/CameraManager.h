#pragma once

#include <optional>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "presentation/CutSceneInfo.h"
#include "presentation/TouchItem.h"
#include "units/GamePerson.h"

namespace tarnvale {

// The level's camera rig: eases toward a destination that follows the
// target unit inside the level's rectangle; two fingers pan or zoom it, and
// it returns to the target a while after the last two-finger move.
class CameraManager final : public SingletonComponent<CameraManager> {
public:
    struct Settings {
        engine::Ref<engine::Camera> mainCamera;
        engine::Ref<GamePerson> target;
        // The backdrop whose texture scrolls while the rig turns.
        engine::Ref<engine::Renderer> space;
        engine::Ref<engine::GameObject> rotationRoot;
        float rotationSpeed = 1;
        float rotationFrom = 0;
        float rotationTo = 360;
        engine::Ref<engine::GameObject> positionRoot;
        // For a scene without level bounds; one with them takes theirs at the start.
        engine::Vector2 limitX{0, 0};
        engine::Vector2 limitZ{0, 0};
        float waitBeforFocuseTargetAfterMove = 5;
        // World size of the level map, for the pan's units per pixel; the
        // minimap's extent replaces it where the scene has one.
        engine::Vector2 mapScale{1, 1};
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static constexpr float kSnapSqrDistance = 0.01f;
    static constexpr float kZoomEasing = 0.5f;

    static inline engine::StaticEvent<void(const engine::Vector3&)> OnMoveDone;
    static inline engine::StaticEvent<void()> OnRotationIterationDone;

    engine::Camera* MainCamera() const { return settings_.mainCamera.Get(); }
    // The main camera's transform, kept from the first ask; absent without a camera.
    engine::Transform* TransformOfMainCamera();
    void Init(GamePerson* target, float moveFactor);
    void RunRotation(float direction);
    void StopRotation();
    void PlayCutScene(CutSceneInfo move);
    bool ManualLock() const { return ManualLock_; }
    void SetManualLock(bool on) { ManualLock_ = on; }
    engine::Vector2 LimitX() const { return settings_.limitX; }
    engine::Vector2 LimitZ() const { return settings_.limitZ; }
    engine::Vector3 ValidateLimits(const engine::Vector3& point) const;
    engine::Vector2 TouchMoveCoef();
    float ZoomThreshold() const;
    // Back to the target's start after a spawn or respawn.
    void UpdateTargetPositionForHero();

    float Zoom() const { return zoom_; }
    bool MoveByFingers() const { return moveByFingers_; }
    engine::Vector3 Destination() const { return destination_; }

    bool IsSingletonObject() const override { return true; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void TakeLevelLimits();
    void TouchBegan(const TouchItem& item);
    void TouchMove(const TouchItem& item);
    void OffUpdate();
    void UpdateDestination();
    void RotationCameraSample();
    void ScrollBackdrop(float angle);
    void ResetBackdrop();
    void MoveCameraSample();
    void ZoomCameraSample();

    Settings settings_;
    float zoomThresholdPercent_ = 0.03f;
    float maxZoom_ = 1.25f;
    float minZoom_ = 0.75f;
    float zoom_ = 1;
    float initFOV_ = 60;
    engine::Vector3 initPosition_{0, 0, 0};
    float initRotation_ = 0;
    engine::Vector3 destination_{0, 0, 0};
    float moveFactor_ = 0.25f;
    bool moveDone_ = true;
    bool needRotation_ = false;
    bool loopRotation_ = false;
    float rotatioDirection_ = 1;
    float factor_ = 0;
    bool moveByFingers_ = false;
    float startTimeDetectTwoFingers_ = 0;
    float startDistanceBetweenFingers_ = 0;
    engine::Vector3 destinationOfBeganTouch_{0, 0, 0};
    float zoomBefore_ = 1;
    engine::Vector2 touchMoveCoef_{0, 0};
    std::optional<CutSceneInfo> cutInfo_;
    engine::Ref<engine::Transform> transformOfMainCamera_;
    bool ManualLock_ = false;
};

}  // namespace tarnvale
