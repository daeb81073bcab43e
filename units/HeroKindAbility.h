#pragma once

#include "abilities/AbilityBase.h"
#include "abilities/AllyAbilityBase.h"
#include "combat/AttackTypeEnum.h"
#include "combat/IAbility.h"
#include "units/AbilitiesParticleSystem.h"
#include "units/GamePersonAnimation.h"
#include "units/Hero.h"

namespace tarnvale::hero_kind {

// What the hero kinds read of a changed ability; an ability without levels
// counts as level 0, priority 0.
inline int Level(const IAbility& ability) {
    const auto* levelled = dynamic_cast<const AbilityBase*>(&ability);
    return levelled == nullptr ? 0 : levelled->Level();
}

inline int Priority(const IAbility& ability) {
    const auto* levelled = dynamic_cast<const AbilityBase*>(&ability);
    return levelled == nullptr ? 0 : levelled->Priority();
}

// The passive kind of ability at its first priority, once learned.
[[nodiscard]] inline bool IsLearnedFirstPriority(const IAbility& ability) {
    return Priority(ability) == 1 && Level(ability) > 0;
}
inline bool IsLearnedFirstPriority(const AllyAbilityBase& ability) {
    return ability.Priority() == 1 && ability.Level() > 0;
}

// The effect is set and belongs to that ability.
[[nodiscard]] inline bool Names(const AbilitiesParticleSystem* effect, const IAbility& ability) {
    return effect != nullptr && effect->AbilityID() == ability.Id();
}

// The hero's ability systems and the partner's plain emitters alike.
template <class Effect>
void PlayIfSet(Effect* effect) {
    if (effect != nullptr) effect->Play();
}

template <class Person, class Effect>
void Activate(Person& person, Effect* effect) {
    if (effect != nullptr) person.ActivateEffect(*effect);
}

template <class Effect>
void StopIfSet(Effect* effect) {
    if (effect != nullptr) effect->Stop();
}

}  // namespace tarnvale::hero_kind
