/*
 * Builds a family of ally abilities from one template, so that a concrete class is only a choice
 * of two values: the attack type that Type reports, and whether Run asks RunAnimation to stop the
 * ally's movement first. Nothing is remembered after the start, so the classes add no state to the
 * base.
 */
#pragma once

#include "abilities/AllyAbilityBase.h"

namespace tarnvale {

// The partner's abilities that only play their animation on the ally: the
// look comes from the ally kind's bindings on the animation's events, and
// the hits from the server. Some stop the ally first.
template <AttackTypeEnum kType, bool kStopsMovement>
class AllyAnimationAbility : public AllyAbilityBase {
public:
    using Settings = AllyAbilityBase::Settings;
    AttackTypeEnum Type() const override { return kType; }
    // The animation is not tracked once it has begun, so the ability does not report itself as
    // running and Stop has nothing to end.
    [[nodiscard]] bool IsActive() override { return false; }
    // False when the base refuses the start, in which case no animation plays.
    bool Run() override { return RunAnimation(kStopsMovement); }
    void Stop() override {}
};

class AllyBearRage final : public AllyAnimationAbility<AttackTypeEnum::First, true> {};
class AllyBearWhirlwind final : public AllyAnimationAbility<AttackTypeEnum::Second, true> {};
// With Third and false, Type returns Third and Run calls RunAnimation(false), so the bear's
// movement is not stopped.
class AllyBearQuake final : public AllyAnimationAbility<AttackTypeEnum::Third, false> {};
class AllyLionShieldImmortality final : public AllyAnimationAbility<AttackTypeEnum::First, true> {};
class AllyLionRoundKick final : public AllyAnimationAbility<AttackTypeEnum::Second, false> {};
class AllyLionSmashingBlades final : public AllyAnimationAbility<AttackTypeEnum::Third, false> {};
class AllySalamanderExplosion final : public AllyAnimationAbility<AttackTypeEnum::Second, false> {};
class AllySnakeStiflingCloud final : public AllyAnimationAbility<AttackTypeEnum::Second, true> {};
class AllySnakeFanDaggers final : public AllyAnimationAbility<AttackTypeEnum::Third, false> {};
class AllyCrowArrowOfFate final : public AllyAnimationAbility<AttackTypeEnum::First, false> {};
class AllyCrowShotTheCrow final : public AllyAnimationAbility<AttackTypeEnum::Second, false> {};
class AllyCrowRainOfArrows final : public AllyAnimationAbility<AttackTypeEnum::Third, false> {};
class AllySpiderBite final : public AllyAnimationAbility<AttackTypeEnum::First, false> {};
class AllySpiderPoisonBomb final : public AllyAnimationAbility<AttackTypeEnum::Second, false> {};
class AllySpiderPoisonPool final : public AllyAnimationAbility<AttackTypeEnum::Third, false> {};

}  // namespace tarnvale
