/*
 * Plays a group of particle emitters for a limited time and announces its start, end and
 * destruction. The optional timer doubles as the playing mark: Play sets it, OnUpdate counts it
 * down, and while it exists another Play does nothing. When it runs out, the effect either removes
 * its object or just stops, as killSelf says. The owner's death stops the effect early. Init sets
 * the life time and owner, so it belongs before Play.
 */
#include "presentation/GamePlayEffect.h"

#include <nlohmann/json.hpp>

#include "combat/GameClock.h"
#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

// Out of line: the hero-bound kind's registration reads the same fields.
TARNVALE_UI_SETTINGS(GamePlayEffect::Settings, particles, killSelf)
TARNVALE_REGISTER_COMPONENT(GamePlayEffect);

namespace {
// A stopping effect outlives its life time a little, so the last particles fade on screen.
constexpr float kStopGrace = 0.1f;
}  // namespace

void GamePlayEffect::Configure(const Settings& settings) { settings_ = settings; }

float GamePlayEffect::LifeTime() {
    // A positive life time wins. Otherwise the duration of the first emitter still present is
    // taken and remembered: with 0 from Init and a first emitter of 2 seconds, this and later
    // calls return 2. With no emitter the value stays as it was.
    if (lifeTime_ > 0) return lifeTime_;
    for (const auto& particle : settings_.particles) {
        if (engine::ParticleEmitter* first = particle.Get()) {
            lifeTime_ = first->Duration();
            break;
        }
    }
    return lifeTime_;
}

void GamePlayEffect::Init(float lifeTime, GamePerson* owner) {
    lifeTime_ = lifeTime;
    owner_ = owner;
}

void GamePlayEffect::Play() {
    if (timer_) return;  // already playing
    OnStartEffectEvent(*this);
    for (const auto& particle : settings_.particles) {
        if (engine::ParticleEmitter* system = particle.Get()) system->Play();
    }
    if (settings_.killSelf) {
        timer_ = Timer{LifeTime(), TimeOut::KillSelf};
    } else {
        // A life time of 1.5 stops the emitters after 1.6 seconds.
        timer_ = Timer{lifeTime_ + kStopGrace, TimeOut::Stop};
    }
    // Drops the subscription of an earlier run first, so the owner's death is heard once and only
    // from the current owner.
    LeaveOwnerDeath();
    if (GamePerson* owner = owner_.Get()) {
        engine::Ref<GamePlayEffect> self(this);
        ownerDeath_ = Listen(owner->OnDeath, [self](GamePerson& dead) {
            if (GamePlayEffect* effect = self.Get()) effect->OwnerKilled(dead);
        });
    }
}

// The timer is not touched, so the time left is kept for Resume.
void GamePlayEffect::Pause() { GetGameObject().SetActive(false); }

void GamePlayEffect::Resume() {
    GetGameObject().SetActive(true);
    for (const auto& particle : settings_.particles) {
        if (engine::ParticleEmitter* system = particle.Get()) system->Play();
    }
}

// Ends the particles but leaves the timer set, so Play keeps returning early until the timer is
// dropped. StopTimer is the call that does both.
void GamePlayEffect::Stop() {
    for (const auto& particle : settings_.particles) {
        if (engine::ParticleEmitter* system = particle.Get()) system->Stop();
    }
    OnEndEffectEvent(*this);
    LeaveOwnerDeath();
}

void GamePlayEffect::StopAndDestroy() {
    Stop();
    // Stop has not cleared the timer, so it still tells whether the effect was running; one that
    // was not is stopped but keeps its object.
    if (timer_) KillSelf();
}

void GamePlayEffect::StopTimer() {
    Stop();
    timer_.reset();
    LeaveOwnerDeath();
}

void GamePlayEffect::KillSelf() {
    // The timer stays started: the pool's give-back runs the destroy handling, which drops it.
    if (engine::ObjectPool::IsSpawned(GetGameObject())) {
        (void)engine::ObjectPool::Despawn(&GetGameObject());
    } else {
        engine::Destroy(&GetGameObject());
    }
}

void GamePlayEffect::OwnerKilled(GamePerson& /*owner*/) {
    LeaveOwnerDeath();
    StopTimer();
}

void GamePlayEffect::OnUpdate() {
    if (!timer_) return;
    // The effects' clock: a stun's mark stays for as long as the stun it shows.
    timer_->remaining -= GameClock::FrameStep();
    // With 0.05 left and steps of 0.02, the time goes to 0.03, 0.01 and then below zero, so the
    // third frame ends the effect.
    if (timer_->remaining > 0) return;
    if (timer_->onTimeOut == TimeOut::KillSelf) {
        timer_->remaining = 0;
        KillSelf();
    } else {
        StopTimer();
    }
}

void GamePlayEffect::OnDestroy() {
    timer_.reset();
    LeaveOwnerDeath();
    // Sent before the lists are cleared, so the listeners still hear it. A pooled object comes
    // through here as well, and dropping the timer above is what lets its next Play start.
    OnDestroyEffectEvent(*this);
    StartEffectEvent.Clear();
    DestroyEffectEvent.Clear();
}

void GamePlayEffect::OnStartEffectEvent(GamePlayEffect& effect) {
    ActionExtension::SafeInvoke(StartEffectEvent, effect);
}
void GamePlayEffect::OnEndEffectEvent(GamePlayEffect& effect) { ActionExtension::SafeInvoke(EndEffectEvent, effect); }
void GamePlayEffect::OnDestroyEffectEvent(GamePlayEffect& effect) {
    ActionExtension::SafeInvoke(DestroyEffectEvent, effect);
}

}  // namespace tarnvale
