/*
 * Shows the lion partner's ability effects and switches on its protection aura. AllyStart links
 * three custom animation events to handlers that pass the matching emitter from kind_ to
 * hero_kind::Activate. AbilitiesChanged works apart from these events and needs no animation
 * bridge.
 */
#include "units/LionHeroAlly.h"

#include <nlohmann/json.hpp>

#include "units/AllyAnimation.h"
#include "units/GamePersonSettingsJson.h"
#include "units/HeroKindAbility.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LionHeroAlly::Settings, TARNVALE_GAME_PERSON_SETTINGS_FIELDS,
                                                protectionAuraEffect, shieldImmortalityEffect, roundKickEffect,
                                                smashingBladesEffect)
TARNVALE_REGISTER_COMPONENT(LionHeroAlly);

void LionHeroAlly::AllyStart() {
    AllyAnimation* animation = Animator();
    if (animation == nullptr) return;
    Listen(animation->OnCustomOneCallEffect, [this] { ShieldImmortalityAbillityEffect(); });
    Listen(animation->OnCustomTwoCallEffect, [this] { RoundKickAbillityEffect(); });
    Listen(animation->OnCustomThreeCallEffect, [this] { SmashingBladesAbillityEffect(); });
}

void LionHeroAlly::ShieldImmortalityAbillityEffect() {
    hero_kind::Activate(*this, kind_.shieldImmortalityEffect.Get());
}

void LionHeroAlly::RoundKickAbillityEffect() { hero_kind::Activate(*this, kind_.roundKickEffect.Get()); }
void LionHeroAlly::SmashingBladesAbillityEffect() { hero_kind::Activate(*this, kind_.smashingBladesEffect.Get()); }

void LionHeroAlly::AbilitiesChanged(AllyAbilityBase& ability) {
    // Changes to other abilities leave the aura as it is: this code only switches it on. The aura
    // is a whole game object, so it is made active rather than played.
    if (!hero_kind::IsLearnedFirstPriority(ability)) return;
    if (engine::GameObject* aura = kind_.protectionAuraEffect.Get()) aura->SetActive(true);
}

}  // namespace tarnvale
