/*
 * Drives a proxy through its path steering and lets the avatar ease after it. A request passes the
 * interval and distance tests in SetDestination, then InitDestination frees the body, clears the
 * obstacle and starts the steering. Each frame OnUpdate advances the interval timer, pauses or
 * restarts the steering, moves the avatar and calls Stop near the goal. Navigation messages feed
 * in from the side: a blocked one asks for a new walkable destination. Components are found on the
 * proxy when first needed and then cached.
 */
#include "units/movement/MovementAgent.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/nav/Navigation.h"
#include "units/GamePerson.h"
#include "units/movement/AvatarFollow.h"
#include "units/movement/ProxyNavigation.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MovementAgent::Settings, isDebug, avatar, proxy)
TARNVALE_REGISTER_COMPONENT(MovementAgent);

namespace {
float SquaredDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    return glm::dot(d, d);
}
}  // namespace

template <typename T>
T* MovementAgent::FindOnProxy(engine::Ref<T>& cache) {
    // An empty cache is searched for again on each call, so a component added to the proxy later
    // is still found; without a proxy the result is null.
    if (!cache && proxy_) cache = engine::Ref<T>(proxy_->GetGameObject().GetComponent<T>());
    return cache.Get();
}

nav::DynamicObstacle* MovementAgent::Obstacle() { return FindOnProxy(obstacle_); }
engine::Rigidbody* MovementAgent::ProxyRigidBody() { return FindOnProxy(proxyRigidBody_); }
nav::NavigationUnit* MovementAgent::Unit() { return FindOnProxy(unit_); }
OneSpeed* MovementAgent::SpeedComponent() { return FindOnProxy(speedComponent_); }
nav::PathSteering* MovementAgent::Steer() { return FindOnProxy(steer_); }
nav::SteerableUnit* MovementAgent::SteerableComponent() { return FindOnProxy(steerableComponent_); }

GamePerson* MovementAgent::Person() {
    // Unlike the other components, the person sits on the avatar's object and not on the proxy's.
    if (!person_ && avatar_) person_ = engine::Ref<GamePerson>(avatar_->GetGameObject().GetComponent<GamePerson>());
    return person_.Get();
}

void MovementAgent::OnCreate() {
    // CanSetNewDestination needs more than the interval, so the first tick with a positive frame
    // time opens it, without a full wait.
    elapsedTime_ = SET_NEW_DESTINATION_INTERVAL;
    // Only this unit's own messages concern it, and only while the agent is
    // on: they are raised on the proxy's unit, so no other unit's reach it.
    if (nav::NavigationUnit* unit = Unit()) {
        Listen(unit->OnNavigationMessage(), [this](const nav::NavigationMessage& message) {
            if (IsActiveAndEnabled()) Handle(message);
        });
        // Listening to the shared event as well would handle the same message twice.
        return;
    }
    // A proxy without one yet: pick its messages out of everyone's.
    Listen(nav::Navigation::OnUnitMessage, [this](const nav::NavigationMessage& message) {
        if (!IsActiveAndEnabled() || !proxy_navigation::IsOwnMessage(message, Proxy())) return;
        Handle(message);
    });
}

float MovementAgent::CurrentSpeed() {
    nav::SteerableUnit* steerable = SteerableComponent();
    return steerable != nullptr ? steerable->CurrentSpeed() : 0.0f;
}

float MovementAgent::MaxSpeed() {
    OneSpeed* speed = SpeedComponent();
    return speed != nullptr ? speed->maximumSpeed() : 0.0f;
}

void MovementAgent::SetMaxSpeed(float value) {
    if (OneSpeed* speed = SpeedComponent()) speed->SetMaximumSpeed(std::isnan(value) ? 0.0f : value);
}

float MovementAgent::Radius() {
    nav::NavigationUnit* unit = Unit();
    return unit != nullptr ? unit->Radius() : 0.0f;
}

nav::AttributeMask MovementAgent::Attributes() {
    nav::NavigationUnit* unit = Unit();
    return unit != nullptr ? unit->Attributes() : nav::AttributeMask{0};
}

