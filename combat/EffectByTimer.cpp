/*
 * Counts an effect's life from the steps passed to AdvanceTime and ends it through StopEffect,
 * which raises the remove event. Counting runs from Start until a stop or End, and an equal
 * newcomer restarts it.
 */
#include "combat/EffectByTimer.h"

#include <algorithm>
#include <cmath>

#include "foundation/tools/ActionExtension.h"

namespace tarnvale {

void EffectByTimer::Start(GamePerson& /*owner*/) { Restart(); }

void EffectByTimer::Restart() {
    running_ = true;
    elapsed_ = 0.0f;
}

void EffectByTimer::AdvanceTime(float gameStep) {
    if (!running_) return;
    const float step = std::max(0.0f, gameStep);
    secondAccumulator_ += step;
    if (secondAccumulator_ >= 1.0f) {
        // Keeps the fraction and drops all whole seconds: 0.9 plus a step of 2.3 makes 3.2, which
        // leaves 0.2 and ticks once, not three times.
        secondAccumulator_ -= std::floor(secondAccumulator_);
        SecondTick();
        // The tick may have ended it (its aggressor died of the hit's answer).
        if (!running_) return;
    }
    if (!(duration > 0.0f)) return;
    elapsed_ += step;
    const float progress = elapsed_ / duration;
    LifeTimeProgress(std::clamp(progress, 0.0f, 1.0f));
    // Running is asked again because a progress subscriber may already have stopped the effect,
    // and a second stop would raise the remove event twice.
    if (running_ && progress >= 1.0f) StopEffect();
}

void EffectByTimer::LifeTimeProgress(float progress) {
    ActionExtension::SafeInvoke(OnEffectLifeTimeProgressChange, progress);
}

void EffectByTimer::OwnerKilled(GamePerson& person) {
    ReleaseOnDeath(person);
    StopEffect();
}

void EffectByTimer::StopEffect() {
    running_ = false;
    OnRemoveEffectEvent();
}

void EffectByTimer::End(GamePerson& /*owner*/) { running_ = false; }

std::shared_ptr<EffectBase> EffectByTimer::ContainerWillBeChanged(std::shared_ptr<EffectBase> newEffect) {
    if (!newEffect) return newEffect;
    const EffectBase& offered = *newEffect;
    if (!IsSameKind(offered)) return newEffect;
    if (!SameNumbers(static_cast<const EffectByTimer&>(offered))) return newEffect;
    Restart();
    Absorbed();
    return nullptr;
}

}  // namespace tarnvale
