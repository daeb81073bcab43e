/*
 * Connects the bear's animation events to its ability effects and lets it walk during its second
 * ability. HeroStart subscribes to the clip events, which start the effects at their moment in the
 * animation. AbilitiesChanged then plays or stops effects as the abilities' own state changes,
 * while CanMove and SetTouchedDestination consult the animator.
 */
#include "units/BearHero.h"

#include <nlohmann/json.hpp>

#include "units/GamePersonSettingsJson.h"
#include "units/HeroAnimation.h"
#include "units/HeroKindAbility.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BearHero::Settings, TARNVALE_GAME_PERSON_SETTINGS_FIELDS,
                                                slidingKickEffect, whirWindEffect, rageEffect, quakeEffect)
TARNVALE_REGISTER_COMPONENT(BearHero);

void BearHero::HeroStart() {
    HeroAnimation* animation = Animator();
    if (animation == nullptr) return;
    Listen(animation->OnCustomTwoCallEffect, [this] { StartWirWhindEffect(); });
    Listen(animation->OnCustomOneCallEffect, [this] { StartRageEffect(); });
    Listen(animation->OnCustomThreeCallEffect, [this] { StartQuakeEffect(); });
}

void BearHero::StartWirWhindEffect() { hero_kind::Activate(*this, kind_.whirWindEffect.Get()); }
void BearHero::StartRageEffect() { hero_kind::Activate(*this, kind_.rageEffect.Get()); }
void BearHero::StartQuakeEffect() { hero_kind::Activate(*this, kind_.quakeEffect.Get()); }

// Both checks are needed: the number can still be 2 after the state has changed, and other
// abilities share the Ability state.
bool BearHero::InSecondAbility() {
    HeroAnimation* animation = Animator();
    return animation != nullptr && animation->CurrentState() == GamePersonAnimation::State::Ability &&
           animation->AbilityNumber() == 2;
}

bool BearHero::CanMove() {
    HeroAnimation* animation = Animator();
    // The manual lock wins even during the second ability.
    if (animation == nullptr || ManualLockMove()) return false;
    const GamePersonAnimation::State state = animation->CurrentState();
    return state == GamePersonAnimation::State::Idle || state == GamePersonAnimation::State::Walk || InSecondAbility();
}

void BearHero::SetTouchedDestination(const engine::Vector3& point) {
    if (HeroAnimation* animation = Animator()) {
        // Inside an ability the touch only steers; the ability runs on.
        if (animation->CurrentState() != GamePersonAnimation::State::Ability && animation->AbilityNumber() != 2) {
            animation->BreakAttack();
        }
    }
    // The pursued target is dropped before the touched point becomes the new goal.
    ClearAimOfPersecution();
    SetPointOfMovement(point);
}

void BearHero::AbilitiesChanged(IAbility* ability) {
    Hero::AbilitiesChanged(ability);
    if (ability == nullptr) return;
    // The whirlwind follows its ability both ways, the rage effect is only stopped here because
    // its clip event starts it, and the kick effect is activated once its level is above 0.
    if (AbilitiesParticleSystem* whirWind = kind_.whirWindEffect.Get(); hero_kind::Names(whirWind, *ability)) {
        if (ability->IsActive()) {
            whirWind->Play();
        } else {
            whirWind->Stop();
        }
    } else if (AbilitiesParticleSystem* rage = kind_.rageEffect.Get(); hero_kind::Names(rage, *ability)) {
        if (!ability->IsActive()) rage->Stop();
    } else if (AbilitiesParticleSystem* kick = kind_.slidingKickEffect.Get(); hero_kind::Names(kick, *ability)) {
        if (hero_kind::Level(*ability) > 0) ActivateEffect(*kick);
    }
}

}  // namespace tarnvale
