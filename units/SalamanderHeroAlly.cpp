#include "units/SalamanderHeroAlly.h"

#include <nlohmann/json.hpp>

#include "abilities/AllyAbilityBase.h"
#include "units/AllyAnimation.h"
#include "units/GamePersonSettingsJson.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SalamanderHeroAlly::Settings, infoBarPivot, titleBarPivot,
                                                durationAttackAnimation, etalonMoveSpeed, shotTemplate, shotPivot,
                                                shadow, meshes, particles, burningEffect, explosionEffect)
TARNVALE_REGISTER_COMPONENT(SalamanderHeroAlly);

void SalamanderHeroAlly::OnStart() {
    Ally::OnStart();
    AllyAnimation* animation = Animator();
    if (animation == nullptr) return;
    Listen(animation->OnCustomTwoCallEffect, [this] { ExplosionAbilityEffect(); });
}

void SalamanderHeroAlly::ExplosionAbilityEffect() {
    if (engine::ParticleEmitter* effect = kind_.explosionEffect.Get()) ActivateEffect(*effect);
}

void SalamanderHeroAlly::AbilitiesChanged(AllyAbilityBase& ability) {
    if (ability.Priority() != 1 || ability.Level() <= 0) return;
    if (engine::ParticleEmitter* effect = kind_.burningEffect.Get()) effect->Play();
}

}  // namespace tarnvale
