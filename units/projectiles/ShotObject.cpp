/*
 * Flies a pooled shot from its start to a hit or a miss. Init records the order and the target,
 * and StartFlight then lets OnUpdate move the shot. The flight ends either by distance in OnUpdate
 * or by contact in OnTriggerEnter; both run EndFlight, then DestroySelf, which waits before giving
 * the object back. The target's death only clears target_, while lastTargetPosition_ stays as the
 * point to fly to.
 */
#include "units/projectiles/ShotObject.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "combat/AttackManager.h"
#include "combat/Damage.h"
#include "foundation/tools/ActionExtension.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Time.h"
#include "platform/sound/SoundLibrary.h"
#include "units/GamePerson.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ShotObject::Settings, speed, startEffect, startSoundName, flightEffect,
                                                flightSoundName, endEffect, endSoundName)
TARNVALE_REGISTER_COMPONENT(ShotObject);

ShotObject::ShotObject() = default;
ShotObject::~ShotObject() = default;

void ShotObject::OnCreate() {
    // Handed out again by the pool: a fresh shot.
    isStart_ = false;
    // Left set from the previous use, this would make DestroySelf return at once and the shot
    // would never go back.
    isDestroying_ = false;
    damage_.reset();
    target_.Reset();
    dist_ = 0;
}

void ShotObject::TakeTarget(GamePerson* target) {
    // A repeated Init must not leave the shot listening to its former target.
    Drop(onTargetDeath_);
    target_ = target;
    if (target == nullptr) {
        // With nobody to chase, the shot plays its end and goes away without flying.
        EndFlight();
        DestroySelf();
        return;
    }
    onTargetDeath_ = Listen(target->OnDeath, [this](GamePerson& person) { TargetDead(person); });
    // Stored before the death check below, because TargetDead clears target_ and the position
    // could no longer be read from the person.
    lastTargetPosition_ = TargetPosition();
    // Someone already dead is handled here, as the listener only hears a death that happens from
    // now on.
    if (target->IsDeath()) TargetDead(*target);
}

void ShotObject::Init(std::shared_ptr<Damage> damage) {
    // damage_ takes over the pointer first, so the target is read from the member and not from the
    // emptied parameter. A null order leads to a null target.
    damage_ = std::move(damage);
    TakeTarget(damage_ ? damage_->Target() : nullptr);
}

void ShotObject::Init(GamePerson* target) {
    damage_.reset();
    TakeTarget(target);
}

void ShotObject::StartFlight() {
    ActionExtension::SafeInvoke(OnStartFlight);
    PlayEffect(State::Start);
    PlayEffect(State::Flight);
    isStart_ = true;
}

engine::Vector3 ShotObject::TargetPosition() {
    if (GamePerson* target = target_.Get()) targetPosition_ = target->Position() + engine::Vector3(0, kAimHeight, 0);
    // Once the target is gone the last computed point is returned. A person at (3, 0, 5) gives the
    // aim point (3, 2, 5).
    return targetPosition_;
}

void ShotObject::TargetDead(GamePerson& /*person*/) {
    Drop(onTargetDeath_);
    target_.Reset();
}

bool ShotObject::HasLiveTarget() const {
    const GamePerson* target = target_.Get();
    return target != nullptr && !target->IsDeath();
}

void ShotObject::ActivateDamage() {
    if (!damage_) return;
    // With no manager in existence the order is not sent; none is created for it.
    if (AttackManager* attacks = AttackManager::ExistingInstance()) attacks->Hit(damage_);
}

void ShotObject::EndFlight() {
    ActionExtension::SafeInvoke(OnEndFlight);
    StopEffect(State::Start);
    StopEffect(State::Flight);
    PlayEffect(State::End);
    // From here OnUpdate returns early, so the shot stays where it ended.
    isStart_ = false;
}

void ShotObject::DestroySelf() {
    if (isDestroying_) return;
    isDestroying_ = true;
    StartRoutine(DestroySelfRoutine());
}

engine::Routine ShotObject::DestroySelfRoutine() {
    const engine::ParticleEmitter* end = settings_.endEffect.Get();
    // An end effect lasting 1.5 seconds keeps the shot for 1.6; without an effect it is 0.1.
    co_await engine::WaitSeconds{end != nullptr ? end->Duration() + kDestroyDelay : kDestroyDelay};
    // After a contact hit the shot hangs on the target, and it must leave that hierarchy before
    // going back to the pool.
    SetParent(nullptr);
    engine::GameObject& shot = GetGameObject();
    // Shots that did not come from the pool are destroyed instead.
    if (engine::ObjectPool::IsSpawned(shot)) {
        (void)engine::ObjectPool::Despawn(&shot);
    } else {
        engine::Destroy(&shot);
    }
}

