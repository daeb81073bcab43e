#pragma once

#include "abilities/AllyAbilityBase.h"

namespace tarnvale {

// The partner's passives: nothing to replay, and always counted as active.
// Their look comes from the ally kind.
class AllyPassiveAbility : public AllyAbilityBase {
public:
    using Settings = AllyAbilityBase::Settings;
    AttackTypeEnum Type() const override { return AttackTypeEnum::Default; }
    [[nodiscard]] bool Run() override { return true; }
    void Stop() override {}
};

// The bear's sliding kick.
class AllyBearSlidingKick final : public AllyPassiveAbility {};
// The lion's protection aura.
class AllyLionProtectionAura final : public AllyPassiveAbility {};
// The fox's fast attack.
class AllyFoxFastAttack final : public AllyPassiveAbility {};
// The hawk's crippling shot.
class AllyHawkCripplingShot final : public AllyPassiveAbility {};
// The salamander's burning.
class AllySalamanderBurning final : public AllyPassiveAbility {};
// The snake's poisoned blades.
class AllySnakePoisonedBlades final : public AllyPassiveAbility {};
// The crow's accurate shot.
class AllyCrowAccurateShot final : public AllyPassiveAbility {};
// The spider's sticky cobwebs.
class AllySpiderStickyCobwebs final : public AllyPassiveAbility {};

}  // namespace tarnvale
