/*
 * Takes a shot from the pool at the hero's firing point, gives it its damage order and sends it
 * off.
 */
#include "abilities/AbilityShots.h"

#include <memory>

#include "abilities/PooledCopy.h"
#include "combat/Damage.h"
#include "platform/engine/Transform.h"
#include "units/GamePerson.h"
#include "units/projectiles/ShotObject.h"

namespace tarnvale {

engine::Vector3 AbilityShots::ShotOrigin(const GamePerson& hero) {
    const engine::Transform* pivot = hero.ShotPivot();
    return pivot != nullptr ? pivot->Position() : hero.GetTransform().Position();
}

ShotObject* AbilityShots::MakeShot(const engine::TemplateRef& shotTemplate, GamePerson& hero, GamePerson& target,
                                   float amount, std::string_view who) {
    ShotObject* shot = TakePooledCopy<ShotObject>(shotTemplate, ShotOrigin(hero), who);
    if (shot == nullptr) return nullptr;
    // The order must be in place before StartFlight. It holds the addresses of hero and target,
    // and the amount is passed on exactly as given.
    shot->Init(std::make_shared<Damage>(&hero, &target, hero.DamageType(), amount));
    shot->StartFlight();
    return shot;
}

}  // namespace tarnvale
