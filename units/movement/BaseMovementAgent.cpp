/*
 * Moves a unit by easing its proxy toward destination_ in the physics step, while the frame update
 * eases the avatar after the proxy and ends the move near the goal. MoveTo opens a move by freeing
 * the body's position and switching the obstacle off; FreezeAsObstacle does the reverse.
 * isStopped_ joins the two: the physics step does nothing while it is set. Without both an avatar
 * and a proxy the frame update returns at once.
 */
#include "units/movement/BaseMovementAgent.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "units/GamePerson.h"
#include "units/movement/AvatarFollow.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BaseMovementAgent::Settings, isDebug, avatar, proxy)
TARNVALE_REGISTER_COMPONENT(BaseMovementAgent);

namespace {
float SquaredDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    return glm::dot(d, d);
}
}  // namespace

void BaseMovementAgent::SetMaxSpeed(float value) { maxSpeed_ = std::isnan(value) ? 0.0f : value; }

GamePerson* BaseMovementAgent::Person() {
    // Looked up on the avatar, and again on each call while the cache is empty.
    if (!person_ && avatar_) person_ = engine::Ref<GamePerson>(avatar_->GetGameObject().GetComponent<GamePerson>());
    return person_.Get();
}

engine::Rigidbody* BaseMovementAgent::ProxyRigidBody() {
    if (!proxyRigidBody_ && proxy_) {
        proxyRigidBody_ = engine::Ref<engine::Rigidbody>(proxy_->GetGameObject().GetComponent<engine::Rigidbody>());
    }
    return proxyRigidBody_.Get();
}

nav::DynamicObstacle* BaseMovementAgent::ProxyObstacle() {
    if (!proxyObstacle_ && proxy_) {
        proxyObstacle_ =
            engine::Ref<nav::DynamicObstacle>(proxy_->GetGameObject().GetComponent<nav::DynamicObstacle>());
    }
    return proxyObstacle_.Get();
}

engine::Vector3 BaseMovementAgent::ProxyPosition() {
    // The body comes before the transform because the physics step moves the body.
    if (engine::Rigidbody* body = ProxyRigidBody()) return body->Position();
    return proxy_ ? proxy_->Position() : engine::Vector3(0, 0, 0);
}

void BaseMovementAgent::PlaceAll(const engine::Vector3& position) {
    avatar_follow::PlaceAll(avatar_.Get(), proxy_.Get(), ProxyRigidBody(), position);
}

void BaseMovementAgent::Init(const engine::Vector3& position) {
    PlaceAll(position);
    MoveTo(position);
}

void BaseMovementAgent::MoveTo(const engine::Vector3& position) {
    // Frees the position that FreezeAsObstacle locked; rotation stays frozen, since turning is
    // done on the avatar.
    if (engine::Rigidbody* body = ProxyRigidBody()) body->SetConstraints(engine::BodyConstraints::FreezeRotation);
    if (nav::DynamicObstacle* obstacle = ProxyObstacle()) obstacle->SetOn(false);
    destination_ = position;
    isStopped_ = false;
}

bool BaseMovementAgent::MoveToDestination(const engine::Vector3& position) {
    MoveTo(position);
    return true;
}

void BaseMovementAgent::FreezeAsObstacle() {
    isStopped_ = true;
    if (engine::Rigidbody* body = ProxyRigidBody()) {
        body->SetConstraints(engine::BodyConstraints::FreezePosition | engine::BodyConstraints::FreezeRotation);
    }
    if (nav::DynamicObstacle* obstacle = ProxyObstacle()) obstacle->SetOn(true);
}

bool BaseMovementAgent::BlinkTo(const engine::Vector3& position) {
    PlaceAll(position);
    // Taken after PlaceAll, so it is the new place and no old goal pulls the proxy back.
    destination_ = ProxyPosition();
    FreezeAsObstacle();
    return true;
}

void BaseMovementAgent::Stop() {
    destination_ = ProxyPosition();
    FreezeAsObstacle();
}

void BaseMovementAgent::TurnOn() {
    if (proxy_) proxy_->GetGameObject().SetActive(true);
    Resume();
}

void BaseMovementAgent::TurnOff() {
    if (proxy_) proxy_->GetGameObject().SetActive(false);
    Stop();
}

void BaseMovementAgent::UpdateProxyPosition(const engine::Vector3& destination, float speed, float currentSpeed) {
    SetMaxSpeed(speed);
    currentSpeed_ = currentSpeed;
    (void)MoveToDestination(destination);
}

MoveState BaseMovementAgent::CurrentMoveState() {
    // Stopped outranks paused: an agent with both flags set reports Stoped.
    if (isStopped_) return MoveState::Stoped;
    if (isPaused_) return MoveState::Paused;
    GamePerson* person = Person();
    return person != nullptr && person->CanMove() ? MoveState::Started : MoveState::Paused;
}

bool BaseMovementAgent::EqualsCurrentDestination(const engine::Vector3& position) const {
    // The filter is a squared distance: 0.25 means half a unit, so a point 0.4 away (0.16) counts
    // as the same place.
    return SquaredDistance(position, destination_) < REACHED_CURRENT_DESTINATION_FILTER;
}

void BaseMovementAgent::OnUpdate() {
    if (!avatar_ || !proxy_) return;
    static constexpr avatar_follow::Easing kEasing{MOVE_AVATAR_SAMPLE_FACTOR, ROTATE_AVATAR_SAMPLE_FACTOR,
                                                   ROTATE_AVATAR_FILTER, true};
    // The turn is skipped at a current speed of 0.1 or less, which keeps a nearly still avatar
    // from twisting.
    avatar_follow::Step(*avatar_, *proxy_, ProxyRigidBody(), CurrentSpeed() > APPLY_ROTATE_AVATAR_SPEED_FILTER,
                        kEasing);
    // Easing alone only nears the goal, so this test ends the move; the flag keeps Stop from
    // running again each frame.
    if (!isStopped_ && SquaredDistance(proxy_->Position(), destination_) < REACHED_CURRENT_DESTINATION_FILTER) Stop();
}

void BaseMovementAgent::OnPhysicsStep() {
    if (isStopped_) return;
    // A fifth of the remaining way each step, whatever the speed says.
    if (engine::Rigidbody* body = ProxyRigidBody()) {
        // With 10 units left the body moves 2, then 1.6 of the remaining 8, so the steps shrink
        // near the goal.
        body->SetPosition(engine::LerpClamped(body->Position(), destination_, MOVE_PROXY_SAMPLE_FACTOR));
    }
}

}  // namespace tarnvale
