/*
 * Ties the hawk ally's emitters to its animator's events and to its abilities. AllyStart
 * subscribes the two shot effects; a learned first-priority ability starts the aura through
 * AbilitiesChanged.
 */
#include "units/HawkHeroAlly.h"

#include <nlohmann/json.hpp>

#include "units/AllyAnimation.h"
#include "units/GamePersonSettingsJson.h"
#include "units/HeroKindAbility.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HawkHeroAlly::Settings, TARNVALE_GAME_PERSON_SETTINGS_FIELDS,
                                                cripplingShotAura, excellentShooterEffect, explosiveBulletEffectt)
TARNVALE_REGISTER_COMPONENT(HawkHeroAlly);

void HawkHeroAlly::AllyStart() {
    AllyAnimation* animation = Animator();
    if (animation == nullptr) return;
    // The explosive bullet hangs on a custom animation event here, while the hero version starts
    // it from its third ability event.
    Listen(animation->OnCustomOneCallEffect, [this] { ActivateExplosiveBulletEffectt(); });
    Listen(animation->OnCustomThreeCallEffect, [this] { ActivateExcellentShooterEffect(); });
}

void HawkHeroAlly::ActivateExplosiveBulletEffectt() { hero_kind::Activate(*this, kind_.explosiveBulletEffectt.Get()); }
void HawkHeroAlly::ActivateExcellentShooterEffect() { hero_kind::Activate(*this, kind_.excellentShooterEffect.Get()); }

void HawkHeroAlly::AbilitiesChanged(AllyAbilityBase& ability) {
    // The ability comes by reference, so no null check is needed as in the hero's handler.
    if (hero_kind::IsLearnedFirstPriority(ability)) hero_kind::PlayIfSet(kind_.cripplingShotAura.Get());
}

}  // namespace tarnvale
