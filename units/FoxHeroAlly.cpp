/*
 * Ties the partner's animation events to its effects: AllyStart subscribes to three custom calls,
 * and each activates one effect. The aura comes up separately, when AbilitiesChanged reports a
 * learned passive.
 */
#include "units/FoxHeroAlly.h"

#include <nlohmann/json.hpp>

#include "units/AllyAnimation.h"
#include "units/GamePersonSettingsJson.h"
#include "units/HeroKindAbility.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FoxHeroAlly::Settings, TARNVALE_GAME_PERSON_SETTINGS_FIELDS,
                                                fastAttackEffect, jerkEffect, backstabEffect, lightningStrikeEffect)
TARNVALE_REGISTER_COMPONENT(FoxHeroAlly);

void FoxHeroAlly::AllyStart() {
    AllyAnimation* animation = Animator();
    if (animation == nullptr) return;
    Listen(animation->OnCustomOneCallEffect, [this] { FastAttackAbillityEffect(); });
    Listen(animation->OnCustomTwoCallEffect, [this] { BackstabAbillityEffect(); });
    Listen(animation->OnCustomThreeCallEffect, [this] { LightningStrikeAbillityEffect(); });
}

// Plays jerkEffect in spite of the method's name; fastAttackEffect belongs to AbilitiesChanged.
void FoxHeroAlly::FastAttackAbillityEffect() { hero_kind::Activate(*this, kind_.jerkEffect.Get()); }
void FoxHeroAlly::BackstabAbillityEffect() { hero_kind::Activate(*this, kind_.backstabEffect.Get()); }
void FoxHeroAlly::LightningStrikeAbillityEffect() { hero_kind::Activate(*this, kind_.lightningStrikeEffect.Get()); }

void FoxHeroAlly::AbilitiesChanged(AllyAbilityBase& ability) {
    // Only ever starts the look: an ability that fails the test leaves a playing effect as it is.
    if (hero_kind::IsLearnedFirstPriority(ability)) hero_kind::PlayIfSet(kind_.fastAttackEffect.Get());
}

}  // namespace tarnvale
