#include "units/FoxHeroAlly.h"

#include <nlohmann/json.hpp>

#include "abilities/AllyAbilityBase.h"
#include "units/AllyAnimation.h"
#include "units/GamePersonSettingsJson.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FoxHeroAlly::Settings, infoBarPivot, titleBarPivot,
                                                durationAttackAnimation, etalonMoveSpeed, shotTemplate, shotPivot,
                                                shadow, meshes, particles, fastAttackEffect, jerkEffect, backstabEffect,
                                                lightningStrikeEffect)
TARNVALE_REGISTER_COMPONENT(FoxHeroAlly);

void FoxHeroAlly::OnStart() {
    Ally::OnStart();
    AllyAnimation* animation = Animator();
    if (animation == nullptr) return;
    Listen(animation->OnCustomOneCallEffect, [this] { FastAttackAbillityEffect(); });
    Listen(animation->OnCustomTwoCallEffect, [this] { BackstabAbillityEffect(); });
    Listen(animation->OnCustomThreeCallEffect, [this] { LightningStrikeAbillityEffect(); });
}

void FoxHeroAlly::FastAttackAbillityEffect() {
    if (engine::ParticleEmitter* effect = kind_.jerkEffect.Get()) ActivateEffect(*effect);
}

void FoxHeroAlly::BackstabAbillityEffect() {
    if (engine::ParticleEmitter* effect = kind_.backstabEffect.Get()) ActivateEffect(*effect);
}

void FoxHeroAlly::LightningStrikeAbillityEffect() {
    if (engine::ParticleEmitter* effect = kind_.lightningStrikeEffect.Get()) ActivateEffect(*effect);
}

void FoxHeroAlly::AbilitiesChanged(AllyAbilityBase& ability) {
    if (ability.Priority() != 1 || ability.Level() <= 0) return;
    if (engine::ParticleEmitter* effect = kind_.fastAttackEffect.Get()) effect->Play();
}

}  // namespace tarnvale
