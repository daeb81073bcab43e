#include "units/LionHeroAlly.h"

#include <nlohmann/json.hpp>

#include "abilities/AllyAbilityBase.h"
#include "units/AllyAnimation.h"
#include "units/GamePersonSettingsJson.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LionHeroAlly::Settings, infoBarPivot, titleBarPivot,
                                                durationAttackAnimation, etalonMoveSpeed, shotTemplate, shotPivot,
                                                shadow, meshes, particles, protectionAuraEffect,
                                                shieldImmortalityEffect, roundKickEffect, smashingBladesEffect)
TARNVALE_REGISTER_COMPONENT(LionHeroAlly);

void LionHeroAlly::OnStart() {
    Ally::OnStart();
    AllyAnimation* animation = Animator();
    if (animation == nullptr) return;
    Listen(animation->OnCustomOneCallEffect, [this] { ShieldImmortalityAbillityEffect(); });
    Listen(animation->OnCustomTwoCallEffect, [this] { RoundKickAbillityEffect(); });
    Listen(animation->OnCustomThreeCallEffect, [this] { SmashingBladesAbillityEffect(); });
}

void LionHeroAlly::ShieldImmortalityAbillityEffect() {
    if (engine::ParticleEmitter* effect = kind_.shieldImmortalityEffect.Get()) ActivateEffect(*effect);
}

void LionHeroAlly::RoundKickAbillityEffect() {
    if (engine::ParticleEmitter* effect = kind_.roundKickEffect.Get()) ActivateEffect(*effect);
}

void LionHeroAlly::SmashingBladesAbillityEffect() {
    if (engine::ParticleEmitter* effect = kind_.smashingBladesEffect.Get()) ActivateEffect(*effect);
}

void LionHeroAlly::AbilitiesChanged(AllyAbilityBase& ability) {
    if (ability.Priority() != 1 || ability.Level() <= 0) return;
    if (engine::GameObject* aura = kind_.protectionAuraEffect.Get()) aura->SetActive(true);
}

}  // namespace tarnvale
