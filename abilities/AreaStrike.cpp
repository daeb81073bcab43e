/*
 * Finds living units around a point and orders one hit for each. StrikeAround gets its candidates
 * through EnemiesAround and passes them to Strike, which filters them by life and distance, drops
 * the left-out unit and hands the rest to the attack manager. No state is kept between calls. The
 * count returned is 0 when nobody is in reach or there is no attack manager.
 */
#include "abilities/AreaStrike.h"

#include <algorithm>

#include "combat/AttackManager.h"
#include "platform/engine/Transform.h"
#include "units/EnemyManager.h"
#include "units/GamePerson.h"

namespace tarnvale {

std::vector<GamePerson*> AreaStrike::EnemiesInRange(const std::vector<GamePerson*>& enemies,
                                                    const engine::Vector3& centre, float radius) {
    std::vector<GamePerson*> inRange;
    for (GamePerson* enemy : enemies) {
        if (enemy == nullptr || enemy->IsDeath()) continue;
        // The rim counts and height does too: at radius 3 a unit exactly 3 away is taken, while
        // one 3 above and 1 aside, about 3.16 away, is not.
        if (glm::distance(enemy->GetTransform().Position(), centre) <= radius) inRange.push_back(enemy);
    }
    return inRange;
}

int AreaStrike::Strike(GamePerson& hero, const std::vector<GamePerson*>& enemies, const engine::Vector3& centre,
                       float radius, float amount, const GamePerson* leftOut) {
    std::vector<GamePerson*> targets = EnemiesInRange(enemies, centre, radius);
    // With the default null this removes nothing, since the filter has already dropped null
    // entries.
    std::erase(targets, leftOut);
    if (targets.empty()) return 0;
    AttackManager* attacks = AttackManager::Instance();
    if (attacks == nullptr) return 0;
    for (GamePerson* enemy : targets) attacks->Hit(&hero, enemy, hero.DamageType(), amount);
    return static_cast<int>(targets.size());
}

std::vector<GamePerson*> AreaStrike::EnemiesAround(const engine::Vector3& centre, float radius) {
    std::vector<GamePerson*> found;
    const EnemyManager* enemies = EnemyManager::ExistingInstance();
    if (enemies == nullptr) return found;
    for (const engine::Ref<GamePerson>& enemy : enemies->GetEnemiesInRange(centre, radius)) {
        // Only existence is tested here; IsDeath is checked in EnemiesInRange when the list goes
        // through Strike.
        if (GamePerson* alive = enemy.Get()) found.push_back(alive);
    }
    return found;
}

int AreaStrike::StrikeAround(GamePerson& hero, const engine::Vector3& centre, float radius, float amount,
                             const GamePerson* leftOut) {
    return Strike(hero, EnemiesAround(centre, radius), centre, radius, amount, leftOut);
}

}  // namespace tarnvale
