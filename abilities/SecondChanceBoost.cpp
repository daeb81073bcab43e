#include "abilities/SecondChanceBoost.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "units/Hero.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(SecondChanceBoost);

void SecondChanceBoost::SetOwner(Hero& hero) {
    Drop(ownerDeath_);
    BoostBase::SetOwner(hero);
    ownerDeath_ = Listen(hero.OnDeath, [this](GamePerson& person) { OwnerDeath(person); });
    isActive_ = true;
    passedOver_ = false;
}

void SecondChanceBoost::OwnerDeath(GamePerson& /*person*/) {
    // One revival at most: a hero that comes back by other means keeps the
    // boost shown, but it no longer answers deaths.
    Drop(ownerDeath_);
    StartRoutine(ReviveLater(lastOwner_));
}

engine::Routine SecondChanceBoost::ReviveLater(engine::Ref<Hero> owner) {
    co_await engine::WaitSeconds{kReviveDelay};
    Hero* hero = owner.Get();
    if (hero == nullptr) co_return;
    if (!hero->IsDeath()) {
        passedOver_ = true;
        co_return;
    }
    hero->Respawn();
    isActive_ = false;
    // Removing destroys this boost at the end of the frame.
    hero->RemoveBoost(*this);
}

}  // namespace tarnvale
