/*
 * Ties the fox's animation events to its particle effects: HeroStart subscribes, and each event
 * calls the method that activates one effect. The aura takes another path, through
 * AbilitiesChanged, and Death stops all four.
 */
#include "units/FoxHero.h"

#include <nlohmann/json.hpp>

#include "units/GamePersonSettingsJson.h"
#include "units/HeroAnimation.h"
#include "units/HeroKindAbility.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FoxHero::Settings, TARNVALE_GAME_PERSON_SETTINGS_FIELDS,
                                                fastAttackEffect, jerkEffect, backstabEffect, lightningStrikeEffect)
TARNVALE_REGISTER_COMPONENT(FoxHero);

void FoxHero::HeroStart() {
    HeroAnimation* animation = Animator();
    // Without an animator nothing is subscribed, so no animation event brings up an effect.
    if (animation == nullptr) return;
    Listen(animation->OnFirstAbilityStarted, [this] { FastAttackAbillityEffect(); });
    Listen(animation->OnSecondAbilityStarted, [this] { BackstabAbillityEffect(); });
    Listen(animation->OnCustomThreeCallEffect, [this] { LightningStrikeAbillityEffect(); });
}

// The first ability's moment is the jerk; the fast-attack aura is the passive's.
void FoxHero::FastAttackAbillityEffect() { hero_kind::Activate(*this, kind_.jerkEffect.Get()); }
void FoxHero::BackstabAbillityEffect() { hero_kind::Activate(*this, kind_.backstabEffect.Get()); }
void FoxHero::LightningStrikeAbillityEffect() { hero_kind::Activate(*this, kind_.lightningStrikeEffect.Get()); }

void FoxHero::Death() {
    // The base death comes first, so effects it might still set off are stopped by the lines
    // below.
    Hero::Death();
    hero_kind::StopIfSet(kind_.fastAttackEffect.Get());
    hero_kind::StopIfSet(kind_.jerkEffect.Get());
    hero_kind::StopIfSet(kind_.lightningStrikeEffect.Get());
    hero_kind::StopIfSet(kind_.backstabEffect.Get());
}

void FoxHero::AbilitiesChanged(IAbility* ability) {
    Hero::AbilitiesChanged(ability);
    // The base class is told even of a null ability; only the aura needs a real one. No change of
    // abilities stops the aura here, only Death does.
    if (ability != nullptr && hero_kind::IsLearnedFirstPriority(*ability)) {
        hero_kind::PlayIfSet(kind_.fastAttackEffect.Get());
    }
}

}  // namespace tarnvale