float MovementAgent::MinimumSpeed() {
    OneSpeed* speed = SpeedComponent();
    return speed != nullptr ? speed->minimumSpeed() : 0.0f;
}

float MovementAgent::MaximumSpeed() { return MaxSpeed(); }

void MovementAgent::PlaceAll(const engine::Vector3& position) {
    avatar_follow::PlaceAll(avatar_.Get(), proxy_.Get(), ProxyRigidBody(), position);
}

// Goes straight to InitDestination, so neither the interval nor the distance test can refuse the
// starting point.
void MovementAgent::Init(const engine::Vector3& position) {
    PlaceAll(position);
    InitDestination(position);
}

void MovementAgent::InitDestination(const engine::Vector3& position) {
    // Undoes what Stop set: the position is free again and, below, the proxy is no longer an
    // obstacle. While the freeze mode is locked the constraints stay as they are.
    SetFreezeMode(engine::BodyConstraints::FreezeRotation);
    if (nav::DynamicObstacle* obstacle = Obstacle()) obstacle->SetOn(false);
    destination_ = position;
    if (nav::PathSteering* steer = Steer()) steer->MoveTo(position);
    moveState_ = MoveState::Started;
}

// Runs on paused frames too, so time spent paused counts toward the interval.
void MovementAgent::CanSetNewDestinationTimerTick() { elapsedTime_ += engine::Time::DeltaTime(); }

bool MovementAgent::SetDestination(const engine::Vector3& position) {
    if (!CanSetNewDestination()) return false;
    // Squared distance: a point 0.4 from the present goal gives 0.16, under 0.25, and is refused.
    // The timer is reset only below, so a refused request does not delay the next one.
    if (SquaredDistance(position, destination_) < REACHED_CURRENT_DESTINATION_FILTER) return false;
    elapsedTime_ = 0;
    InitDestination(position);
    return true;
}

std::optional<engine::Vector3> MovementAgent::GetWalkablePosition(const engine::Vector3& position) {
    return proxy_navigation::WalkablePosition(position, ProxyPoint(), Unit());
}

bool MovementAgent::SetWalkableDestination(const engine::Vector3& position) {
    // The search is the costly part: no point in it inside the interval.
    if (!CanSetNewDestination()) return false;
    const std::optional<engine::Vector3> walkable = GetWalkablePosition(position);
    if (!walkable) return false;
    // The distance test there sees the walkable point, which can lie close to the present goal
    // even when the requested one did not.
    return SetDestination(*walkable);
}

bool MovementAgent::BlinkTo(const engine::Vector3& position) {
    // The search comes before anything moves, so a failed blink leaves the bodies and the
    // destination untouched.
    const std::optional<engine::Vector3> walkable = GetWalkablePosition(position);
    if (!walkable) return false;
    PlaceAll(*walkable);
    InitDestination(*walkable);
    return true;
}

void MovementAgent::Stop() {
    const engine::Vector3 proxyPoint = ProxyPoint();
    // OnUpdate calls this on every frame near the goal. Exact equality works because an earlier
    // Stop copied this same point; without the early return the obstacle would be switched off and
    // on each frame.
    if (destination_ == proxyPoint && FreezeMode() == engine::BodyConstraints::FreezeAll) return;
    // Has to come first: it starts the steering, frees the position, clears the obstacle and sets
    // Started, all of which the lines below turn around.
    InitDestination(proxyPoint);
    if (nav::PathSteering* steer = Steer()) steer->Stop();
    moveState_ = MoveState::Stoped;
    SetFreezeMode(engine::BodyConstraints::FreezeAll);
    // A standing unit is something the others route around.
    if (nav::DynamicObstacle* obstacle = Obstacle()) obstacle->SetOn(true);
}

void MovementAgent::Pause() {
    // destination_ is kept, so Resume can send the same goal to the steering again.
    if (nav::PathSteering* steer = Steer()) steer->Stop();
    moveState_ = MoveState::Paused;
}

