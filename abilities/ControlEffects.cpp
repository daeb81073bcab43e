/*
 * Ties a timed stun to what the player sees: Start() turns on the owner's stun animation and plays
 * a visual on it, and End() takes both back. Several stuns can overlap on one owner and share that
 * one animation, so both End() and ReleaseOnDeath() look through the owner's effects before
 * switching it off.
 */
#include "abilities/ControlEffects.h"

#include <memory>

#include "presentation/GamePlayEffectsManager.h"
#include "units/GamePerson.h"
#include "units/IAnimation.h"

namespace tarnvale {
namespace {

// Heroes, allies and enemies (bosses too) show a stun; other units have no such state.
IAnimation* StunAnimation(GamePerson& owner) {
    const PersonType type = owner.PersonType();
    const auto has = [type](PersonType flag) {
        // The type is a set of bits, so one shared bit is enough: a type of 6 has the flag 2,
        // because 6 & 2 is 2.
        return (static_cast<std::int32_t>(type) & static_cast<std::int32_t>(flag)) != 0;
    };
    if (!has(PersonType::Hero) && !has(PersonType::Ally) && !has(PersonType::Enemy) && !has(PersonType::Boss)) {
        return nullptr;
    }
    return owner.GetGameObject().GetComponent<IAnimation>();
}

}  // namespace

void EffectStun::Start(GamePerson& owner) {
    EffectByTimer::Start(owner);
    if (IAnimation* animation = StunAnimation(owner)) animation->TurnOnStun();
    // Sits on the owner, so it moves with it and goes with the owner's death.
    if (GamePlayEffectsManager* effects = GamePlayEffectsManager::Instance()) {
        runnedStunFX_ = effects->PlayEffect(engine::Vector3(0, 0, 0), GamePlayEffectType::Stun, &owner.GetTransform(),
                                            duration, &owner);
    }
}

void EffectStun::End(GamePerson& owner) {
    GamePlayEffectsManager::StopEffect(runnedStunFX_.Get());
    runnedStunFX_.Reset();
    TurnOffStunUnlessAnotherRemains(owner);
    EffectByTimer::End(owner);
}

void EffectStun::ReleaseOnDeath(GamePerson& person) { TurnOffStunUnlessAnotherRemains(person); }

void EffectStun::TurnOffStunUnlessAnotherRemains(GamePerson& owner) {
    for (const std::shared_ptr<EffectBase>& effect : owner.Effects()) {
        // This stun is skipped because it may still be in the list and running. If A ends while B
        // still runs, B is found and the animation stays on; when B ends, none is left and it goes
        // off.
        if (effect.get() != this && dynamic_cast<EffectStun*>(effect.get()) != nullptr && effect->IsStun()) return;
    }
    if (IAnimation* animation = StunAnimation(owner)) animation->TurnOffStun();
}

}  // namespace tarnvale
