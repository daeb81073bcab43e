#include "abilities/BearSlidingKick.h"

#include <algorithm>

#include "abilities/AreaStrike.h"
#include "combat/AttackManager.h"
#include "combat/Damage.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(BearSlidingKick);

void BearSlidingKick::Attack(Damage& attackInfo) {
    GamePerson* aggressor = attackInfo.Aggressor();
    GamePerson* target = attackInfo.Target();
    if (aggressor == nullptr || target == nullptr) return;
    // The effective bag: a closed kick has no radius and reaches only what
    // stands right where the target stands.
    const tarnvale::Parameters& bag = Parameters();
    std::vector<GamePerson*> around = AreaStrike::EnemiesAround(target->GetTransform().Position(), bag.Radius());
    std::erase(around, target);
    if (around.empty()) return;
    AttackManager* attacks = AttackManager::Instance();
    if (attacks == nullptr) return;
    const float amount = aggressor->Damage() * bag.DamageCoef();
    for (GamePerson* enemy : around) attacks->Hit(aggressor, enemy, attackInfo.Type(), amount);
}

}  // namespace tarnvale
