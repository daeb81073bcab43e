/*
 * Fits the shared person sounds to a hero by listening to its level changes, giving its movement
 * agent and choosing its attack sound.
 */
#include "presentation/HeroSoundEffect.h"

#include "platform/engine/ComponentRegistry.h"
#include "presentation/AbilityPersonSoundEffectSettingsJson.h"
#include "units/GamePersonAnimation.h"
#include "units/Hero.h"
#include "units/movement/HeroMovementAgent.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(HeroSoundEffect);

// Null when there is no owner or the owner is not a Hero; both callers check for that.
Hero* HeroSoundEffect::OwnerHero() { return dynamic_cast<Hero*>(Owner()); }

void HeroSoundEffect::ListenLevelChanges() {
    if (Hero* hero = OwnerHero()) {
        Listen(hero->OnLevelChanged, [this](Hero& sender, int level) { LevelUP(sender, level); });
    }
}

BaseMovementAgent* HeroSoundEffect::StepAgent() {
    Hero* hero = OwnerHero();
    return hero == nullptr ? nullptr : hero->Agent();
}

void HeroSoundEffect::Attack() {
    StopIdleSound();
    // Without an animation component the plain attack sound plays.
    GamePersonAnimation* animation = GetGamePersonAnimation();
    const bool duringAbility = animation != nullptr && animation->CurrentState() == GamePersonAnimation::State::Ability;
    PlayHere(duringAbility ? ThirdAbilityName() : AttackName());
}

void HeroSoundEffect::LevelUP(Hero& /*sender*/, int /*level*/) { PlayLevelUp(); }

}  // namespace tarnvale
