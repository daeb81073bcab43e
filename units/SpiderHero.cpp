/*
 * Plays the spider's effects: three animation calls start one ability effect each, and a change to
 * the learned passive plays the webs.
 */
#include "units/SpiderHero.h"

#include <nlohmann/json.hpp>

#include "units/GamePersonSettingsJson.h"
#include "units/HeroAnimation.h"
#include "units/HeroKindAbility.h"

namespace tarnvale {

// The С in the webs' field name is a Cyrillic letter. The macro takes field names as JSON keys, so
// the data must spell it the same way; a missing key leaves the default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SpiderHero::Settings, TARNVALE_GAME_PERSON_SETTINGS_FIELDS,
                                                stickyСobwebsRootEffect, spiderBiteRootEffect, poisonBombRootEffect,
                                                poisonousSphereRootEffect)
TARNVALE_REGISTER_COMPONENT(SpiderHero);

void SpiderHero::HeroStart() {
    HeroAnimation* animation = Animator();
    if (animation == nullptr) return;
    // The animation sets the moment of these effects, not the ability's change of state, which
    // AbilitiesChanged handles for the webs alone.
    Listen(animation->OnCustomOneCallEffect, [this] { ShowSpiderBiteEffect(); });
    Listen(animation->OnCustomTwoCallEffect, [this] { ShowPoisonBombEffect(); });
    Listen(animation->OnCustomThreeCallEffect, [this] { ShowPoisonousSphereEffect(); });
}

void SpiderHero::ShowSpiderBiteEffect() { hero_kind::Activate(*this, kind_.spiderBiteRootEffect.Get()); }
void SpiderHero::ShowPoisonBombEffect() { hero_kind::Activate(*this, kind_.poisonBombRootEffect.Get()); }
void SpiderHero::ShowPoisonousSphereEffect() { hero_kind::Activate(*this, kind_.poisonousSphereRootEffect.Get()); }

void SpiderHero::AbilitiesChanged(IAbility* ability) {
    Hero::AbilitiesChanged(ability);
    if (ability != nullptr && hero_kind::IsLearnedFirstPriority(*ability)) {
        hero_kind::PlayIfSet(kind_.stickyСobwebsRootEffect.Get());
    }
}

}  // namespace tarnvale
