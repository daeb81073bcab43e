#include "abilities/HeroAbilitySteps.h"

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "units/GamePerson.h"
#include "units/GamePersonAnimation.h"

namespace tarnvale {

void HeroAbilitySteps::RefreshCollider(GamePerson& hero) {
    engine::Collider* collider = hero.CachedCollider();
    if (collider == nullptr) return;
    collider->SetEnabled(false);
    collider->SetEnabled(true);
}

void HeroAbilitySteps::EndAbilityAnimation(GamePerson& hero) {
    GamePersonAnimation* bridge = hero.GetComponent<GamePersonAnimation>();
    if (bridge == nullptr) bridge = hero.GetGameObject().GetComponentInChildren<GamePersonAnimation>();
    if (bridge != nullptr) bridge->SetInt("abilityNumber", 0);
}

}  // namespace tarnvale
