/*
 * Adds a delayed invisibility icon to the snake's ability particles. The first ability starts a
 * routine that plays the icon, and a later ability change stops it.
 */
#include "units/SnakeParticalEffect.h"

#include <nlohmann/json.hpp>

#include "abilities/AbilityBase.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/Hero.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SnakeParticalEffect::Settings, passibeAbility, firstAbility,
                                                secondAbility, thirdAbility, invisibleIcon)
TARNVALE_REGISTER_COMPONENT(SnakeParticalEffect);

void SnakeParticalEffect::ActivateFirstAbility() {
    HeroParticalEffect::ActivateFirstAbility();
    StartRoutine(DelayInvisibleIcon());
}

engine::Routine SnakeParticalEffect::DelayInvisibleIcon() {
    co_await engine::WaitSeconds{kIconDelay};
    // Resolved only after the wait, since the emitter may have gone in the meantime.
    if (engine::ParticleEmitter* icon = invisibleIcon_.Get()) icon->Play();
}

void SnakeParticalEffect::AbilitiesChanged(Hero& hero) {
    HeroParticalEffect::AbilitiesChanged(hero);
    for (IAbility* ability : hero.Abilities()) {
        auto* kind = dynamic_cast<AbilityBase*>(ability);
        // Passes over abilities not built on AbilityBase, those still active and those of another
        // type, so only an inactive first ability stops the icon.
        if (kind == nullptr || kind->IsActive() || kind->Type() != AttackTypeEnum::First) continue;
        if (engine::ParticleEmitter* icon = invisibleIcon_.Get()) icon->Stop();
    }
}

}  // namespace tarnvale
