/*
 * Turns the hero's level-ups and the sound events of its clips into named sounds, on top of what
 * the base does for every unit. On start it follows those events, adds the hero's own sounds and
 * puts two numbered idle sounds in place of one. Attack, death and ability sounds silence the idle
 * sound first. The break events of the animation cut an attack or ability sound short.
 */
#include "units/HeroSoundEffect.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "units/GamePersonAnimation.h"
#include "units/Hero.h"
#include "units/movement/HeroMovementAgent.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HeroSoundEffect::Settings, stepName, attackName, idleName, deathName,
                                                levelUpName, firstAbilityName, secondAbilityName, thirdAbilityName)
TARNVALE_REGISTER_COMPONENT(HeroSoundEffect);

namespace {

// Appended to the configured idle name: "Rest" becomes "Rest1" and "Rest2". The same suffixes are
// used to add, play and stop the sounds, so they must agree in all three places.
const std::string kFirstIdleSuffix = "1";
const std::string kSecondIdleSuffix = "2";

}  // namespace

Hero* HeroSoundEffect::OwnerHero() { return dynamic_cast<Hero*>(Owner()); }

void HeroSoundEffect::OnStart() {
    GamePersonSoundEffect::OnStart();
    if (Hero* hero = OwnerHero()) {
        Listen(hero->OnLevelChanged, [this](Hero& sender, int level) { LevelUP(sender, level); });
    }
    if (GamePersonAnimation* animation = GetGamePersonAnimation()) {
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
    // The hero alternates two idle sounds in place of the unit's one.
    (void)RemoveSound(IdleName());
    AddSound(IdleName() + kFirstIdleSuffix);
    AddSound(IdleName() + kSecondIdleSuffix);
}

void HeroSoundEffect::Step() {
    Hero* hero = OwnerHero();
    HeroMovementAgent* agent = hero == nullptr ? nullptr : hero->Agent();
    // A step is heard only from kStepSpeedFilter upwards, so step events of a hero that hardly
    // moves stay silent, as do those of a hero without an agent.
    if (agent == nullptr || agent->CurrentSpeed() < kStepSpeedFilter) return;
    GamePersonSoundEffect::Step();
}

void HeroSoundEffect::Attack() {
    StopIdleSound();
    GamePersonAnimation* animation = GetGamePersonAnimation();
    // An attack event raised while the animation is in its Ability state plays the third ability's
    // sound in place of the attack sound.
    const bool duringAbility = animation != nullptr && animation->CurrentState() == GamePersonAnimation::State::Ability;
    PlayHere(duringAbility ? thirdAbilityName_ : AttackName());
}

void HeroSoundEffect::Idle() {
    GamePersonAnimation* animation = GetGamePersonAnimation();
    if (animation == nullptr || IdleName().empty()) return;
    if (animation->CurrentState() != GamePersonAnimation::State::Idle) return;
    // Idle number 0 picks the sound ending in "1"; every other number picks the one ending in "2".
    PlayHere(IdleName() + (animation->IdleNumber() != 0 ? kSecondIdleSuffix : kFirstIdleSuffix));
}

void HeroSoundEffect::Death() {
    StopIdleSound();
    GamePersonSoundEffect::Death();
}

void HeroSoundEffect::StopAnotherSounds(const std::string& targetSound) {
    GamePersonSoundEffect::StopAnotherSounds(targetSound);
    StopIdleSound();
}

void HeroSoundEffect::LevelUP(Hero& /*sender*/, int /*level*/) { PlayHere(levelUpName_); }

void HeroSoundEffect::FirstAbility() { PlayAbility(firstAbilityName_); }
void HeroSoundEffect::SecondAbility() { PlayAbility(secondAbilityName_); }
void HeroSoundEffect::ThirdAbility() { PlayAbility(thirdAbilityName_); }

void HeroSoundEffect::PlayAbility(const std::string& sound) {
    StopIdleSound();
    PlayHere(sound);
}

void HeroSoundEffect::StopAbility() {
    // The break event does not say which ability was running, so all three sounds are stopped.
    StopSound(firstAbilityName_);
    StopSound(secondAbilityName_);
    StopSound(thirdAbilityName_);
}

void HeroSoundEffect::StopAttack() { StopSound(AttackName()); }

void HeroSoundEffect::StopIdleSound() {
    if (IdleName().empty()) return;
    StopSound(IdleName() + kFirstIdleSuffix);
    StopSound(IdleName() + kSecondIdleSuffix);
}

}  // namespace tarnvale
