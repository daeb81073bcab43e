/*
 * Ties the snake's effects to two triggers: an animation call starts the fan of daggers, and
 * ability changes drive invisibility, cloud and blades. AbilitiesChanged tries the effects in turn
 * and acts on the first that names the ability.
 */
#include "units/SnakeHero.h"

#include <nlohmann/json.hpp>

#include "units/GamePersonSettingsJson.h"
#include "units/HeroAnimation.h"
#include "units/HeroKindAbility.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SnakeHero::Settings, TARNVALE_GAME_PERSON_SETTINGS_FIELDS,
                                                poisonedBladesEffect, fanDaggersEffect, invisibilityOnEffect,
                                                invisibilityOffEffect, stiflingCloudEffect)
TARNVALE_REGISTER_COMPONENT(SnakeHero);

void SnakeHero::HeroStart() {
    HeroAnimation* animation = Animator();
    // Without an animator nothing is subscribed, and the daggers' effect starts only by a direct
    // call.
    if (animation == nullptr) return;
    Listen(animation->OnCustomThreeCallEffect, [this] { StartFanDaggersEffect(); });
}

void SnakeHero::StartFanDaggersEffect() { hero_kind::Activate(*this, kind_.fanDaggersEffect.Get()); }

void SnakeHero::AbilitiesChanged(IAbility* ability) {
    Hero::AbilitiesChanged(ability);
    if (ability == nullptr) return;
    if (AbilitiesParticleSystem* on = kind_.invisibilityOnEffect.Get(); hero_kind::Names(on, *ability)) {
        if (ability->IsActive()) {
            on->Play();
        } else {
            on->Stop();
            hero_kind::PlayIfSet(kind_.invisibilityOffEffect.Get());
        }
    } else if (AbilitiesParticleSystem* cloud = kind_.stiflingCloudEffect.Get(); hero_kind::Names(cloud, *ability)) {
        if (ability->IsActive()) {
            ActivateEffect(*cloud);
        } else {
            cloud->Stop();
        }
    } else if (AbilitiesParticleSystem* blades = kind_.poisonedBladesEffect.Get(); hero_kind::Names(blades, *ability)) {
        // The blades follow the level, not the active state: at level 0 nothing starts, from level
        // 1 on each change activates them again, and no branch here stops them.
        if (hero_kind::Level(*ability) > 0) ActivateEffect(*blades);
    }
}

}  // namespace tarnvale
