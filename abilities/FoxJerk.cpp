/*
 * Gathers the enemies in a circle around the fox, then hits those inside the strip ahead of it.
 * The circle is only a rough first pass; InTheOffensiveZone makes the decision.
 */
#include "abilities/FoxJerk.h"

#include <cmath>

#include "abilities/AreaStrike.h"
#include "combat/AttackManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(FoxJerk);

bool FoxJerk::InTheOffensiveZone(const engine::Vector3& enemyPosition, const engine::Transform& fox, float depth) {
    const engine::Vector3 toEnemy = enemyPosition - fox.Position();
    const float distance = glm::length(toEnemy);
    const float angle = glm::radians(engine::Angle(fox.Forward(), toEnemy));
    // The offset is split into parts along and across the facing. An enemy 10 away at 30 degrees
    // is 8.66 ahead and 5 aside, so it falls outside the half-width of 4.
    const float along = distance * std::cos(angle);
    const float across = distance * std::sin(angle);
    return along >= 0 && along < depth && across >= -kHalfWidth && across < kHalfWidth;
}

void FoxJerk::TakeEffect() {
    GamePerson* fox = Owner();
    if (fox == nullptr) return;
    const tarnvale::Parameters& bag = Parameters();
    // The cooldown starts before any enemy is looked for, so a dash that hits nobody still costs
    // it.
    StartCooldown(bag.Cooldown());
    const float depth = bag.Radius();
    const engine::Transform& body = fox->GetTransform();
    AttackManager* attacks = AttackManager::Instance();
    if (attacks == nullptr) return;
    const float amount = fox->Damage() * bag.DamageCoef();
    // The circle has to reach the strip's far corners: at depth 3 they are 5 away and the search
    // goes out to 6. A smaller factor or a wider strip can leave enemies in the corners out.
    for (GamePerson* enemy : AreaStrike::EnemiesAround(body.Position(), 2 * depth)) {
        if (InTheOffensiveZone(enemy->GetTransform().Position(), body, depth)) {
            attacks->Hit(fox, enemy, fox->DamageType(), amount);
        }
    }
}

}  // namespace tarnvale
