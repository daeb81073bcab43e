/*
 * Ties the tower's OnAttackSound event to the inherited Attack call and adds the attack sound by
 * name. The TowerTrap has to sit on the same object; without it nothing is subscribed or added.
 */
#include "levels/TowerSoundEffect.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "levels/TowerTrap.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TowerSoundEffect::Settings, stepName, attackName, idleName, deathName)
TARNVALE_REGISTER_COMPONENT(TowerSoundEffect);

void TowerSoundEffect::OnStart() {
    TowerTrap* tower = GetComponent<TowerTrap>();
    if (tower == nullptr) {
        Console::Error("TowerSoundEffect", "OnStart()", GetGameObject().Name(), "its owner is not a tower");
        return;
    }
    Listen(tower->OnAttackSound, [this] { Attack(); });
    AddSound(AttackName());
}

}  // namespace tarnvale
