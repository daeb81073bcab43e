#pragma once

#include <memory>

#include "combat/EffectBase.h"
#include "foundation/flow/Timer.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// An effect that ends itself after its duration, counted by a game-time
// timer of its own (so it freezes with a pause and follows the game speed),
// or at once when its owner dies. A duration of 0 or less never times out.
class EffectByTimer : public EffectBase {
public:
    ~EffectByTimer() override;

    // The life timer's progress, 0..1, each frame while it runs.
    engine::Event<void(float)> OnEffectLifeTimeProgressChange;

    float Duration() const { return duration; }
    // Its stat changes and flags count only while this holds.
    bool IsRunning() const;

    void Start(GamePerson& owner) override;
    void End(GamePerson& owner) override;
    // Takes in a newcomer of the very same kind and numbers by restarting
    // its own timer to the full duration; anything else joins beside it.
    std::shared_ptr<EffectBase> ContainerWillBeChanged(std::shared_ptr<EffectBase> newEffect) override;

    virtual void StopEffect(Timer& t);

    // Made on first use, on an object of its own.
    Timer& LifeTimer();
    void LifeTimeProgress(float progress);
    void OwnerKilled(GamePerson& person) override;

protected:
    explicit EffectByTimer(float effectDuration) : duration(effectDuration) {}

    // The same concrete kind is already checked; kinds with more numbers add theirs.
    virtual bool SameNumbers(const EffectByTimer& other) const { return other.duration == duration; }
    // Run after this effect took a newcomer in.
    virtual void Absorbed() {}
    // Lets go of what the kind holds when its owner dies, before the stop.
    virtual void ReleaseOnDeath(GamePerson& /*person*/) {}

    float duration;

private:
    void ReleaseTimer();

    engine::Ref<Timer> timer_;
    engine::Subscription onTimeOut_;
    engine::Subscription onProgress_;
};

// A timed effect with one strength number; each kind says what it means.
class EffectByTimerWithValue : public EffectByTimer {
public:
    float Value() const { return value; }

protected:
    EffectByTimerWithValue(float effectDuration, float effectValue)
        : EffectByTimer(effectDuration), value(effectValue) {}

    bool SameNumbers(const EffectByTimer& other) const override {
        return EffectByTimer::SameNumbers(other) && static_cast<const EffectByTimerWithValue&>(other).value == value;
    }

    float value;
};

}  // namespace tarnvale
