/*
 * Ties the hawk's particle effects to its animator's events and to its abilities. HeroStart
 * subscribes the two shot effects, and a change of abilities can start the aura.
 */
#include "units/HawkHero.h"

#include <nlohmann/json.hpp>

#include "units/GamePersonSettingsJson.h"
#include "units/HeroAnimation.h"
#include "units/HeroKindAbility.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HawkHero::Settings, TARNVALE_GAME_PERSON_SETTINGS_FIELDS,
                                                cripplingShotAura, excellentShooterEffect, explosiveBulletEffectt)
TARNVALE_REGISTER_COMPONENT(HawkHero);

void HawkHero::HeroStart() {
    HeroAnimation* animation = Animator();
    // Without an animator the shot effects stay unsubscribed; the aura does not depend on it.
    if (animation == nullptr) return;
    Listen(animation->OnThirdAbilityStarted, [this] { ActivateExplosiveBulletEffectt(); });
    Listen(animation->OnCustomThreeCallEffect, [this] { ActivateExcellentShooterEffect(); });
}

void HawkHero::ActivateExcellentShooterEffect() { hero_kind::Activate(*this, kind_.excellentShooterEffect.Get()); }
void HawkHero::ActivateExplosiveBulletEffectt() { hero_kind::Activate(*this, kind_.explosiveBulletEffectt.Get()); }

void HawkHero::AbilitiesChanged(IAbility* ability) {
    Hero::AbilitiesChanged(ability);
    // The base has already had the call, null ability included; the aura needs a real one to
    // check.
    if (ability != nullptr && hero_kind::IsLearnedFirstPriority(*ability)) {
        hero_kind::PlayIfSet(kind_.cripplingShotAura.Get());
    }
}

}  // namespace tarnvale
