#pragma once

#include "abilities/CastBase.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// The enemy turns invisible for `duration` seconds after every cooldown, and
// keeps no lookout meanwhile; the first hit ends the cycle for good.
class InvisibleCast final : public CastBase {
public:
    struct Settings : CastBase::Settings {
        float duration = 0;
    };
    void Configure(const Settings& settings);

    float Duration() const { return duration_; }
    [[nodiscard]] bool Hitted() const { return hitted_; }

    Timer* CooldownTimer() override;
    [[nodiscard]] bool IsFindTarget() override { return !IsActive(); }
    bool IsInvisible() override { return IsActive(); }
    [[nodiscard]] bool IsActive() override;
    void Hit(const DamageInfo& hitInfo) override;
    void Run(GamePerson& owner) override;
    void Stop() override;
    void Reset() override { hitted_ = false; }
    void StopCooldown(Timer& timer) override;
    void ActiveEnd(Timer& timer);

private:
    Timer* ActiveTimer();

    float duration_ = 0;
    engine::Ref<Timer> activeTimer_;
    bool hitted_ = false;
};

}  // namespace tarnvale
