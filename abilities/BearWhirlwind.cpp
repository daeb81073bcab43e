/*
 * Runs one timed period for the whole spin, during which each activation strikes around the place
 * where the bear is at that moment. The period finishes through ActiveEnd, when the timer runs
 * out, or through Stop, which leaves the rest to the base class. Both call EndSpin to end the
 * animation and the listening, but in this class only ActiveEnd starts the cooldown.
 */
#include "abilities/BearWhirlwind.h"

#include "abilities/AreaStrike.h"
#include "abilities/HeroAbilitySteps.h"
#include "foundation/flow/Timer.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(BearWhirlwind);

float BearWhirlwind::LockTime() const {
    // The effective bag is rebuilt on every read, which is why it is not const.
    return const_cast<BearWhirlwind*>(this)->Parameters().Time() + 1.0f;
}

bool BearWhirlwind::Run() {
    if (!CanActive() || !OwnerAlive()) return false;
    // Without a spin to end, nothing would ever start the cooldown or leave Activating.
    const float time = Parameters().Time();
    // Written as a negation so that NaN is refused too; a test for time <= 0 would let it through.
    if (!(time > 0)) {
        Console::Error("BearWhirlwind", "Run()", Id(), "has no spin time:", time);
        return false;
    }
    Owner()->StopMovement();
    // Only rewound here, not started: the count begins in ActiveEnd.
    if (Timer* cooldown = CooldownTimer()) cooldown->ResetTimer();
    StartActivePeriod(time, false);
    SetState(AbilityState::Activating);
    StartAnimation(Type());
    (void)ListenActivation();
    return AbilityBase::Run();
}

void BearWhirlwind::ActivateAbility() {
    if (!OwnerAlive()) return;
    GamePerson* bear = Owner();
    const tarnvale::Parameters& bag = Parameters();
    (void)AreaStrike::StrikeAround(*bear, bear->GetTransform().Position(), bag.Radius(),
                                   bear->Damage() * bag.DamageCoef());
}

void BearWhirlwind::EndSpin() {
    if (GamePerson* bear = Owner()) HeroAbilitySteps::EndAbilityAnimation(*bear);
    StopListenActivation();
}

void BearWhirlwind::ActiveEnd(Timer& timer) {
    // An end that arrives when the period is no longer active is ignored, so it cannot start the
    // cooldown again.
    if (!IsActive()) return;
    timer.StopTimer();
    timer.ResetTimer();
    EndSpin();
    StartCooldown(Parameters().Cooldown());
    ActiveEnded();
}

void BearWhirlwind::Stop() {
    EndSpin();
    ActivePeriodAbility::Stop();
}

float BearWhirlwind::GetDamage(float value) { return IsActive() ? Parameters().DamageCoef() * value : 0.0f; }

float BearWhirlwind::GetAttackSpeed(float value) { return IsActive() ? Parameters().AttackSpeedCoef() * value : 0.0f; }

}  // namespace tarnvale
