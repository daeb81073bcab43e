/*
 * Adds the truncated share of the owner's maximum on each tick: 250 health at 0.03 is 7.5, so 7 is
 * added, and a share below one adds nothing.
 */
#include "abilities/RegenerationEffects.h"

#include <cmath>

#include "units/GamePerson.h"

namespace tarnvale {

void EffectRegenerationBase::Start(GamePerson& owner) {
    EffectByTimerWithValue::Start(owner);
    owner_ = owner;
}

void EffectRegenerationBase::Regenerate() {
    GamePerson* owner = owner_.Get();
    if (owner == nullptr) return;
    if (health_) owner->AddHealth(static_cast<int>(std::trunc(static_cast<float>(owner->MaxHealth()) * value)));
    if (mana_) owner->AddMana(static_cast<int>(std::trunc(static_cast<float>(owner->MaxMana()) * value)));
}

}  // namespace tarnvale
