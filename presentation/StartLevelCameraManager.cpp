/*
 * Moves a camera rig from point to point at level start, then enables the level's CameraManager
 * and announces the end. OnCreate puts the rig on the first point and derives the linear speed,
 * OnUpdate drives Move, and EndMove closes the flight. When the flight is off or cannot run,
 * OnStart goes straight to EndMove, so OnMoveOver is raised in that case too.
 */
#include "presentation/StartLevelCameraManager.h"

#include <array>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Time.h"
#include "presentation/CameraManager.h"
#include "presentation/InputManager.h"

namespace tarnvale {

namespace {

constexpr std::array<std::pair<CameraMovementType, const char*>, 2> kMovementNames{
    {{CameraMovementType::Linear, "Linear"}, {CameraMovementType::Jumping, "Jumping"}}};

}  // namespace

void to_json(nlohmann::json& j, CameraMovementType type) { engine::SceneData::WriteNamed(j, type, kMovementNames); }

void from_json(const nlohmann::json& j, CameraMovementType& type) {
    engine::SceneData::ReadNamed(j, type, kMovementNames, "cameraMovementType", CameraMovementType::Linear);
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StartLevelCameraManager::Settings, isWork, movePoints, cameraTransform,
                                                cameraMovementType, duration, moveSpeed, rotationSpeed)
TARNVALE_REGISTER_COMPONENT(StartLevelCameraManager);

engine::GameObject* StartLevelCameraManager::CurrentPoint() const {
    // Null means either past the end of the list or an unset reference; Move ends the flight on
    // both.
    if (currentPoint_ >= settings_.movePoints.size()) return nullptr;
    return settings_.movePoints[currentPoint_].Get();
}

void StartLevelCameraManager::OnCreate() {
    engine::GameObject* rig = settings_.cameraTransform.Get();
    // Looked up before the isWork test, because EndMove needs the camera manager even when there
    // is no flight.
    if (rig) cameraManager_ = engine::Ref<CameraManager>(rig->GetComponent<CameraManager>());
    if (!settings_.isWork) return;
    if (!rig || settings_.movePoints.empty() || !settings_.movePoints.front()) {
        Console::Error("StartLevelCameraManager", "OnCreate()", "no rig or no first point; the flight is skipped");
        // Clearing the flag makes OnStart end the flight and keeps OnUpdate from moving the rig.
        settings_.isWork = false;
        return;
    }
    currentPoint_ = 0;
    const engine::Transform& first = settings_.movePoints.front()->GetTransform();
    rig->GetTransform().SetRotation(first.Rotation());
    rig->GetTransform().SetPosition(first.Position());
    Listen(InputManager::OnTouch, [this](const engine::Vector2& position) {
        if (listening_) OnScreenTouch(position);
    });
    listening_ = true;
    float length = 0;
    for (std::size_t i = 1; i < settings_.movePoints.size(); ++i) {
        const engine::GameObject* a = settings_.movePoints[i - 1].Get();
        const engine::GameObject* b = settings_.movePoints[i].Get();
        if (a && b) length += glm::length(b->GetTransform().Position() - a->GetTransform().Position());
    }
    // Points at x 0, 30 and 70 give a length of 70, so a duration of 7 means 10 units a second.
    // Only Linear movement uses this speed.
    speed_ = settings_.duration > 0 ? length / settings_.duration : 0;
    IsCameraMoving_ = true;
}

void StartLevelCameraManager::OnStart() {
    if (!settings_.isWork) EndMove();
}

// The event is static and outlives this component, so its listeners are dropped here.
void StartLevelCameraManager::OnDestroy() { OnMoveOver.Clear(); }

void StartLevelCameraManager::OnUpdate() {
    if (settings_.isWork && !over_) Move();
}

void StartLevelCameraManager::Move() {
    engine::GameObject* rig = settings_.cameraTransform.Get();
    engine::GameObject* point = CurrentPoint();
    if (!rig || !point) {
        EndMove();
        return;
    }
    engine::Transform& transform = rig->GetTransform();
    const engine::Vector3 to = point->GetTransform().Position();
    const engine::Vector3 gap = to - transform.Position();
    if (glm::dot(gap, gap) <= kReachedSqrDistance) {
        // Reaching a point only advances the index; the rig moves on at the next update. The first
        // point is passed this way at once, since the rig starts on it.
        ++currentPoint_;
        if (!CurrentPoint()) EndMove();
        return;
    }
    if (settings_.cameraMovementType == CameraMovementType::Linear) {
        transform.SetPosition(engine::MoveTowards(transform.Position(), to, speed_ * engine::Time::DeltaTime()));
    } else {
        // Covers a fixed share of the remaining gap, so the steps shrink: with moveSpeed 0.1 a gap
        // of 10 closes by 1, then by 0.9.
        transform.SetPosition(transform.Position() + gap * settings_.moveSpeed);
    }
    transform.SetRotation(
        engine::Slerp(transform.Rotation(), point->GetTransform().Rotation(), settings_.rotationSpeed));
}

void StartLevelCameraManager::OnScreenTouch(const engine::Vector2& /*position*/) {
    IsCameraMoving_ = false;
    // Makes the listener ignore further touches, which would multiply the rates by kRushFactor
    // again.
    listening_ = false;
    if (!settings_.movePoints.empty()) currentPoint_ = settings_.movePoints.size() - 1;
    settings_.moveSpeed *= kRushFactor;
    speed_ *= kRushFactor;
    settings_.rotationSpeed *= kRushFactor;
}

void StartLevelCameraManager::EndMove() {
    // A flight that ends by itself leaves nothing for a touch to clear, so
    // the first tap of the level goes to the level.
    IsCameraMoving_ = false;
    listening_ = false;
    over_ = true;
    SetEnabled(false);
    // Enabled before the event, so listeners of OnMoveOver find the level camera already switched
    // on.
    if (CameraManager* camera = cameraManager_.Get()) camera->SetEnabled(true);
    OnMoveOver.Raise();
}

}  // namespace tarnvale
