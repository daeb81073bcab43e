/*
 * Switches one agent between two ways of moving: path steering, handled by
 * PathfindingMovementAgent, and manual easing, handled by BaseMovementAgent. The movement
 * overrides test the mode and forward to the matching base. Those forwarding calls name the base
 * class because an unqualified virtual call would come back to the override here.
 */
#include "units/movement/EnemyMovementAgent.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EnemyMovementAgent::Settings, isDebug, avatar, proxy)
TARNVALE_REGISTER_COMPONENT(EnemyMovementAgent);

void EnemyMovementAgent::InitPathfindingMoveControlType() {
    moveControlType_ = MoveControlType::Pathfinding;
    // A manual move only stores destination_, so the steering has to be told of it when it takes
    // over.
    if (nav::PathSteering* steering = ProxySteerForPath()) steering->MoveTo(destination_);
}

void EnemyMovementAgent::InitManualMoveControlType() {
    moveControlType_ = MoveControlType::Manual;
    // Steering and unit are both stopped, or they could go on moving the proxy against the easing.
    if (nav::PathSteering* steering = ProxySteerForPath()) steering->Stop();
    if (nav::SteerableUnit* unit = ProxySteerableUnit()) unit->Stop();
}

float EnemyMovementAgent::CurrentSpeed() {
    return IsManual() ? currentSpeed_ : PathfindingMovementAgent::CurrentSpeed();
}

float EnemyMovementAgent::MaxSpeed() { return IsManual() ? maxSpeed_ : PathfindingMovementAgent::MaxSpeed(); }

void EnemyMovementAgent::SetMaxSpeed(float value) {
    // Both modes keep both stores, so a switch of mode keeps the speed.
    maxSpeed_ = std::isnan(value) ? 0.0f : value;
    // Passes on the cleaned value, so a NaN reaches neither store.
    PathfindingMovementAgent::SetMaxSpeed(maxSpeed_);
}

void EnemyMovementAgent::MoveTo(const engine::Vector3& position) {
    if (IsManual()) {
        BaseMovementAgent::MoveTo(position);
    } else {
        PathfindingMovementAgent::MoveTo(position);
    }
}

bool EnemyMovementAgent::MoveToDestination(const engine::Vector3& position) {
    if (!IsManual()) return PathfindingMovementAgent::MoveToDestination(position);
    // Resolves to this class's MoveTo, which takes the manual branch; easing looks for no path, so
    // there is nothing to refuse and the result is true.
    MoveTo(position);
    return true;
}

bool EnemyMovementAgent::MoveToWalkableDestination(const engine::Vector3& position) {
    return IsManual() ? MoveToDestination(position) : PathfindingMovementAgent::MoveToWalkableDestination(position);
}

bool EnemyMovementAgent::BlinkTo(const engine::Vector3& position) {
    return IsManual() ? BaseMovementAgent::BlinkTo(position) : PathfindingMovementAgent::BlinkTo(position);
}

void EnemyMovementAgent::Pause() {
    if (IsManual()) {
        isPaused_ = true;
    } else {
        PathfindingMovementAgent::Pause();
    }
}

void EnemyMovementAgent::Resume() {
    if (IsManual()) {
        isPaused_ = false;
    } else {
        PathfindingMovementAgent::Resume();
    }
}

void EnemyMovementAgent::Stop() {
    if (IsManual()) {
        BaseMovementAgent::Stop();
    } else {
        PathfindingMovementAgent::Stop();
    }
}

void EnemyMovementAgent::OnUpdate() {
    if (IsManual()) {
        BaseMovementAgent::OnUpdate();
    } else {
        PathfindingMovementAgent::OnUpdate();
    }
}

void EnemyMovementAgent::OnPhysicsStep() {
    // In path mode the steering moves the proxy.
    if (IsManual()) BaseMovementAgent::OnPhysicsStep();
}

}  // namespace tarnvale
