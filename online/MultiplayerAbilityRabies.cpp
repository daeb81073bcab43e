#include "online/MultiplayerAbilityRabies.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "online/MultiplayerEffects.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/Enemy.h"
#include "units/EnemyManager.h"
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
    hero->AddEffect(std::make_shared<MultiplayerOwnerEffectRabies>(LifeTime()));
    for (const engine::Ref<GamePerson>& enemy : EnemiesNow()) {
        if (GamePerson* live = enemy.Get()) {
            live->AddEffect(std::make_shared<MultiplayerEffectDodgeChance>(LifeTime(), ownerEnemiesDodgeChance_));
        }
    }
    PlayMark(GamePlayEffectType::RageHero, {0.0f, 2.0f, 0.0f}, *hero, false, LifeTime());
    Drop(spawnedForOwner_);
    engine::Ref<MultiplayerAbilityRabies> self(this);
    spawnedForOwner_ = Listen(EnemyManager::OnEnemySpawned, [self](Enemy& enemy) {
        if (MultiplayerAbilityRabies* ability = self.Get()) ability->EnemySpawnedForOwnerEffect(enemy);
    });
    StartOwnerSide();
}

void MultiplayerAbilityRabies::EnemySpawnedForOwnerEffect(Enemy& enemy) {
    if (!IsOwnerEffectRunning()) return;
    enemy.AddEffect(std::make_shared<MultiplayerEffectDodgeChance>(OwnerEffectRemaining(), ownerEnemiesDodgeChance_));
}

void MultiplayerAbilityRabies::ActivateOpponentEffect() {
    Hero* hero = HeroManager::CurrentHero();
    if (hero == nullptr) return;
    hero->AddEffect(std::make_shared<MultiplayerOpponentEffectRabies>(LifeTime()));
    for (const engine::Ref<GamePerson>& enemy : EnemiesNow()) {
        if (GamePerson* live = enemy.Get()) AddOpponentEffectTo(*live, LifeTime());
    }
    Drop(spawnedForOpponent_);
    engine::Ref<MultiplayerAbilityRabies> self(this);
    spawnedForOpponent_ = Listen(EnemyManager::OnEnemySpawned, [self](Enemy& enemy) {
        if (MultiplayerAbilityRabies* ability = self.Get()) ability->EnemySpawnedForOpponentEffect(enemy);
    });
    StartOpponentSide();
}

void MultiplayerAbilityRabies::EnemySpawnedForOpponentEffect(Enemy& enemy) {
    if (!IsOpponentEffectRunning()) return;
    AddOpponentEffectTo(enemy, OpponentEffectRemaining());
}

void MultiplayerAbilityRabies::AddOpponentEffectTo(GamePerson& enemy, float seconds) {
    enemy.AddEffect(std::make_shared<MultiplayerEffectCriticalDamage>(seconds, opponentEnemiesCriticalChance_,
                                                                      opponentEnemiesCriticalDamageChance_));
    PlayMark(GamePlayEffectType::RageMobs, {}, enemy, true, seconds);
}

}  // namespace tarnvale
