/*
 * Links the hero's ability animations to their particle effects: the first ability shows the fire
 * ball preview, the second the explosion and the third the meteor rain preview. The burning aura
 * follows a different path, through AbilitiesChanged.
 */
#include "units/SalamanderHero.h"

#include <nlohmann/json.hpp>

#include "units/GamePersonSettingsJson.h"
#include "units/HeroAnimation.h"
#include "units/HeroKindAbility.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SalamanderHero::Settings, TARNVALE_GAME_PERSON_SETTINGS_FIELDS,
                                                burningEffect, explosionEffect, fireBallPreview, meteorRainPreview)
TARNVALE_REGISTER_COMPONENT(SalamanderHero);

void SalamanderHero::HeroStart() {
    HeroAnimation* animation = Animator();
    // Without an animator nothing is subscribed, and these three effects have no other trigger
    // here.
    if (animation == nullptr) return;
    Listen(animation->OnSecondAbilityStarted, [this] { ExplosionAbilityEffect(); });
    Listen(animation->OnFirstAbilityStarted, [this] { FireBallPreview(); });
    Listen(animation->OnThirdAbilityStarted, [this] { MeteorRainPreview(); });
}

void SalamanderHero::ExplosionAbilityEffect() { hero_kind::Activate(*this, kind_.explosionEffect.Get()); }
void SalamanderHero::FireBallPreview() { hero_kind::PlayIfSet(kind_.fireBallPreview.Get()); }
void SalamanderHero::MeteorRainPreview() { hero_kind::PlayIfSet(kind_.meteorRainPreview.Get()); }

void SalamanderHero::AbilitiesChanged(IAbility* ability) {
    Hero::AbilitiesChanged(ability);
    // The base has already handled the change, null included; the aura needs a learned ability to
    // read.
    if (ability == nullptr || !hero_kind::IsLearnedFirstPriority(*ability)) return;
    if (AbilitiesParticleSystem* burning = kind_.burningEffect.Get()) {
        // Set up from the ability before playing, so the aura starts with that ability's values.
        burning->SettingUPSystem(*ability);
        burning->Play();
    }
}

}  // namespace tarnvale
