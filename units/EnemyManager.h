#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "combat/AttackTypeEnum.h"
#include "combat/PersonRegistry.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "units/EnemyCost.h"
#include "units/EnemyInterpreter.h"

namespace tarnvale {

class Enemy;
class GamePerson;

// The enemy factory of a level: reads the reward table and this level's
// selection table, hands out enemies made from their templates (preloaded or
// fresh), keeps the list of enemies in play, relays their events as static
// ones, pauses them with the game and shows the marker of the enemy the hero
// pursues.
class EnemyManager final : public SingletonComponent<EnemyManager> {
public:
    static constexpr const char* kCostsTable = "enemy_costs";
    static constexpr const char* kTypesTable = "enemy_types";
    static constexpr const char* kMultiplayerTypesTable = "multiplayer_enemy_types";
    // Where the enemy templates live, by enemy name.
    static constexpr const char* kTemplatesFolder = "EnemyModels/";

    static inline engine::StaticEvent<void(Enemy&)> OnEnemySpawned;
    static inline engine::StaticEvent<void(Enemy&)> OnEnemyKilled;
    static inline engine::StaticEvent<void(Enemy&, AttackTypeEnum)> OnEnemyStartAttackAnimation;
    static inline engine::StaticEvent<void(Enemy&, int, int)> OnEnemyHealthChanged;
    static inline engine::StaticEvent<void(Enemy&, engine::Vector3, float)> OnEnemyMoveToChanged;

    engine::Event<void()> OnPause;
    engine::Event<void()> OnResume;

    EnemyManager();
    ~EnemyManager() override;

    // The template of an enemy name from a table; nothing (logged) for a
    // name that is not a plain file name or names no template.
    static std::shared_ptr<const engine::Template> LoadEnemyTemplate(std::string_view enemyName);

    void PreloadEnemy(const engine::Template& templ);
    // Nothing (logged) for a template without an enemy in it.
    Enemy* CreateEnemy(const engine::Template& templ) { return Create(templ, false); }
    // For the neutral groups: their spawn and death stay off the static events.
    Enemy* CreateHideEnemy(const engine::Template& templ) { return Create(templ, true); }

    // An all-zero row for a name the table lacks.
    EnemyCost GetCost(std::string_view enemyName) const;
    const std::map<std::string, EnemyCost, std::less<>>& EnemyCosts() const { return enemyCosts_; }
    const EnemyInterpreter* CurrentEnemyInterpreter() const {
        return currentEnemyInterpreter_ ? &*currentEnemyInterpreter_ : nullptr;
    }

    // Listed by whoever brings an enemy into play, dropped when it leaves.
    void AddEnemyInGame(GamePerson& enemy) { (void)enemies_.Add(enemy); }
    void RemoveEnemyInGame(const GamePerson& enemy) { (void)enemies_.Remove(enemy); }
    const std::vector<engine::Ref<GamePerson>>& EnemiesInGame() const { return enemies_.Persons(); }
    const std::vector<engine::Ref<GamePerson>>& EnemyInstances() const { return enemyInstances_.Persons(); }
    int EnemiesInScene() const;
    int HealthOnScene() const;
    int PooledCount(const engine::Template& templ) const;

    // The living enemies within range (inclusive), in the order they came into play.
    std::vector<engine::Ref<GamePerson>> GetEnemiesInRange(const engine::Vector3& point, float range) const {
        return enemies_.InRange(point, range, true);
    }
    // The same, into the caller's list (cleared first), for per-frame callers.
    void GetEnemiesInRange(const engine::Vector3& point, float range,
                           std::vector<engine::Ref<GamePerson>>& found) const {
        enemies_.InRange(point, range, true, found);
    }
    // The living enemies, nearest first; enemies at the same distance keep
    // the order they came into play.
    std::vector<engine::Ref<GamePerson>> GetNearestEnemies(const engine::Vector3& point) const;

    void SelectEnemy(GamePerson* enemy);
    void ResetSelectorEnemy();

    void PauseAll();
    void ResumeAll();
    void Restart();
    void GameOver();
    void ForceDestroyAll();

    void InitCosts();
    void InitInterpreter();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    // What the manager follows of one enemy; each handle goes when it is done
    // (the spawn at the spawn, the fight at the death, the object with it).
    struct Hooks {
        engine::Ref<Enemy> enemy;
        engine::ListenHandle onSpawn;
        engine::ListenHandle onDeath;
        engine::ListenHandle onPause;
        engine::ListenHandle onResume;
        engine::ListenHandle onDestroyed;
        engine::ListenHandle onAttackAnimation;
        engine::ListenHandle onHealth;
        engine::ListenHandle onMoveTo;
    };

    Enemy* Create(const engine::Template& templ, bool hidden);
    // A fresh copy of the template under the manager; nothing without an enemy in it.
    Enemy* Instantiate(const engine::Template& templ);
    Hooks& HooksOf(Enemy& enemy);
    Hooks* FindHooks(const Enemy& enemy);
    void DropHooks(Hooks& hooks);
    // Drops the entry of `gone` (nullptr: none in particular) and, now and
    // then, those of enemies no longer there.
    void SweepHooks(const GamePerson* gone);
    void EnemySpawned(Enemy& enemy, bool hidden);
    void EnemyKilled(Enemy& enemy, bool hidden);
    void EnemyDestroyed(const GamePerson& enemy);
    std::optional<EnemyInterpreter> ReadInterpreter(const char* table, bool byLevel, std::string_view packName,
                                                    int heroLevel) const;

    PersonRegistry<GamePerson> enemies_;
    PersonRegistry<GamePerson> enemyInstances_;
    std::map<const engine::Template*, std::vector<engine::Ref<Enemy>>> poolEnemies_;
    // Keyed by the enemy as a person: its destruction reports it so.
    std::unordered_map<const GamePerson*, Hooks> hooks_;
    std::size_t sweepHooksAt_ = 0;
    std::map<std::string, EnemyCost, std::less<>> enemyCosts_;
    std::optional<EnemyInterpreter> currentEnemyInterpreter_;

    // Each drops itself once it has run.
    engine::ListenHandle onGameOver_;
    engine::ListenHandle onPrepareToRelease_;
};

}  // namespace tarnvale
