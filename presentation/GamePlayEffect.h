#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "units/GamePerson.h"

namespace tarnvale {

// A short-lived visual on the level: particle systems that play for a life
// time, then go back to the pool (killSelf) or just stop. Bound to an owner,
// it stops when the owner dies.
class GamePlayEffect : public CachedComponent {
public:
    struct Settings {
        std::vector<engine::Ref<engine::ParticleEmitter>> particles;
        bool killSelf = true;
    };
    void Configure(const Settings& settings);

    engine::Event<void(GamePlayEffect&)> StartEffectEvent;
    engine::Event<void(GamePlayEffect&)> EndEffectEvent;
    engine::Event<void(GamePlayEffect&)> DestroyEffectEvent;

    // The given life time, else the first particle system's duration (then kept).
    virtual float LifeTime();
    virtual void Init(float lifeTime, GamePerson* owner);
    virtual void Play();
    virtual void Pause();
    virtual void Resume();
    virtual void Stop();
    virtual void StopAndDestroy();
    // Stops in place and drops the life-time timer; the object stays.
    virtual void StopTimer();
    // Gives the object back to the pool.
    virtual void KillSelf();
    virtual void OwnerKilled(GamePerson& owner);

    bool HasTimer() const { return timer_.has_value(); }
    bool KillsSelf() const { return settings_.killSelf; }
    GamePerson* Owner() const { return owner_.Get(); }
    const std::vector<engine::Ref<engine::ParticleEmitter>>& Particles() const { return settings_.particles; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

    void OnStartEffectEvent(GamePlayEffect& effect);
    void OnEndEffectEvent(GamePlayEffect& effect);
    void OnDestroyEffectEvent(GamePlayEffect& effect);
    void LeaveOwnerDeath() { Drop(ownerDeath_); }

private:
    enum class TimeOut { KillSelf, Stop };
    struct Timer {
        float remaining = 0;
        TimeOut onTimeOut = TimeOut::KillSelf;
    };

    Settings settings_;
    float lifeTime_ = 0;
    engine::Ref<GamePerson> owner_;
    // Game-time countdown; it stands still while the object is inactive or the game is paused.
    std::optional<Timer> timer_;
    // The owner changes per play, so this one link is held and dropped by hand.
    engine::ListenHandle ownerDeath_;
};

// The hero-bound kinds read the same fields from scene data.
void to_json(nlohmann::json& j, const GamePlayEffect::Settings& settings);
void from_json(const nlohmann::json& j, GamePlayEffect::Settings& settings);

}  // namespace tarnvale
