#include "abilities/SecondChanceBoost.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "units/Hero.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(SecondChanceBoost);

Hero* SecondChanceBoost::Owner() {
    if (!owner_) {
        engine::Transform* parent = GetGameObject().GetTransform().Parent();
        owner_ = parent == nullptr ? nullptr : parent->GetGameObject().GetComponent<Hero>();
    }
    return owner_.Get();
}

void SecondChanceBoost::OnStart() {
    Hero* hero = Owner();
    if (hero == nullptr) return;
    Listen(hero->OnDeath, [this](GamePerson&) {
        isActive_ = true;
        StartRoutine(ReviveLater());
    });
}

engine::Routine SecondChanceBoost::ReviveLater() {
    co_await engine::WaitSeconds{kReviveDelay};
    Hero* hero = Owner();
    if (hero == nullptr || !hero->IsDeath()) co_return;
    hero->Respawn();
    // Destroys this boost's object: nothing of this component runs after it.
    hero->RemoveBoost(*this);
}

}  // namespace tarnvale
