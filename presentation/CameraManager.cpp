/*
 * Moves, turns and zooms the camera rig by easing it toward stored goals. Hero and touch events
 * write those goals, and OnUpdate turns them into transforms and a field of view. A frame first
 * takes the destination from the target, lets a running cut scene override it, then applies
 * rotation, position and zoom. A pan or the manual lock holds back the following of the target;
 * the pan's hold ends after the configured wait.
 */
#include "presentation/CameraManager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "foundation/flow/LoadingLevelManager.h"
#include "levels/LevelBounds.h"
#include "levels/MapManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MathJson.h"
#include "platform/engine/Time.h"
#include "presentation/InputManager.h"
#include "units/HeroManager.h"

namespace tarnvale {

// The JSON keys are the field names exactly as spelt, so renaming a field stops its saved value
// from being read. A missing key keeps the field's default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CameraManager::Settings, mainCamera, target, space, rotationRoot,
                                                rotationSpeed, rotationFrom, rotationTo, positionRoot, limitX, limitZ,
                                                waitBeforFocuseTargetAfterMove, mapScale)
TARNVALE_REGISTER_COMPONENT(CameraManager);

namespace {

float SqrLength(const engine::Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
float Length(const engine::Vector2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

void CameraManager::OnCreate() {
    // The destination goes to the rig's start after Init, but the next OnUpdate replaces it with
    // the living hero's position unless the manual lock is on.
    Listen(HeroManager::OnHeroSpawned, [this](Hero& hero) {
        Init(&hero, HeroManager::kCameraFollowFactor);
        UpdateTargetPositionForHero();
    });
    Listen(HeroManager::OnHeroRespawned, [this](Hero&) { UpdateTargetPositionForHero(); });
    Listen(InputManager::OnMove, [this](const TouchItem& item) { TouchMove(item); });
    Listen(InputManager::OnTouchBegan, [this](const TouchItem& item) { TouchBegan(item); });
    Listen(LoadingLevelManager::OnStartLoadLevel, [this](Scenes) { OffUpdate(); });
}

void CameraManager::OnStart() {
    // Limits come first because the start position is clamped to them in the next step.
    TakeLevelLimits();
    if (engine::GameObject* root = settings_.positionRoot.Get()) {
        destination_ = initPosition_ = ValidateLimits(root->GetTransform().Position());
    }
    if (engine::GameObject* turn = settings_.rotationRoot.Get()) {
        initRotation_ = turn->GetTransform().LocalEulerAngles().y;
    }
    if (engine::Camera* camera = MainCamera()) initFOV_ = camera->FieldOfView();
    ResetBackdrop();
}

void CameraManager::OnDestroy() {
    ResetBackdrop();
    // Both events are static and outlive this component, so their subscribers are dropped here.
    OnMoveDone.Clear();
    OnRotationIterationDone.Clear();
}

void CameraManager::TakeLevelLimits() {
    // A scene without bounds keeps the rig's own limits.
    const LevelBounds* bounds = LevelBounds::ExistingInstance();
    if (bounds == nullptr) return;
    settings_.limitX = {bounds->MinX(), bounds->MaxX()};
    settings_.limitZ = {bounds->MinZ(), bounds->MaxZ()};
}

engine::Transform* CameraManager::TransformOfMainCamera() {
    engine::Camera* camera = transformOfMainCamera_ ? nullptr : MainCamera();
    if (camera != nullptr) transformOfMainCamera_ = engine::Ref<engine::Transform>(&camera->GetTransform());
    return transformOfMainCamera_.Get();
}

void CameraManager::Init(GamePerson* target, float moveFactor) {
    settings_.target = engine::Ref<GamePerson>(target);
    moveFactor_ = moveFactor;
    moveByFingers_ = false;
}

void CameraManager::RunRotation(float direction) {
    loopRotation_ = needRotation_ = true;
    // The sweep begins again at rotationFrom, on top of the yaw saved by OnStart or the last
    // StopRotation.
    factor_ = 0;
    rotatioDirection_ = direction < 0 ? -1.0f : 1.0f;
}

void CameraManager::StopRotation() {
    needRotation_ = false;
    // The yaw reached becomes the base of the next turn, so with rotationFrom at 0 RunRotation
    // goes on from here without a jump.
    if (engine::GameObject* turn = settings_.rotationRoot.Get()) {
        initRotation_ = turn->GetTransform().LocalEulerAngles().y;
    }
}

void CameraManager::PlayCutScene(CutSceneInfo move) {
    // The flight starts where the rig stands now; the caller's moveFrom counts only when there is
    // no position root.
    if (engine::GameObject* root = settings_.positionRoot.Get()) move.moveFrom = root->GetTransform().Position();
    cutInfo_ = std::move(move);
}

// Clamps x and z and leaves the height alone. The limits may come in either order, though
// std::clamp needs the lower one first: limits of 10 and -10 turn an x of 14 into 10.
engine::Vector3 CameraManager::ValidateLimits(const engine::Vector3& point) const {
    const engine::Vector2 x = LimitX();
    const engine::Vector2 z = LimitZ();
    // Left at zero, the rectangle is open.
    const bool openX = x.x == 0 && x.y == 0;
    const bool openZ = z.x == 0 && z.y == 0;
    return {openX ? point.x : std::clamp(point.x, std::min(x.x, x.y), std::max(x.x, x.y)), point.y,
            openZ ? point.z : std::clamp(point.z, std::min(z.x, z.y), std::max(z.x, z.y))};
}

// World units per pixel of drag, worked out once and then kept. A map 96 wide on a screen 1920
// wide gives 96 / (960 * 4) = 0.025. While the screen size is zero the result stays zero and the
// next call tries again.
engine::Vector2 CameraManager::TouchMoveCoef() {
    if (touchMoveCoef_.x == 0 && touchMoveCoef_.y == 0) {
        const float halfWidth = static_cast<float>(engine::Application::ScreenWidth()) * 0.5f;
        const float halfHeight = static_cast<float>(engine::Application::ScreenHeight()) * 0.5f;
        // The minimap knows the level's extent once its scene has started.
        if (const MapManager* map = MapManager::ExistingInstance()) settings_.mapScale = map->MapScale();
        if (halfWidth > 0 && halfHeight > 0) {
            touchMoveCoef_ = {settings_.mapScale.x / (halfWidth * 4), settings_.mapScale.y / (halfHeight * 4)};
        }
    }
    return touchMoveCoef_;
}

float CameraManager::ZoomThreshold() const {
    return zoomThresholdPercent_ * static_cast<float>(engine::Application::ScreenHeight());
}

void CameraManager::UpdateTargetPositionForHero() {
    // This is the rig's own start position, not the target's.
    destination_ = ValidateLimits(initPosition_);
    moveByFingers_ = false;
}

void CameraManager::OffUpdate() { SetEnabled(false); }

void CameraManager::TouchBegan(const TouchItem& item) {
    const TouchItem first = InputManager::FirstTouch();
    const TouchItem second = InputManager::SecondTouch();
    // A pan adds the whole drag to this base, so it is taken once when the finger lands and not on
    // each move.
    if (item.Equals(first)) destinationOfBeganTouch_ = destination_;
    if (first.Equals(TouchItem::zero()) || second.Equals(TouchItem::zero())) return;
    // The zoom base works the same way, taken when the second finger lands.
    if (item.Equals(second)) zoomBefore_ = zoom_;
}

void CameraManager::TouchMove(const TouchItem& item) {
    const TouchItem first = InputManager::FirstTouch();
    const TouchItem second = InputManager::SecondTouch();
    // One finger neither pans nor zooms. Zero marks the distance as unset, so the next pair of
    // fingers records its own start.
    if (second == TouchItem::zero()) {
        startDistanceBetweenFingers_ = 0;
        return;
    }
    const float distance = Length(first.position - second.position);
    if (startDistanceBetweenFingers_ == 0) startDistanceBetweenFingers_ = distance;
    // After game over this is false, so two fingers zoom but no longer pan.
    const bool pan = !GameManager::IsGameOver() && std::fabs(distance - startDistanceBetweenFingers_) < ZoomThreshold();
    if (pan) {
        // Just the first finger steers, since the saved base belongs to its drag.
        if (item.Equals(first)) {
            moveByFingers_ = true;
            const engine::Vector2 d = item.position - item.startPosition;
            const engine::Vector2 coef = TouchMoveCoef();
            // The axes cross: d.y moves x, and d.x moves z the other way. With a coefficient of
            // 0.025 and zoom 1, a d.x of 100 takes 2.5 off z.
            destination_ = ValidateLimits({destinationOfBeganTouch_.x + d.y * coef.y * zoom_, destination_.y,
                                           destinationOfBeganTouch_.z - d.x * coef.x * zoom_});
        }
    } else {
        const float height = static_cast<float>(engine::Application::ScreenHeight());
        if (height > 0) {
            const float spread =
                Length(first.position - second.position) - Length(first.startPosition - second.startPosition);
            // Spreading the fingers lowers the zoom and narrows the view: 108 pixels wider on a
            // height of 1080 turns 1 into 0.9.
            zoom_ = std::clamp(zoomBefore_ - spread / height, minZoom_, maxZoom_);
        }
    }
    // Pan and zoom both restart the wait that OnUpdate checks.
    startTimeDetectTwoFingers_ = engine::Time::RealTimeSinceStart();
}

void CameraManager::UpdateDestination() {
    if (moveByFingers_ || ManualLock_) return;
    const GamePerson* target = settings_.target.Get();
    // With a dead or missing target the destination stays where it was.
    if (!target || target->IsDeath()) return;
    destination_ = ValidateLimits(target->GetTransform().Position());
}

void CameraManager::RotationCameraSample() {
    if (!needRotation_) return;
    factor_ += engine::Time::DeltaTime() * settings_.rotationSpeed;
    if (factor_ > 1) {
        // Keeping the remainder holds the pace: a factor of 1.02 goes on from 0.02.
        factor_ = std::fmod(factor_, 1.0f);
        OnRotationIterationDone.Raise();
    }
    const float angle = settings_.rotationFrom + (settings_.rotationTo - settings_.rotationFrom) * factor_;
    if (engine::GameObject* turn = settings_.rotationRoot.Get()) {
        engine::Vector3 euler = turn->GetTransform().LocalEulerAngles();
        // Halfway through a sweep from 0 to 360 in direction -1, a base yaw of 30 gives -150.
        euler.y = angle * rotatioDirection_ + initRotation_;
        turn->GetTransform().SetLocalEulerAngles(euler);
    }
    ScrollBackdrop(angle);
}

void CameraManager::ScrollBackdrop(float angle) {
    engine::Renderer* space = settings_.space.Get();
    if (!space) return;
    // One texture width per turn, against the direction of the turn.
    const float turn = angle * rotatioDirection_;
    const float sign = turn < 0 ? -1.0f : 1.0f;
    const engine::Vector2 offset = space->MainTextureOffset();
    const float du = -sign * engine::Time::DeltaTime() * settings_.rotationSpeed;
    // The remainder keeps the offset within one texture width however long the rig turns.
    space->SetMainTextureOffset({std::fmod(offset.x + du, 1.0f), std::fmod(offset.y, 1.0f)});
}

void CameraManager::ResetBackdrop() {
    if (engine::Renderer* space = settings_.space.Get()) space->SetMainTextureOffset({0, 0});
}

void CameraManager::MoveCameraSample() {
    engine::GameObject* root = settings_.positionRoot.Get();
    if (!root) return;
    engine::Transform& transform = root->GetTransform();
    const engine::Vector3 at = transform.Position();
    // The limit is squared, so 0.01 means 0.1 units. Beyond it each frame covers a fixed share of
    // the gap: at 0.25, a gap of 4 shrinks to 3, then 2.25.
    if (SqrLength(destination_ - at) > kSnapSqrDistance) {
        transform.SetPosition(at + (destination_ - at) * moveFactor_);
        moveDone_ = false;
    } else if (!moveDone_) {
        // The flag makes the arrival event fire once per move, after the rig has landed exactly on
        // its destination.
        moveDone_ = true;
        transform.SetPosition(destination_);
        OnMoveDone.Raise(destination_);
    }
}

void CameraManager::ZoomCameraSample() {
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    const float now = camera->FieldOfView();
    // Each frame halves the gap: from 60 toward 45 the view goes to 52.5, then 48.75.
    camera->SetFieldOfView(now + (initFOV_ * zoom_ - now) * kZoomEasing);
}

void CameraManager::OnUpdate() {
    UpdateDestination();
    // Coming after UpdateDestination, a running cut scene wins over the target. Its samples are
    // not clamped to the level limits here.
    if (cutInfo_ && !cutInfo_->IsDone()) destination_ = cutInfo_->Sample(engine::Time::DeltaTime());
    RotationCameraSample();
    MoveCameraSample();
    ZoomCameraSample();
    if (moveByFingers_ &&
        engine::Time::RealTimeSinceStart() - startTimeDetectTwoFingers_ > settings_.waitBeforFocuseTargetAfterMove) {
        moveByFingers_ = false;
    }
}

}  // namespace tarnvale
