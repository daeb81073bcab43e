/*
 * Slows the current hero on the owner side, and on the opponent side makes the current hero
 * invisible and marks its enemies. The enemies present at activation are marked in a loop, later
 * ones through a spawn listener that OpponentEffectEnding drops.
 */
#include "online/MultiplayerAbilityIgnoring.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "online/MultiplayerEffects.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/Enemy.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(MultiplayerAbilityIgnoring::Settings, MultiplayerAbilityBase::Settings, ownerSpeedCoef)
TARNVALE_REGISTER_COMPONENT(MultiplayerAbilityIgnoring);

void MultiplayerAbilityIgnoring::Configure(const Settings& settings) {
    ConfigureAbility(settings);
    ownerSpeedCoef_ = settings.ownerSpeedCoef;
}

void MultiplayerAbilityIgnoring::ActivateOwnerEffect() {
    Hero* hero = HeroManager::CurrentHero();
    if (hero == nullptr) return;
    // The coefficient is the share of speed lost: 0.5 takes a base speed of 6 down by 3.
    hero->AddEffect(std::make_shared<MultiplayerOwnerEffectIgnoring>(LifeTime(), ownerSpeedCoef_));
    PlayMark(GamePlayEffectType::IgnotingHero, {0.0f, 0.1f, 0.0f}, *hero, false, LifeTime());
    StartOwnerSide();
}

void MultiplayerAbilityIgnoring::ActivateOpponentEffect() {
    Hero* hero = HeroManager::CurrentHero();
    if (hero == nullptr) return;
    hero->AddEffect(std::make_shared<MultiplayerOpponentEffectIgnoring>(LifeTime()));
    for (const engine::Ref<GamePerson>& enemy : EnemiesNow()) {
        // A reference in the list can be empty, so each is resolved before use.
        if (GamePerson* live = enemy.Get()) PlayMark(GamePlayEffectType::IgnoringMobs, {}, *live, true, LifeTime());
    }
    ListenEnemySpawned(spawnedForOpponent_, &MultiplayerAbilityIgnoring::EnemySpawnedForOpponentEffect);
    StartOpponentSide();
}

void MultiplayerAbilityIgnoring::EnemySpawnedForOpponentEffect(Enemy& enemy) {
    if (!IsOpponentEffectRunning()) return;
    // Uses the time left, not the full life time, so a late mark ends with the earlier ones.
    PlayMark(GamePlayEffectType::IgnoringMobs, {}, enemy, true, OpponentEffectRemaining());
}

}  // namespace tarnvale
