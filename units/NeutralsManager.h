#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Static.h"

namespace tarnvale {

class Enemy;
class GamePerson;
class NeutralSpawnPoint;

// The neutral groups of a level: once the hero is first spawned, a preset
// drawn from the presets table is placed at every neutral spawn point; the
// manager keeps each point's living neutrals and tells, per point and for
// the level, as they appear and die.
class NeutralsManager final : public SingletonComponent<NeutralsManager> {
public:
    // Counted per point whatever its preset holds; the bonus-stage quest
    // measures against it.
    static constexpr int kNeutralsPerPoint = 3;

    struct Settings {
        // The presets table, read through the configuration loader.
        std::string neutralPresetsPath;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static inline engine::StaticEvent<void(Enemy&)> OnSpawnEnemy;
    static inline engine::StaticEvent<void(Enemy&)> OnKillEnemy;
    static inline engine::StaticEvent<void(NeutralSpawnPoint&)> OnAllSpawnedOnPoint;
    static inline engine::StaticEvent<void(NeutralSpawnPoint&)> OnAllKilledOnPoint;
    static inline engine::StaticEvent<void()> OnAllNeutralsKilled;

    // Appends the table's presets to the pool; called once per level by the mode.
    void Init();
    // Places the groups; runs once, at the hero's first spawn.
    void SpawnNeutralEnemies();
    void KillEnemy(GamePerson& person);

    int CountActiveNeutrals() const;
    int CountAllNeutrals() const;

    const std::vector<std::vector<std::string>>& SpawnPointPresets() const { return spawnPointPresets_; }
    // The living neutrals of a point; empty for a point without any.
    std::vector<Enemy*> ActiveNeutrals(const NeutralSpawnPoint& point) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct PointNeutrals {
        engine::Ref<NeutralSpawnPoint> point;
        std::vector<engine::Ref<Enemy>> neutrals;
    };
    // What one enemy name is made from, looked up once per placement.
    struct EnemyTemplate {
        std::shared_ptr<const engine::Template> model;
        std::shared_ptr<const engine::Template> preferences;
        float visualRange = 0;
        bool read = false;
    };

    Enemy* SpawnNeutral(NeutralSpawnPoint& point, const std::string& key,
                        std::map<std::string, EnemyTemplate, std::less<>>& cache);
    static void ReadPreferences(Enemy& enemy, EnemyTemplate& templ);
    PointNeutrals* ListOf(const NeutralSpawnPoint& point);

    Settings settings_;
    std::vector<std::vector<std::string>> spawnPointPresets_;
    // In the order the points first got a neutral.
    std::vector<PointNeutrals> activeNeutrals_;
    // Dropped at the first spawn, so a respawn of the hero places nothing.
    engine::ListenHandle onSpawnHero_;
};

}  // namespace tarnvale
