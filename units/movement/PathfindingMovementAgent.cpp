/*
 * Turns movement orders into calls on the path steering that sits on the proxy object. An order
 * passes the interval and person checks, may be moved to a walkable cell, and then reaches both
 * the base agent and the steering. Navigation messages come back the other way: a blocked route
 * produces a short new order through the same checks. The proxy's components are looked up on
 * first use and kept, and elapsedTime_ is the shared clock that spaces the orders.
 */
#include "units/movement/PathfindingMovementAgent.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/nav/Navigation.h"
#include "units/GamePerson.h"
#include "units/movement/ProxyNavigation.h"

namespace tarnvale {

// The listed fields are inherited from the base settings; the macro reads just the names given
// here, so a field added to the base has to be added to this list as well.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PathfindingMovementAgent::Settings, isDebug, avatar, proxy)
TARNVALE_REGISTER_COMPONENT(PathfindingMovementAgent);

template <typename T>
T* PathfindingMovementAgent::FindOnProxy(engine::Ref<T>& cache) {
    // A component that was not found leaves the cache empty, so the next call searches again. This
    // lets a component added to the proxy later still be picked up, and callers must accept null
    // until then.
    if (!cache && ProxyTransform() != nullptr) {
        cache = engine::Ref<T>(ProxyTransform()->GetGameObject().GetComponent<T>());
    }
    return cache.Get();
}

nav::NavigationUnit* PathfindingMovementAgent::ProxyUnit() { return FindOnProxy(proxyUnit_); }
OneSpeed* PathfindingMovementAgent::ProxySpeed() { return FindOnProxy(proxySpeed_); }
nav::PathSteering* PathfindingMovementAgent::ProxySteerForPath() { return FindOnProxy(proxySteerForPath_); }
nav::SteerableUnit* PathfindingMovementAgent::ProxySteerableUnit() { return FindOnProxy(proxySteerableUnit_); }

void PathfindingMovementAgent::OnCreate() {
    // The clock starts at the limit, not past it. CanSetNewDestination asks for strictly more than
    // 0.3, so the first order is taken once an update has added some time.
    elapsedTime_ = SET_NEW_DESTINATION_INTERVAL;
    // Only this unit's own messages concern it, and only while the agent is
    // on: they are raised on the proxy's unit, so no other unit's reach it.
    if (nav::NavigationUnit* unit = ProxyUnit()) {
        Listen(unit->OnNavigationMessage(), [this](const nav::NavigationMessage& message) {
            if (!IsActiveAndEnabled()) return;
            Handle(message);
        });
        return;
    }
    // A proxy without one yet: pick its messages out of everyone's.
    Listen(nav::Navigation::OnUnitMessage, [this](const nav::NavigationMessage& message) {
        if (!IsActiveAndEnabled()) return;
        if (!proxy_navigation::IsOwnMessage(message, ProxyTransform())) return;
        Handle(message);
    });
}

void PathfindingMovementAgent::OnUpdate() {
    // Time is added before the base update, so an order given during that update is judged by the
    // current clock.
    elapsedTime_ += engine::Time::DeltaTime();
    BaseMovementAgent::OnUpdate();
}

float PathfindingMovementAgent::CurrentSpeed() {
    nav::SteerableUnit* unit = ProxySteerableUnit();
    return unit != nullptr ? unit->CurrentSpeed() : 0.0f;
}

float PathfindingMovementAgent::MaxSpeed() {
    OneSpeed* speed = ProxySpeed();
    return speed != nullptr ? speed->maximumSpeed() : 0.0f;
}

void PathfindingMovementAgent::SetMaxSpeed(float value) {
    const float stored = std::isnan(value) ? 0.0f : value;
    if (OneSpeed* speed = ProxySpeed()) {
        speed->SetMaximumSpeed(stored);
        speed->SetMaximumAngularSpeed(stored);
    }
}

void PathfindingMovementAgent::Release() {
    BaseMovementAgent::Release();
    proxyUnit_.Reset();
    proxySteerForPath_.Reset();
    proxySteerableUnit_.Reset();
}

void PathfindingMovementAgent::MoveTo(const engine::Vector3& position) {
    BaseMovementAgent::MoveTo(position);
    // The base call goes first, and the steering is then sent to destination_, the agent's own
    // record of the goal.
    if (nav::PathSteering* steering = ProxySteerForPath()) steering->MoveTo(destination_);
}

bool PathfindingMovementAgent::TakesNewDestination() {
    if (!CanSetNewDestination()) return false;
    GamePerson* person = Person();
    return person != nullptr && person->CanMove();
}

bool PathfindingMovementAgent::MoveToDestination(const engine::Vector3& position) {
    if (!TakesNewDestination()) return false;
    // A refused order leaves the clock alone; only an accepted one restarts it. After an order is
    // taken, another 0.2 seconds later is refused, and one 0.31 seconds later passes if its point
    // differs from the current destination.
    if (EqualsCurrentDestination(position)) return false;
    elapsedTime_ = 0;
    MoveTo(position);
    return true;
}

std::optional<engine::Vector3> PathfindingMovementAgent::GetWalkablePosition(const engine::Vector3& position) {
    return proxy_navigation::WalkablePosition(position, ProxyPosition(), ProxyUnit());
}

bool PathfindingMovementAgent::MoveToWalkableDestination(const engine::Vector3& position) {
    // Inside the interval, or while the person cannot move, the order is
    // dropped anyway: the search is the costly part, so the gate goes first.
    if (!TakesNewDestination()) return false;
    const std::optional<engine::Vector3> walkable = GetWalkablePosition(position);
    if (!walkable) return false;
    // The checks run again inside, now against the walkable cell, so two different points that
    // lead to the same cell do not restart the path.
    return MoveToDestination(*walkable);
}

bool PathfindingMovementAgent::BlinkTo(const engine::Vector3& position) {
    const std::optional<engine::Vector3> walkable = GetWalkablePosition(position);
    if (!walkable) return false;
    (void)BaseMovementAgent::BlinkTo(*walkable);
    // The steering would otherwise still hold the path from the old place.
    if (nav::PathSteering* steering = ProxySteerForPath()) steering->Stop();
    return true;
}

void PathfindingMovementAgent::Pause() {
    BaseMovementAgent::Pause();
    // Switching the component off, unlike the Stop call used in Stop and BlinkTo, lets Resume
    // simply switch it on again.
    if (nav::PathSteering* steering = ProxySteerForPath()) steering->SetEnabled(false);
}

void PathfindingMovementAgent::Resume() {
    BaseMovementAgent::Resume();
    if (nav::PathSteering* steering = ProxySteerForPath()) steering->SetEnabled(true);
}

void PathfindingMovementAgent::Stop() {
    if (isStopped_) return;
    BaseMovementAgent::Stop();
    if (nav::PathSteering* steering = ProxySteerForPath()) steering->Stop();
}

void PathfindingMovementAgent::Handle(const nav::NavigationMessage& message) {
    // With the proxy at (0, 0, 0) and the goal at (10, 0, 0) the step aims at (2, 0, 0). A proxy
    // already on its goal gets its own position back, which the walkable search turns down as too
    // near, so no order follows.
    if (!proxy_navigation::IsBlocked(message)) return;
    (void)MoveToWalkableDestination(proxy_navigation::BlockedStepTarget(ProxyPosition(), destination_));
}

}  // namespace tarnvale
