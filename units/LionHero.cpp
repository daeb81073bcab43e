/*
 * Plays the lion's particle effects in answer to animation events and learned abilities. HeroStart
 * ties each ability-start event to its own handler, and the handlers read the effect references
 * that Configure stored in kind_. The protection aura takes another path: AbilitiesChanged plays
 * it, with no animation event involved.
 */
#include "units/LionHero.h"

#include <nlohmann/json.hpp>

#include "units/GamePersonSettingsJson.h"
#include "units/HeroAnimation.h"
#include "units/HeroKindAbility.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LionHero::Settings, TARNVALE_GAME_PERSON_SETTINGS_FIELDS,
                                                protectionAuraEffect, shieldImmortalityEffect, roundKickEffect,
                                                smashingBladesEffect, targetSmashingBlades)
TARNVALE_REGISTER_COMPONENT(LionHero);

void LionHero::HeroStart() {
    HeroAnimation* animation = Animator();
    if (animation == nullptr) return;
    Listen(animation->OnFirstAbilityStarted, [this] { ShieldImmortalityAbillityEffect(); });
    Listen(animation->OnSecondAbilityStarted, [this] { RoundKickAbillityEffect(); });
    Listen(animation->OnThirdAbilityStarted, [this] { SmashingBladesAbillityEffect(); });
}

void LionHero::ShieldImmortalityAbillityEffect() { hero_kind::Activate(*this, kind_.shieldImmortalityEffect.Get()); }
void LionHero::RoundKickAbillityEffect() { hero_kind::Activate(*this, kind_.roundKickEffect.Get()); }

// The blades' AbilityID picks the ability that sets up both systems. When the blades are not set,
// or no ability answers to that id, both systems still go on to be played, just without being set
// up here.
void LionHero::SmashingBladesAbillityEffect() {
    AbilitiesParticleSystem* blades = kind_.smashingBladesEffect.Get();
    AbilitiesParticleSystem* target = kind_.targetSmashingBlades.Get();
    if (blades != nullptr) {
        if (IAbility* ability = GetAbility(blades->AbilityID())) {
            blades->SettingUPSystem(*ability);
            if (target != nullptr) target->SettingUPSystem(*ability);
        }
    }
    hero_kind::PlayIfSet(blades);
    hero_kind::PlayIfSet(target);
}

void LionHero::AbilitiesChanged(IAbility* ability) {
    Hero::AbilitiesChanged(ability);
    if (ability != nullptr && hero_kind::IsLearnedFirstPriority(*ability)) {
        hero_kind::PlayIfSet(kind_.protectionAuraEffect.Get());
    }
}

}  // namespace tarnvale
