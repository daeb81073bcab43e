/*
 * Ties the hero on the same object to its particle emitters. On start it follows the hero's
 * ability changes and, when the hero has an animator, three effect events raised by the clips.
 * Each clip event ends in one Activate method, which plays the emitter configured for it. Without
 * a hero nothing is followed and the component stays idle.
 */
#include "units/HeroParticalEffect.h"

#include <nlohmann/json.hpp>

#include "abilities/AbilityBase.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/Hero.h"
#include "units/HeroAnimation.h"

namespace tarnvale {

// The member names are the JSON keys, so renaming one changes the data format; a key left out
// keeps its default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HeroParticalEffect::Settings, passibeAbility, firstAbility,
                                                secondAbility, thirdAbility)
TARNVALE_REGISTER_COMPONENT(HeroParticalEffect);

Hero* HeroParticalEffect::Owner() {
    if (!owner_) owner_ = GetGameObject().GetComponent<Hero>();
    return owner_.Get();
}

void HeroParticalEffect::OnStart() {
    Hero* hero = Owner();
    if (hero == nullptr) return;
    Listen(hero->OnAbilitiesChanged, [this](Hero& changed) { AbilitiesChanged(changed); });
    HeroAnimation* animation = hero->Animator();
    // Ability changes are followed by now, so a hero without an animator can still show its
    // passive object.
    if (animation == nullptr) return;
    Listen(animation->OnCustomOneCallEffect, [this] { ActivateFirstAbility(); });
    Listen(animation->OnCustomTwoCallEffect, [this] { ActivateSecondAbility(); });
    Listen(animation->OnCustomThreeCallEffect, [this] { ActivateThirdAbility(); });
}

void HeroParticalEffect::AbilitiesChanged(Hero& hero) {
    engine::GameObject* passive = settings_.passibeAbility.Get();
    if (passive == nullptr) return;
    for (IAbility* ability : hero.Abilities()) {
        // The Default attack type marks the passive ability: at level 0 the object is left as it
        // is, at level 1 it is switched on.
        const auto* base = dynamic_cast<const AbilityBase*>(ability);
        if (base != nullptr && base->Type() == AttackTypeEnum::Default && base->Level() > 0) passive->SetActive(true);
    }
}

void HeroParticalEffect::Play(const engine::Ref<engine::ParticleEmitter>& system) {
    if (engine::ParticleEmitter* emitter = system.Get()) emitter->Play();
}

}  // namespace tarnvale
