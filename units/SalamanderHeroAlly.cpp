/*
 * Plays the partner's explosion effect when its animation raises the second custom event, and its
 * burning effect when a learned first-priority ability is reported.
 */
#include "units/SalamanderHeroAlly.h"

#include <nlohmann/json.hpp>

#include "units/AllyAnimation.h"
#include "units/GamePersonSettingsJson.h"
#include "units/HeroKindAbility.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SalamanderHeroAlly::Settings, TARNVALE_GAME_PERSON_SETTINGS_FIELDS,
                                                burningEffect, explosionEffect)
TARNVALE_REGISTER_COMPONENT(SalamanderHeroAlly);

void SalamanderHeroAlly::AllyStart() {
    AllyAnimation* animation = Animator();
    if (animation == nullptr) return;
    Listen(animation->OnCustomTwoCallEffect, [this] { ExplosionAbilityEffect(); });
}

void SalamanderHeroAlly::ExplosionAbilityEffect() { hero_kind::Activate(*this, kind_.explosionEffect.Get()); }

void SalamanderHeroAlly::AbilitiesChanged(AllyAbilityBase& ability) {
    // Nothing here stops the effect or remembers that it plays, so another report of a learned
    // ability asks for it again.
    if (hero_kind::IsLearnedFirstPriority(ability)) hero_kind::PlayIfSet(kind_.burningEffect.Get());
}

}  // namespace tarnvale
