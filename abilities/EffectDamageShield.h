#pragma once

#include <memory>

#include "combat/EffectByTimer.h"

namespace tarnvale {

// Soaks up to its capacity of incoming damage while its timer runs; once
// empty it lets hits through until it ends. Only units whose intake asks
// their effects see it.
class EffectDamageShield final : public EffectByTimerWithValue {
public:
    // nullptr, with a log line, for a duration of 0 or less: such a shield
    // would never end.
    static std::shared_ptr<EffectDamageShield> Create(float effectDuration, int capacity);

    DamageInfo Hit(const DamageInfo& hitInfo) override;
    float AntiDamageCount() const { return antiDamageCount_; }

protected:
    // A second identical shield refills this one.
    void Absorbed() override { antiDamageCount_ = value; }

private:
    EffectDamageShield(float effectDuration, int capacity)
        : EffectByTimerWithValue(effectDuration, static_cast<float>(capacity)),
          antiDamageCount_(static_cast<float>(capacity)) {}

    float antiDamageCount_;
};

}  // namespace tarnvale
