/*
 * Changes how enemies fight: on the owner side they gain dodge chance, on the opponent side
 * critical chance and critical damage. Each activation gives the effect to the enemies present,
 * then listens for spawns to cover later ones. The hero receives only an effect for display, and
 * each side has its own listener handle, so ending one side leaves the other listening.
 */
#include "online/MultiplayerAbilityRabies.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "online/MultiplayerEffects.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/Enemy.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(MultiplayerAbilityRabies::Settings, MultiplayerAbilityBase::Settings,
                              opponentEnemiesCriticalDamageChance, opponentEnemiesCriticalChance,
                              ownerEnemiesDodgeChance)
TARNVALE_REGISTER_COMPONENT(MultiplayerAbilityRabies);

void MultiplayerAbilityRabies::Configure(const Settings& settings) {
    ConfigureAbility(settings);
    opponentEnemiesCriticalDamageChance_ = settings.opponentEnemiesCriticalDamageChance;
    opponentEnemiesCriticalChance_ = settings.opponentEnemiesCriticalChance;
    ownerEnemiesDodgeChance_ = settings.ownerEnemiesDodgeChance;
}

void MultiplayerAbilityRabies::ActivateOwnerEffect() {
    Hero* hero = HeroManager::CurrentHero();
    if (hero == nullptr) return;
    // Carries no numbers, because the change to the fight sits on the enemies.
    hero->AddEffect(std::make_shared<MultiplayerOwnerEffectRabies>(LifeTime()));
    for (const engine::Ref<GamePerson>& enemy : EnemiesNow()) {
        if (GamePerson* live = enemy.Get()) {
            live->AddEffect(std::make_shared<MultiplayerEffectDodgeChance>(LifeTime(), ownerEnemiesDodgeChance_));
        }
    }
    PlayMark(GamePlayEffectType::RageHero, {0.0f, 2.0f, 0.0f}, *hero, false, LifeTime());
    ListenEnemySpawned(spawnedForOwner_, &MultiplayerAbilityRabies::EnemySpawnedForOwnerEffect);
    StartOwnerSide();
}

void MultiplayerAbilityRabies::EnemySpawnedForOwnerEffect(Enemy& enemy) {
    if (!IsOwnerEffectRunning()) return;
    // An enemy that appears 4 seconds into a 10 second effect gets it for 6, so all of them lose
    // it together.
    enemy.AddEffect(std::make_shared<MultiplayerEffectDodgeChance>(OwnerEffectRemaining(), ownerEnemiesDodgeChance_));
}

void MultiplayerAbilityRabies::ActivateOpponentEffect() {
    Hero* hero = HeroManager::CurrentHero();
    if (hero == nullptr) return;
    hero->AddEffect(std::make_shared<MultiplayerOpponentEffectRabies>(LifeTime()));
    for (const engine::Ref<GamePerson>& enemy : EnemiesNow()) {
        if (GamePerson* live = enemy.Get()) AddOpponentEffectTo(*live, LifeTime());
    }
    ListenEnemySpawned(spawnedForOpponent_, &MultiplayerAbilityRabies::EnemySpawnedForOpponentEffect);
    StartOpponentSide();
}

void MultiplayerAbilityRabies::EnemySpawnedForOpponentEffect(Enemy& enemy) {
    // A spawn reported when the side is not running must not get an effect, as there is no
    // remaining time to give it.
    if (!IsOpponentEffectRunning()) return;
    AddOpponentEffectTo(enemy, OpponentEffectRemaining());
}

// Shared by the first pass and the spawn handler, so both give the same effect and mark; only the
// duration differs.
void MultiplayerAbilityRabies::AddOpponentEffectTo(GamePerson& enemy, float seconds) {
    // The chance comes before the damage here, the reverse of the order in Settings. Both are
    // floats, so swapping them would still compile.
    enemy.AddEffect(std::make_shared<MultiplayerEffectCriticalDamage>(seconds, opponentEnemiesCriticalChance_,
                                                                      opponentEnemiesCriticalDamageChance_));
    PlayMark(GamePlayEffectType::RageMobs, {}, enemy, true, seconds);
}

}  // namespace tarnvale
