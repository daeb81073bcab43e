#pragma once

#include "abilities/ActivePeriodAbility.h"

namespace tarnvale {

// The bear spins for a while, striking everything around it on every turn
// and hitting harder and faster meanwhile. The mana goes at once; the
// cooldown starts only when the spin ends.
class BearWhirlwind final : public ActivePeriodAbility {
public:
    using Settings = AbilityBase::Settings;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Second; }
    // The bar stays locked for the whole spin and a second more.
    float LockTime() const override;
    [[nodiscard]] bool Run() override;
    void Stop() override;
    void ActiveEnd(Timer& timer) override;

    float GetDamage(float value) override;
    float GetAttackSpeed(float value) override;

protected:
    // One turn of the looping animation: a strike, and the handler stays.
    void ActivateAbility() override;

private:
    void EndSpin();
};

}  // namespace tarnvale