engine::ParticleEmitter* ShotObject::EffectOf(State state) const {
    switch (state) {
        case State::Start: return settings_.startEffect.Get();
        case State::Flight: return settings_.flightEffect.Get();
        case State::End: return settings_.endEffect.Get();
    }
    return nullptr;
}

const std::string& ShotObject::SoundOf(State state) const {
    switch (state) {
        case State::Start: return settings_.startSoundName;
        case State::Flight: return settings_.flightSoundName;
        case State::End: break;
    }
    return settings_.endSoundName;
}

// The shot's sounds go straight to the level's sound library, as the sound
// manager's own Play and Stop would send them.
void ShotObject::PlayEffect(State state) {
    if (const std::string& name = SoundOf(state); !name.empty()) {
        if (sound::SoundLibrary* library = sound::SoundLibrary::Instance()) {
            sound::SoundLibrary::PlayOptions options;
            options.position = Position();
            (void)library->Play(name, options);
        }
    }
    if (engine::ParticleEmitter* effect = EffectOf(state)) {
        // StopEffect switches the effect's object off, so it has to be active again before it can
        // play.
        effect->GetGameObject().SetActive(true);
        effect->Play();
    }
}

void ShotObject::StopEffect(State state) {
    if (engine::ParticleEmitter* effect = EffectOf(state)) {
        effect->Stop();
        effect->GetGameObject().SetActive(false);
    }
    // Start and end sounds are short and left to finish.
    if (state != State::Flight || settings_.flightSoundName.empty()) return;
    sound::SoundLibrary* library = sound::SoundLibrary::Instance();
    if (library != nullptr && library->IsPlaying(settings_.flightSoundName)) {
        (void)library->Stop(settings_.flightSoundName);
    }
}

void ShotObject::LookAt(const engine::Vector3& point) {
    const engine::Vector3 direction = point - Position();
    // A zero vector has no direction; the shot keeps its rotation, as happens when it sits exactly
    // on its aim point.
    if (glm::dot(direction, direction) <= 0) return;
    SetRotation(engine::LookRotation(direction));
}

void ShotObject::OnUpdate() {
    if (!isStart_) return;
    if (HasLiveTarget()) lastTargetPosition_ = TargetPosition();
    dist_ = glm::distance(Position(), lastTargetPosition_);
    const float step = settings_.speed * engine::Time::DeltaTime();
    // At speed 30 a frame of 0.02 gives a step of 0.6: from 3 units away the factor is 0.2, from
    // 0.5 it is capped at 1. The zero case avoids a division by zero.
    const float factor = dist_ > 0 ? std::min(1.0f, step / dist_) : 1.0f;
    SetPosition(Position() + (lastTargetPosition_ - Position()) * factor);
    // dist_ was measured before the move, so a shot that covers its last 0.5 units in this frame
    // counts as arrived in the next one.
    if (dist_ < kHitDistance) {
        if (HasLiveTarget()) {
            ActivateDamage();
        } else if (damage_ && damage_->NegativeCallback()) {
            // A miss: the order itself is never queued.
            damage_->NegativeCallback()(damage_->Info(), 0.0f);
        }
        EndFlight();
        DestroySelf();
    }
    LookAt(lastTargetPosition_);
}

void ShotObject::OnTriggerEnter(engine::Collider& other) {
    GamePerson* target = target_.Get();
    // Contact counts only with the target's own transform; other colliders are flown through.
    if (target == nullptr || &other.GetTransform() != &target->GetTransform()) return;
    ActivateDamage();
    EndFlight();
    // The shot sticks to the target and moves with it while the end effect plays.
    SetParent(&target->GetTransform());
    DestroySelf();
}

void ShotObject::OnDestroy() {
    // The listener captures this, so it must not stay on a target that outlives the shot.
    Drop(onTargetDeath_);
    StopEffect(State::Start);
    StopEffect(State::Flight);
    StopEffect(State::End);
    OnStartFlight.Clear();
    OnEndFlight.Clear();
    damage_.reset();
    target_.Reset();
    isStart_ = false;
}

}  // namespace tarnvale
