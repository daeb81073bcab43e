/*
 * Runs a timed cloud that strikes around the snake and raises its damage and attack speed. Run
 * checks the press, stops the snake, starts the animation and the period, and listens for the
 * animation's event, which starts the period anew through ActivateDamage. CheckField strikes on
 * each active second. ActiveEnd closes the cloud and starts the cooldown.
 */
#include "abilities/SnakeStiflingCloud.h"

#include "abilities/AreaStrike.h"
#include "abilities/HeroAbilitySteps.h"
#include "foundation/flow/Timer.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(SnakeStiflingCloud);

float SnakeStiflingCloud::LockTime() const {
    // The effective bag is rebuilt on every read, which is why it is not const.
    return const_cast<SnakeStiflingCloud*>(this)->Parameters().Time() + 1.0f;
}

bool SnakeStiflingCloud::Run() {
    if (!CanActive() || !OwnerAlive()) return false;
    // Without a cloud to end, its looping animation and the cooldown would never come.
    const float time = Parameters().Time();
    // Written as a negated comparison so that a NaN time is refused as well as zero or a negative
    // one.
    if (!(time > 0)) {
        Console::Error("SnakeStiflingCloud", "Run()", Id(), "has no cloud time:", time);
        return false;
    }
    Owner()->StopMovement();
    if (Timer* cooldown = CooldownTimer()) cooldown->ResetTimer();
    StartAnimation(Type());
    ActivateDamage();
    (void)ListenActivation();
    return AbilityBase::Run();
}

void SnakeStiflingCloud::ActivateDamage() {
    if (!OwnerAlive()) return;
    // Listening stops here, so Run must call ListenActivation after its own ActivateDamage; the
    // other way round, the event would go unheard.
    StopListenActivation();
    StartActivePeriod(Parameters().Time(), true);
}

void SnakeStiflingCloud::CheckField() {
    GamePerson* snake = Owner();
    if (snake == nullptr) return;
    const tarnvale::Parameters& bag = Parameters();
    // The hero's damage here already carries the cloud's own bonus.
    (void)AreaStrike::StrikeAround(*snake, snake->GetTransform().Position(), bag.Radius(),
                                   snake->Damage() * bag.DamageCoef());
}

void SnakeStiflingCloud::EndCloud() {
    GamePerson* snake = Owner();
    if (snake == nullptr) return;
    HeroAbilitySteps::EndAbilityAnimation(*snake);
    StopListenActivation();
}

void SnakeStiflingCloud::ActiveEnd(Timer& timer) {
    // An end reported while the cloud is not active is ignored, so it does not start the cooldown.
    if (!IsActive()) return;
    EndCloud();
    StartCooldown(Parameters().Cooldown());
    ActivePeriodAbility::ActiveEnd(timer);
}

void SnakeStiflingCloud::Stop() {
    EndCloud();
    ActivePeriodAbility::Stop();
}

// Returns the bonus and not the raised total: a value of 40 with a coefficient of 0.5 gives 20,
// and 0 outside the cloud.
float SnakeStiflingCloud::GetDamage(float value) { return IsActive() ? Parameters().DamageCoef() * value : 0.0f; }

float SnakeStiflingCloud::GetAttackSpeed(float value) {
    return IsActive() ? Parameters().AttackSpeedCoef() * value : 0.0f;
}

}  // namespace tarnvale