void MovementAgent::Resume() {
    if (nav::PathSteering* steer = Steer()) steer->MoveTo(destination_);
    moveState_ = MoveState::Started;
}

void MovementAgent::TurnOn() {
    if (proxy_) proxy_->GetGameObject().SetActive(true);
    Resume();
}

// Stop makes the standing point the destination, so a later TurnOn resumes there and not toward
// the earlier goal.
void MovementAgent::TurnOff() {
    if (proxy_) proxy_->GetGameObject().SetActive(false);
    Stop();
}

void MovementAgent::Release() {
    // With these caches empty, the next accessor call searches the proxy again.
    unit_.Reset();
    obstacle_.Reset();
    steer_.Reset();
    steerableComponent_.Reset();
}

engine::BodyConstraints MovementAgent::FreezeMode() {
    engine::Rigidbody* body = ProxyRigidBody();
    return body != nullptr ? body->Constraints() : engine::BodyConstraints::None;
}

void MovementAgent::SetFreezeMode(engine::BodyConstraints mode) {
    // Also holds off the changes that InitDestination and Stop ask for, so a locked mode outlasts
    // moves and halts.
    if (lockSetFreezeMode_) return;
    if (engine::Rigidbody* body = ProxyRigidBody()) body->SetConstraints(mode);
}

void MovementAgent::SetFreezeModeAndLock(engine::BodyConstraints mode) {
    // Applied before the lock is set, since the setter ignores calls after it. If the mode is
    // already locked, the earlier one stays.
    SetFreezeMode(mode);
    lockSetFreezeMode_ = true;
}

void MovementAgent::SetIsTrigger(bool value) {
    for (engine::Transform* part : {proxy_.Get(), avatar_.Get()}) {
        if (part == nullptr) continue;
        if (auto* collider = part->GetGameObject().GetComponent<engine::Collider>()) collider->SetIsTrigger(value);
    }
}

void MovementAgent::AddForce(const engine::Vector3& force) {
    if (engine::Rigidbody* body = ProxyRigidBody()) body->AddForce(force);
}

void MovementAgent::Handle(const nav::NavigationMessage& message) {
    // The request that follows may be refused inside the interval or when no walkable point is
    // found; its result is dropped and the present destination stays.
    if (!proxy_navigation::IsBlocked(message)) return;
    (void)SetWalkableDestination(proxy_navigation::BlockedStepTarget(ProxyPoint(), destination_));
}

void MovementAgent::OnUpdate() {
    CanSetNewDestinationTimerTick();
    GamePerson* person = Person();
    nav::PathSteering* steer = Steer();
    // Pausing is held by the game and the person, so it is decided again each frame.
    if (person == nullptr || !person->CanMove() || GameManager::CurrentState() == GameStateEnum::Pause) {
        if (steer != nullptr) steer->Stop();
        moveState_ = MoveState::Paused;
    } else {
        if (steer != nullptr) steer->MoveTo(destination_);
        moveState_ = MoveState::Started;
    }
    // Placed after the pause decision, so the steering and move state are kept up even without an
    // avatar.
    if (!avatar_ || !proxy_) return;
    // An avatar 10 units behind closes 3 in one frame. The turn filter is squared, so 0.01 means a
    // tenth of a unit.
    static constexpr avatar_follow::Easing kEasing{MOVE_AVATAR_SAMPLE_FACTOR, ROTATE_AVATAR_SAMPLE_FACTOR,
                                                   ROTATE_AVATAR_FILTER, false};
    avatar_follow::Step(*avatar_, *proxy_, ProxyRigidBody(), CurrentSpeed() > APPLY_ROTATE_AVATAR_SPEED_FILTER,
                        kEasing);
    // At 0.6 units the square is 0.36 and the move goes on; at 0.4 it is 0.16 and the unit stops
    // where it is, short of the exact point.
    if (SquaredDistance(proxy_->Position(), destination_) < REACHED_CURRENT_DESTINATION_FILTER) Stop();
}

}  // namespace tarnvale
