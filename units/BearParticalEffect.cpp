/*
 * Plays the bear's rage particles together with their aura, and stops the lasting effects once
 * their abilities are no longer active.
 */
#include "units/BearParticalEffect.h"

#include <nlohmann/json.hpp>

#include "abilities/AbilityBase.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/Hero.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BearParticalEffect::Settings, passibeAbility, firstAbility,
                                                secondAbility, thirdAbility, rageAura)
TARNVALE_REGISTER_COMPONENT(BearParticalEffect);

void BearParticalEffect::ActivateFirstAbility() {
    PlayIfIdle(FirstAbility());
    PlayIfIdle(rageAura_.Get());
}

void BearParticalEffect::AbilitiesChanged(Hero& hero) {
    HeroParticalEffect::AbilitiesChanged(hero);
    for (IAbility* ability : hero.Abilities()) {
        auto* kind = dynamic_cast<AbilityBase*>(ability);
        // Abilities that are not an AbilityBase are skipped, and active ones keep their particles;
        // this pass only stops effects, it starts none.
        if (kind == nullptr || kind->IsActive()) continue;
        if (kind->Type() == AttackTypeEnum::Second) StopIfPlaying(SecondAbility());
        if (kind->Type() == AttackTypeEnum::First) StopIfPlaying(rageAura_.Get());
    }
}

}  // namespace tarnvale
