#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tarnvale::engine {

// The timing of a particle effect, without the particles: it emits for its
// duration (or until stopped, when it loops), and what it emitted lives on
// for the start lifetime after that. Time runs with the game's frame time
// while it plays and is not paused.
class ParticleEmitter final : public Component {
public:
    struct Settings {
        float duration = 5.0f;  // seconds of one emission cycle
        bool loop = false;
        float startLifetime = 5.0f;  // seconds a particle lives
        float startSize = 1.0f;
        float startSpeed = 5.0f;
        Color startColor{1, 1, 1, 1};  // of each particle as it is emitted
        bool playOnCreate = true;
    };
    void Configure(const Settings& settings);

    // From the start, or on from a pause; with children, every emitter below too.
    void Play(bool withChildren = true);
    // Ends the emission; particles already out live their lifetime unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);

    // Emitting, or particles still alive, and not paused.
    bool IsPlaying() const { return (emitting_ || HasLiveParticles()) && !paused_; }
    bool IsEmitting() const { return emitting_; }
    bool IsPaused() const { return paused_; }
    bool IsStopped() const { return !emitting_ && !HasLiveParticles(); }
    bool HasLiveParticles() const { return emitting_ || sinceEmission_ < settings_.startLifetime; }
    // Seconds into the current emission cycle.
    float PlaybackTime() const { return time_; }

    float Duration() const { return settings_.duration; }
    bool Loop() const { return settings_.loop; }
    float StartLifetime() const { return settings_.startLifetime; }
    float StartSize() const { return settings_.startSize; }
    float StartSpeed() const { return settings_.startSpeed; }
    Color StartColor() const { return settings_.startColor; }
    void SetStartColor(const Color& color) { settings_.startColor = color; }
    // Durations and lifetimes must be positive, sizes and speeds not negative;
    // other values are logged and ignored.
    void SetDuration(float seconds);
    void SetLoop(bool loop) { settings_.loop = loop; }
    void SetStartLifetime(float seconds);
    void SetStartSize(float size);
    void SetStartSpeed(float speed);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    static bool Valid(const Settings& settings);
    void PlayOwn();
    void StopOwn(bool clear);

    Settings settings_;
    float time_ = 0;
    float sinceEmission_ = 1e30f;  // seconds since the emission ended; "long ago" when never played
    bool emitting_ = false;
    bool paused_ = false;
};

}  // namespace tarnvale::engine
