#pragma once

#include "abilities/CastBase.h"

namespace tarnvale {

// The enemy jumps `blinkDistance` ahead along its route after every
// cooldown, and keeps no lookout while the cycle runs; the first hit ends it.
class BlinkCast final : public CastBase {
public:
    struct Settings : CastBase::Settings {
        float blinkDistance = 0;
    };
    void Configure(const Settings& settings);

    float BlinkDistance() const { return blinkDistance_; }
    [[nodiscard]] bool Hitted() const { return hitted_; }

    Timer* CooldownTimer() override;
    [[nodiscard]] bool IsFindTarget() override { return !IsActive(); }
    bool IsActive() override;
    void Hit(const DamageInfo& hitInfo) override;
    void Run(GamePerson& owner) override;
    void Reset() override { hitted_ = false; }
    void StopCooldown(Timer& timer) override;
    void Blink();

private:
    float blinkDistance_ = 0;
    bool hitted_ = false;
};

}  // namespace tarnvale
