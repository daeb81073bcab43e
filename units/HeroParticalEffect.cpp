#include "units/HeroParticalEffect.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "units/Hero.h"
#include "units/HeroAnimation.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HeroParticalEffect::Settings, passibeAbility, firstAbility,
                                                secondAbility, thirdAbility)
TARNVALE_REGISTER_COMPONENT(HeroParticalEffect);

Hero* HeroParticalEffect::Owner() {
    if (!owner_) owner_ = GetGameObject().GetComponent<Hero>();
    return owner_.Get();
}

void HeroParticalEffect::OnStart() {
    Hero* hero = Owner();
    HeroAnimation* animation = hero == nullptr ? nullptr : hero->Animator();
    if (animation == nullptr) return;
    Listen(animation->OnCustomOneCallEffect, [this] { ActivateFirstAbility(); });
    Listen(animation->OnCustomTwoCallEffect, [this] { ActivateSecondAbility(); });
    Listen(animation->OnCustomThreeCallEffect, [this] { ActivateThirdAbility(); });
}

void HeroParticalEffect::Play(const engine::Ref<engine::ParticleEmitter>& system) {
    if (engine::ParticleEmitter* emitter = system.Get()) emitter->Play();
}

}  // namespace tarnvale
