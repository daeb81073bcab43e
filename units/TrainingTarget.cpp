/*
 * Puts a target into play as an enemy that can be hit and killed. PersonStart loads its class and
 * spawns it, Spawn and LeaveGame enter it with the enemy manager and take it out, and TakeDamage
 * remembers the aggressor whom Death credits.
 */
#include "units/TrainingTarget.h"

#include <nlohmann/json.hpp>

#include "combat/DamageInfo.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/EnemyManager.h"
#include "units/GamePersonSettingsJson.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TrainingTarget::Settings, infoBarPivot, titleBarPivot,
                                                durationAttackAnimation, etalonMoveSpeed, shotTemplate, shotPivot,
                                                shadow, meshes, particles, parameters)
TARNVALE_REGISTER_COMPONENT(TrainingTarget);

void TrainingTarget::PersonStart() {
    const std::shared_ptr<const engine::Template> parameters = parameters_.Load();
    if (parameters == nullptr) {
        // Without a class it has no health to lose: it stays out of play.
        Console::Error("TrainingTarget", "OnStart()", GetGameObject().Name(), "no class template at", parameters_.path);
        return;
    }
    SetBaseParameters(parameters.get());
    if (BaseParameters() != nullptr) Spawn();
}

void TrainingTarget::Spawn() {
    GamePerson::Spawn();
    // Cleared at each spawn, so a hit from an earlier life cannot earn the next kill.
    lastAggressor_.Reset();
    if (EnemyManager* enemies = EnemyManager::ExistingInstance()) enemies->AddEnemyInGame(*this);
}

float TrainingTarget::TakeDamage(const DamageInfo& damageInfo) {
    // Stored before the base call, so it is in place if the hit leads to Death. A hit without an
    // aggressor keeps the earlier one, who then gets the kill.
    if (GamePerson* aggressor = damageInfo.Aggressor()) lastAggressor_ = aggressor;
    return GamePerson::TakeDamage(damageInfo);
}

void TrainingTarget::Death() {
    if (IsDeath()) return;
    LeaveGame();
    GamePerson::Death();
    if (GamePerson* killer = lastAggressor_.Get()) killer->KilledEnemy();
    DestroySelf();
}

// Covers a target destroyed without dying; after a death it asks for the same removal again.
void TrainingTarget::PersonDestroy() { LeaveGame(); }

void TrainingTarget::LeaveGame() {
    if (EnemyManager* enemies = EnemyManager::ExistingInstance()) enemies->RemoveEnemyInGame(*this);
}

}  // namespace tarnvale
