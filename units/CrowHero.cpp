/*
 * Shows and hides the crow's arrow and starts its ability effects from animation events. HeroStart
 * makes the subscriptions, and AbilitiesChanged handles the accurate-shot effect, which depends on
 * the ability's level and not on a clip.
 */
#include "units/CrowHero.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "units/CrowAnimation.h"
#include "units/GamePersonSettingsJson.h"
#include "units/HeroKindAbility.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CrowHero::Settings, TARNVALE_GAME_PERSON_SETTINGS_FIELDS, arrow,
                                                accurateShotEffect, rainOfArrowsEffect, arrowOfFateEffect,
                                                shotTheCrowEffect)
TARNVALE_REGISTER_COMPONENT(CrowHero);

void CrowHero::HeroStart() {
    HeroAnimation* animation = Animator();
    if (animation == nullptr) return;
    // Only the arrow events need a CrowAnimation; with another animator the error is logged and
    // the ability effects below are still connected.
    if (auto* crow = dynamic_cast<CrowAnimation*>(animation)) {
        Listen(crow->OnShowArrowCall, [this] { ShowArrow(); });
        Listen(crow->OnHideArrowCall, [this] { HideArrow(); });
    } else {
        Console::Error("CrowHero", "OnStart()", "the crow's model needs a CrowAnimation; the arrow stays as it is");
    }
    Listen(animation->OnCustomThreeCallEffect, [this] { hero_kind::Activate(*this, kind_.rainOfArrowsEffect.Get()); });
    Listen(animation->OnCustomOneCallEffect, [this] { hero_kind::Activate(*this, kind_.arrowOfFateEffect.Get()); });
    Listen(animation->OnCustomTwoCallEffect, [this] { hero_kind::Activate(*this, kind_.shotTheCrowEffect.Get()); });
}

void CrowHero::ShowArrow() {
    // The active check skips a repeated call when the arrow is already visible, and a missing
    // arrow is ignored.
    if (engine::GameObject* arrow = kind_.arrow.Get(); arrow != nullptr && !arrow->ActiveSelf()) arrow->SetActive(true);
}

void CrowHero::HideArrow() {
    if (engine::GameObject* arrow = kind_.arrow.Get(); arrow != nullptr && arrow->ActiveSelf()) arrow->SetActive(false);
}

void CrowHero::AbilitiesChanged(IAbility* ability) {
    Hero::AbilitiesChanged(ability);
    if (ability == nullptr) return;
    AbilitiesParticleSystem* accurate = kind_.accurateShotEffect.Get();
    // The name match comes first, so the effect is activated only for its own ability and only
    // from level 1 up.
    if (hero_kind::Names(accurate, *ability) && hero_kind::Level(*ability) > 0) ActivateEffect(*accurate);
}

}  // namespace tarnvale
