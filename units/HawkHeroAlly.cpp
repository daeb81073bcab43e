#include "units/HawkHeroAlly.h"

#include <nlohmann/json.hpp>

#include "abilities/AllyAbilityBase.h"
#include "units/AllyAnimation.h"
#include "units/GamePersonSettingsJson.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HawkHeroAlly::Settings, infoBarPivot, titleBarPivot,
                                                durationAttackAnimation, etalonMoveSpeed, shotTemplate, shotPivot,
                                                shadow, meshes, particles, cripplingShotAura, excellentShooterEffect,
                                                explosiveBulletEffectt)
TARNVALE_REGISTER_COMPONENT(HawkHeroAlly);

void HawkHeroAlly::OnStart() {
    Ally::OnStart();
    AllyAnimation* animation = Animator();
    if (animation == nullptr) return;
    Listen(animation->OnCustomOneCallEffect, [this] { ActivateExplosiveBulletEffectt(); });
    Listen(animation->OnCustomThreeCallEffect, [this] { ActivateExcellentShooterEffect(); });
}

void HawkHeroAlly::ActivateExplosiveBulletEffectt() {
    if (engine::ParticleEmitter* effect = kind_.explosiveBulletEffectt.Get()) ActivateEffect(*effect);
}

void HawkHeroAlly::ActivateExcellentShooterEffect() {
    if (engine::ParticleEmitter* effect = kind_.excellentShooterEffect.Get()) ActivateEffect(*effect);
}

void HawkHeroAlly::AbilitiesChanged(AllyAbilityBase& ability) {
    if (ability.Priority() != 1 || ability.Level() <= 0) return;
    if (engine::ParticleEmitter* effect = kind_.cripplingShotAura.Get()) effect->Play();
}

}  // namespace tarnvale
