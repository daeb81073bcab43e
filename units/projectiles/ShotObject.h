#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace tarnvale {

class Damage;
class GamePerson;

// A homing shot: chases one person and lands its damage order when it gets
// there, or flies on to where the person was last seen and misses when the
// person dies on the way. Taken from the object pool and given back to it.
class ShotObject : public CachedComponent {
public:
    struct Settings {
        float speed = 30;
        engine::Ref<engine::ParticleEmitter> startEffect;
        std::string startSoundName;
        engine::Ref<engine::ParticleEmitter> flightEffect;
        std::string flightSoundName;
        engine::Ref<engine::ParticleEmitter> endEffect;
        std::string endSoundName;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    enum class State : std::int32_t { Start = 0, Flight = 1, End = 2 };

    // Closer than this to its aim point the shot has arrived.
    static constexpr float kHitDistance = 0.2f;
    // The aim point sits this far above the target's feet.
    static constexpr float kAimHeight = 2.0f;
    // The shot stays this long after its end (plus the end effect's duration).
    static constexpr float kDestroyDelay = 0.1f;

    ShotObject();
    ~ShotObject() override;

    engine::Event<void()> OnStartFlight;
    engine::Event<void()> OnEndFlight;

    virtual void Init(std::shared_ptr<Damage> damage);
    // A shot without an order: its damage is dealt elsewhere.
    virtual void Init(GamePerson* target);
    virtual void StartFlight();
    virtual void TargetDead(GamePerson& person);
    virtual void ActivateDamage();
    virtual void EndFlight();
    virtual void DestroySelf();
    virtual void PlayEffect(State state);
    virtual void StopEffect(State state);

    engine::Vector3 TargetPosition();
    [[nodiscard]] bool IsStart() const { return isStart_; }
    float Speed() const { return settings_.speed; }
    GamePerson* Target() const { return target_.Get(); }
    const std::shared_ptr<Damage>& CarriedDamage() const { return damage_; }
    engine::Vector3 LastTargetPosition() const { return lastTargetPosition_; }

protected:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnUpdate() override;
    void OnDestroy() override;

    virtual engine::Routine DestroySelfRoutine();
    [[nodiscard]] bool HasLiveTarget() const;
    void LookAt(const engine::Vector3& point);
    void SetIsStart(bool value) { isStart_ = value; }

    Settings settings_;
    std::shared_ptr<Damage> damage_;
    float dist_ = 0;

private:
    void TakeTarget(GamePerson* target);
    engine::ParticleEmitter* EffectOf(State state) const;
    const std::string& SoundOf(State state) const;

    bool isStart_ = false;
    // A shot reported both by contact and by distance goes back to the pool once.
    bool isDestroying_ = false;
    engine::Ref<GamePerson> target_;
    engine::Vector3 targetPosition_{0, 0, 0};
    engine::Vector3 lastTargetPosition_{0, 0, 0};
    engine::ListenHandle onTargetDeath_;
};

}  // namespace tarnvale
