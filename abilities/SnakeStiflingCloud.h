#pragma once

#include "abilities/ActivePeriodAbility.h"

namespace tarnvale {

// A cloud about the snake: every second it lasts each enemy around is
// struck, while the snake hits harder and faster. The cloud starts at the
// press and is renewed at the animation's event; the mana goes at once and
// the cooldown starts only when the cloud is gone.
class SnakeStiflingCloud final : public ActivePeriodAbility {
public:
    using Settings = AbilityBase::Settings;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Second; }
    // The bar stays locked for the whole cloud and a second more.
    float LockTime() const override;
    [[nodiscard]] bool Run() override;
    void ActiveEnd(Timer& timer) override;
    void Stop() override;

    float GetDamage(float value) override;
    float GetAttackSpeed(float value) override;

    // Starts the cloud, or starts it anew from now.
    void ActivateDamage();
    void CheckField();

protected:
    void ActivateAbility() override { ActivateDamage(); }
    void OnActiveSecond() override { CheckField(); }

private:
    void EndCloud();
};

}  // namespace tarnvale
