#pragma once

#include <memory>

#include "combat/EffectBase.h"
#include "platform/engine/Event.h"

namespace tarnvale {

// An effect that ends itself after its duration of game time, counted by its
// container (so it freezes with a pause and follows the game speed), or at
// once when its owner dies. A duration of 0 or less never times out. It needs
// no scene object and no timer manager.
class EffectByTimer : public EffectBase {
public:
    // The lifetime's progress, 0..1, each counted frame while it runs.
    engine::Event<void(float)> OnEffectLifeTimeProgressChange;

    float Duration() const { return duration; }
    // Game time counted since the last (re)start.
    float Elapsed() const { return elapsed_; }
    // Its stat changes and flags count only while this holds.
    [[nodiscard]] bool IsRunning() const { return running_; }

    void Start(GamePerson& owner) override;
    void End(GamePerson& owner) override;
    void AdvanceTime(float gameStep) override;
    // Takes in a newcomer of the very same kind and numbers by restarting
    // its own lifetime to the full duration; anything else joins beside it.
    std::shared_ptr<EffectBase> ContainerWillBeChanged(std::shared_ptr<EffectBase> newEffect) override;

    // Stops counting and asks the container to take it out.
    virtual void StopEffect();

    void LifeTimeProgress(float progress);
    void OwnerKilled(GamePerson& person) override;

protected:
    explicit EffectByTimer(float effectDuration) : duration(effectDuration) {}

    // The same concrete kind is already checked; kinds with more numbers add theirs.
    [[nodiscard]] virtual bool SameNumbers(const EffectByTimer& other) const { return other.duration == duration; }
    // Run after this effect took a newcomer in.
    virtual void Absorbed() {}
    // Lets go of what the kind holds when its owner dies, before the stop.
    virtual void ReleaseOnDeath(GamePerson& /*person*/) {}
    // Once in each counted frame that completes a whole second of its life
    // (a restart keeps the second count going), before the time-out check.
    virtual void SecondTick() {}

    float duration;

private:
    void Restart();

    bool running_ = false;
    float elapsed_ = 0.0f;
    // Game time towards the next whole second.
    float secondAccumulator_ = 0.0f;
};

// A timed effect with one strength number; each kind says what it means.
class EffectByTimerWithValue : public EffectByTimer {
public:
    float Value() const { return value; }

protected:
    EffectByTimerWithValue(float effectDuration, float effectValue)
        : EffectByTimer(effectDuration), value(effectValue) {}

    [[nodiscard]] bool SameNumbers(const EffectByTimer& other) const override {
        return EffectByTimer::SameNumbers(other) && static_cast<const EffectByTimerWithValue&>(other).value == value;
    }

    float value;
};

}  // namespace tarnvale
