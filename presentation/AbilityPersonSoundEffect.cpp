/*
 * Extends a unit's sounds by hooking animation events to ability, level-up and break handlers and
 * by replacing its one idle sound with two numbered ones. OnStart wires everything and registers
 * the names; after that the handlers play or stop sounds by name. Ability and attack handlers stop
 * the idle sound before starting their own, so the two don't overlap.
 */
#include "presentation/AbilityPersonSoundEffect.h"

#include "units/GamePersonAnimation.h"
#include "units/movement/BaseMovementAgent.h"

namespace tarnvale {

namespace {

const std::string kFirstIdleSuffix = "1";
const std::string kSecondIdleSuffix = "2";

}  // namespace

void AbilityPersonSoundEffect::OnStart() {
    GamePersonSoundEffect::OnStart();
    ListenLevelChanges();
    if (GamePersonAnimation* animation = GetGamePersonAnimation()) {
        // The lambdas call virtual methods, so an override in a derived class gets the event
        // without listening itself.
        Listen(animation->OnCustomOneCallSound, [this] { FirstAbility(); });
        Listen(animation->OnCustomTwoCallSound, [this] { SecondAbility(); });
        Listen(animation->OnCustomThreeCallSound, [this] { ThirdAbility(); });
        Listen(animation->OnAbilityBreak, [this] { StopAbility(); });
        Listen(animation->OnAttackBreak, [this] { StopAttack(); });
    }
    AddSound(levelUpName_);
    AddSound(firstAbilityName_);
    AddSound(secondAbilityName_);
    AddSound(thirdAbilityName_);
    // Two alternating idle sounds in place of the unit's one.
    (void)RemoveSound(IdleName());
    AddSound(IdleName() + kFirstIdleSuffix);
    AddSound(IdleName() + kSecondIdleSuffix);
}

void AbilityPersonSoundEffect::Step() {
    BaseMovementAgent* agent = StepAgent();
    // No agent means no step sound; with the 0.01 filter a speed of 0.005 is silent and 0.01 still
    // steps.
    if (agent == nullptr || agent->CurrentSpeed() < kStepSpeedFilter) return;
    GamePersonSoundEffect::Step();
}

void AbilityPersonSoundEffect::Attack() {
    StopIdleSound();
    GamePersonSoundEffect::Attack();
}

void AbilityPersonSoundEffect::Idle() {
    GamePersonAnimation* animation = GetGamePersonAnimation();
    // An empty idle name would otherwise ask for a sound called just "1" or "2".
    if (animation == nullptr || IdleName().empty()) return;
    if (animation->CurrentState() != GamePersonAnimation::State::Idle) return;
    // IdleNumber 0 picks the suffix "1", any other number picks "2".
    PlayHere(IdleName() + (animation->IdleNumber() != 0 ? kSecondIdleSuffix : kFirstIdleSuffix));
}

void AbilityPersonSoundEffect::Death() {
    StopIdleSound();
    GamePersonSoundEffect::Death();
}

void AbilityPersonSoundEffect::StopAnotherSounds(const std::string& targetSound) {
    GamePersonSoundEffect::StopAnotherSounds(targetSound);
    StopIdleSound();
}

void AbilityPersonSoundEffect::FirstAbility() { PlayAbility(firstAbilityName_); }
void AbilityPersonSoundEffect::SecondAbility() { PlayAbility(secondAbilityName_); }
void AbilityPersonSoundEffect::ThirdAbility() { PlayAbility(thirdAbilityName_); }

void AbilityPersonSoundEffect::PlayAbility(const std::string& sound) {
    StopIdleSound();
    PlayHere(sound);
}

void AbilityPersonSoundEffect::StopAbility() {
    StopSound(firstAbilityName_);
    StopSound(secondAbilityName_);
    StopSound(thirdAbilityName_);
}

void AbilityPersonSoundEffect::StopAttack() { StopSound(AttackName()); }

// Stops both variants because the class doesn't record which of them Idle() last started.
void AbilityPersonSoundEffect::StopIdleSound() {
    if (IdleName().empty()) return;
    StopSound(IdleName() + kFirstIdleSuffix);
    StopSound(IdleName() + kSecondIdleSuffix);
}

}  // namespace tarnvale
