/*
 * Moves a straight shot frame by frame and turns its trigger contacts into hits. SetParams and
 * Init supply the course and the damage, StartFlight fixes the origin, and OnUpdate then measures
 * the distance flown from that origin. SetParams has to come before StartFlight, which may replace
 * the squared range it stored.
 */
#include "units/projectiles/WithoutTargetBullet.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "combat/AttackManager.h"
#include "combat/Damage.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "units/Enemy.h"

namespace tarnvale {

// Keys absent from the JSON keep the values of a default-constructed Settings.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WithoutTargetBullet::Settings, speed, startEffect, startSoundName,
                                                flightEffect, flightSoundName, endEffect, endSoundName)
TARNVALE_REGISTER_COMPONENT(WithoutTargetBullet);

void WithoutTargetBullet::SetParams(const engine::Vector3& direction, bool isImmortal, float distance,
                                    bool destroyOnEndPosition, std::optional<engine::Vector3> endPosition) {
    const float length = glm::length(direction);
    // A zero vector can't be normalised, so it is stored as no direction instead of dividing by
    // zero.
    direction_ = length > 0 ? std::optional<engine::Vector3>(direction / length) : std::nullopt;
    isImmortal_ = isImmortal;
    destroyOnEndPosition_ = destroyOnEndPosition;
    endPosition_ = endPosition;
    dist_ = distance * distance;
}

void WithoutTargetBullet::Init(std::shared_ptr<Damage> damage) { damage_ = std::move(damage); }

void WithoutTargetBullet::StartFlight() {
    ShotObject::StartFlight();
    startPosition_ = Position();
    if (destroyOnEndPosition_ && endPosition_) {
        const engine::Vector3 toEnd = *endPosition_ - startPosition_;
        // The end point overrides the configured distance: an offset of (3, 0, 4) gives 25, a
        // range of 5.
        dist_ = glm::dot(toEnd, toEnd);
    }
}

void WithoutTargetBullet::OnUpdate() {
    if (!IsStart()) return;
    // Without a direction the shot has nowhere to go: it ends where it is.
    const engine::Vector3 direction = direction_.value_or(engine::Vector3(0, 0, 0));
    const engine::Vector3 flown = Position() - startPosition_;
    // Comparing squares avoids a root. The test precedes the move, so the last step can overshoot:
    // with range 9 and steps of 2, the shot stops at 10.
    if (direction_ && glm::dot(flown, flown) < dist_) {
        SetPosition(Position() + direction * settings_.speed * engine::Time::DeltaTime());
    } else {
        EndFlight();
        DestroySelf();
    }
    LookAt(Position() + direction);
}

void WithoutTargetBullet::OnTriggerEnter(engine::Collider& other) {
    auto* enemy = other.GetGameObject().GetComponent<Enemy>();
    // Dead enemies and other colliders don't stop the shot.
    if (enemy == nullptr || enemy->IsDeath() || !damage_) return;
    if (AttackManager* attacks = AttackManager::ExistingInstance()) {
        // Each enemy touched gets an order of its own; the carried one stays a pattern.
        attacks->Hit(damage_->Aggressor(), enemy, damage_->Type(), damage_->Amount(), damage_->PositiveCallback(),
                     damage_->NegativeCallback());
    }
    if (isImmortal_) return;
    EndFlight();
    SetParent(&enemy->GetTransform());
    DestroySelf();
}

}  // namespace tarnvale
