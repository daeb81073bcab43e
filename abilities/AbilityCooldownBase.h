#pragma once

#include "abilities/AbilityBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class Timer;

// An ability the player starts from the bar: after it starts or takes
// effect it cools down on a game-time timer, and cannot start until the
// timer runs out or the ability is reset.
class AbilityCooldownBase : public AbilityBase {
public:
    engine::Event<void(AbilityBase&)> OnAbilityCooldownEnded;
    // 0..1 every update while cooling down, and 1 on a reset.
    engine::Event<void(float)> OnAbilityCooldownProgressChange;
    // Seconds left, never below 0, every update while cooling down.
    engine::Event<void(float)> OnAbilityCooldownRemainingTimeChange;

    // An ability the player starts counts in the layer only while its effect lasts: here, never.
    [[nodiscard]] bool IsActive() override { return false; }
    bool CanActive() override;
    // The running cooldown ends quietly; the state stays as it is.
    void Stop() override;
    void Reset() override;
    void Destroy() override;
    [[nodiscard]] bool IsCooldownAbility() const override { return true; }

    // Made on first use, in game time, on the scene's timer manager;
    // nullptr when the scene has none.
    virtual Timer* CooldownTimer();
    virtual void StopCooldown(Timer& timer);
    // Refused (logged) for 0 or less: such a timer would never run out.
    virtual void StartCooldown(float seconds);
    // The end of an active period: the base Stop.
    void ActiveEnded() { AbilityBase::Stop(); }

    [[nodiscard]] bool IsCoolingDown() const;

private:
    engine::Ref<Timer> cooldownTimer_;
};

}  // namespace tarnvale
