/*
 * Keeps the playback state and settings of an emitter; no particle is created or drawn in this
 * code. While emitting, OnUpdate advances time_ within the current cycle; afterwards it advances
 * sinceEmission_, the time since emission ended. A pause freezes both clocks. Play, Stop and Pause
 * act on this emitter alone or on those found by the child search, and the setters apply the same
 * checks as Configure.
 */
#include "platform/engine/ParticleEmitter.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/MathJson.h"
#include "platform/engine/Time.h"

namespace tarnvale::engine {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ParticleEmitter::Settings, duration, loop, startLifetime, startSize,
                                                startSpeed, startColor, playOnCreate)
TARNVALE_REGISTER_COMPONENT(ParticleEmitter);

namespace {
bool Positive(float v) { return v > 0 && std::isfinite(v); }
bool NotNegative(float v) { return v >= 0 && std::isfinite(v); }
// Stands for an emission so long past that nothing of it remains; OnUpdate stops counting once
// sinceEmission_ reaches it.
constexpr float kLongAgo = 1e30f;
}  // namespace

bool ParticleEmitter::Valid(const Settings& s) {
    // A zero duration must not get in: OnUpdate takes fmod by it, which would turn time_ into NaN.
    return Positive(s.duration) && Positive(s.startLifetime) && NotNegative(s.startSize) && NotNegative(s.startSpeed);
}

void ParticleEmitter::Configure(const Settings& settings) {
    if (!Valid(settings)) {
        Log::Error(
            "ParticleEmitter: durations and lifetimes must be positive, sizes and speeds not negative; "
            "the emitter keeps its settings");
        return;
    }
    settings_ = settings;
}

void ParticleEmitter::Play(bool withChildren) {
    if (!withChildren) return PlayOwn();
    for (ParticleEmitter* e : GetGameObject().GetComponentsInChildren<ParticleEmitter>()) e->PlayOwn();
}

void ParticleEmitter::Stop(bool withChildren, bool clear) {
    if (!withChildren) return StopOwn(clear);
    for (ParticleEmitter* e : GetGameObject().GetComponentsInChildren<ParticleEmitter>(true)) e->StopOwn(clear);
}

void ParticleEmitter::Pause(bool withChildren) {
    if (!withChildren) {
        paused_ = true;
        return;
    }
    for (ParticleEmitter* e : GetGameObject().GetComponentsInChildren<ParticleEmitter>(true)) e->paused_ = true;
}

void ParticleEmitter::PlayOwn() {
    // Lifting a pause leaves emitting_ and time_ alone, so playback goes on from the point where
    // it stood.
    if (paused_) {
        paused_ = false;
        return;
    }
    if (emitting_) return;  // already playing: nothing restarts
    emitting_ = true;
    time_ = 0;
}

void ParticleEmitter::StopOwn(bool clear) {
    paused_ = false;
    // Only a running emitter starts the count. Stopping one that has already stopped must not make
    // its old particles look new again.
    if (emitting_) sinceEmission_ = 0;
    emitting_ = false;
    time_ = 0;
    // Comes last so that it overrides the zero set above when the emitter was still running.
    if (clear) sinceEmission_ = kLongAgo;
}

void ParticleEmitter::OnCreate() {
    if (settings_.playOnCreate) PlayOwn();
}

void ParticleEmitter::OnUpdate() {
    if (paused_) return;
    const float dt = Time::DeltaTime();
    if (!emitting_) {
        if (sinceEmission_ < kLongAgo) sinceEmission_ += dt;
        return;
    }
    time_ += dt;
    if (time_ < settings_.duration) return;
    if (settings_.loop) {
        // Carries the excess into the next cycle: with duration 2, a time_ of 2.2 becomes 0.2.
        // fmod also copes with a frame longer than several cycles, where 5 becomes 1.
        time_ = std::fmod(time_, settings_.duration);
        return;
    }
    // The cycle ended part-way through the frame: its particles are that much older.
    sinceEmission_ = time_ - settings_.duration;
    emitting_ = false;
    // Reset only after sinceEmission_ has been worked out from it: duration 2 and time_ 2.2 give
    // an age of 0.2.
    time_ = 0;
}

void ParticleEmitter::SetDuration(float seconds) {
    if (!Positive(seconds)) {
        Log::Error("ParticleEmitter: a duration must be positive; ignored");
        return;
    }
    // Can be changed while playing. If time_ is already past the new duration, the next unpaused
    // update wraps or ends the cycle.
    settings_.duration = seconds;
}

void ParticleEmitter::SetStartLifetime(float seconds) {
    if (!Positive(seconds)) {
        Log::Error("ParticleEmitter: a start lifetime must be positive; ignored");
        return;
    }
    settings_.startLifetime = seconds;
}

void ParticleEmitter::SetStartSize(float size) {
    if (!NotNegative(size)) {
        Log::Error("ParticleEmitter: a start size must not be negative; ignored");
        return;
    }
    settings_.startSize = size;
}

void ParticleEmitter::SetStartSpeed(float speed) {
    // Zero is allowed here, unlike for durations and lifetimes, because nothing divides by a
    // speed.
    if (!NotNegative(speed)) {
        Log::Error("ParticleEmitter: a start speed must not be negative; ignored");
        return;
    }
    settings_.startSpeed = speed;
}

}  // namespace tarnvale::engine

namespace tarnvale::engine::detail {
// A reference to this function makes the linker take this object file from a static library, and
// its static initialisers come with it.
bool ParticleEmitterRegistered() { return tarnvale_registered_ParticleEmitter; }
}  // namespace tarnvale::engine::detail
