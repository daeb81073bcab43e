/*
 * Answers target queries from the lists the level's managers keep. Each query empties the caller's
 * list, lets the managers fill it and returns whether it holds anything.
 */
#include "units/SensorsManager.h"

#include "levels/AltarHero.h"
#include "levels/AltarManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/EnemyManager.h"
#include "units/GamePerson.h"
#include "units/HeroManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(SensorsManager);

bool SensorsManager::GetTargetsForEnemy(const engine::Vector3& position, float range,
                                        std::vector<engine::Ref<GamePerson>>& targets, PersonType request) {
    // The calls below append, so entries of an earlier query must go first; they are lost even
    // when the result is false.
    targets.clear();
    // The order is by kind, not by distance: a caller that takes the first entry gets a hero in
    // range even if an altar stands nearer.
    if (Contains(request, PersonType::Hero)) HeroManager::AppendLivingHeroesInRange(position, range, targets);
    if (Contains(request, PersonType::Ally)) HeroManager::AppendLivingAlliesInRange(position, range, targets);
    if (Contains(request, PersonType::Altar)) {
        if (const AltarManager* altars = AltarManager::ExistingInstance()) {
            for (const engine::Ref<AltarHero>& altar : altars->GetAltarsInRange(position, range)) {
                if (AltarHero* found = altar.Get()) targets.emplace_back(found);
            }
        }
    }
    return !targets.empty();
}

bool SensorsManager::GetTargetsForHero(const engine::Vector3& position, float range,
                                       std::vector<engine::Ref<GamePerson>>& targets) {
    targets.clear();
    if (const EnemyManager* enemies = EnemyManager::ExistingInstance())
        enemies->GetEnemiesInRange(position, range, targets);
    return !targets.empty();
}

}  // namespace tarnvale
