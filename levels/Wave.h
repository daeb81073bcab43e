#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "levels/WavesPack.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class Enemy;
class GamePerson;

// Plays one wave: spawns its enemies one after another at their routes'
// spawn points and follows them until the last one dies.
class Wave final : public engine::Component {
public:
    using WaveCallback = std::function<void(Wave&)>;
    using EnemyCallback = std::function<void(Wave&, GamePerson&)>;

    void Init(WavesPack::WaveData data, WaveCallback waveEndedCallback, WaveCallback allSpawnedCallback,
              EnemyCallback enemySpawnedCallback, EnemyCallback enemyKilledCallback);
    // The per-frame step on and off.
    void Run() { SetEnabled(true); }
    void Stop() { SetEnabled(false); }
    void Release();

    const WavesPack::WaveData* Data() const { return data_ ? &*data_ : nullptr; }
    int SpawnedEnemiesCount() const { return allSpawnedEnemyCount_; }
    int CountOfEnemies() const { return data_ ? data_->CountOfEnemies() : 0; }
    int UnusedHealth() const { return data_ ? data_->UnusedHealth() : 0; }
    int UnusedEnemies() const { return data_ ? data_->UnusedEnemies() : 0; }
    int AllHealth() const { return data_ ? data_->AllHealth() : 0; }
    float DelayBeforeNextWave() const { return data_ ? data_->DelayBeforeNextWave() : 0.0f; }
    // Counts the frame off the wait and tells whether the next spawn is due.
    [[nodiscard]] bool IsTimeOut();
    // The mean position of the wave's living enemies; nothing when none lives.
    std::optional<engine::Vector3> WavePosition() const;
    int LastRouteNumber() const { return lastRouteNumber_; }
    int LivingEnemies() const { return static_cast<int>(spawnedEnemies_.size()); }

protected:
    void OnUpdate() override;

private:
    struct Spawned {
        engine::Ref<Enemy> enemy;
        engine::ListenHandle onDeath;
    };
    void SpawnEnemy(const WavesPack::EnemyData& enemyData);
    void EnemyKilled(GamePerson& enemy);
    int ChooseRoute(int group);
    void AllSpawned();

    WaveCallback waveEndedCallback_;
    WaveCallback allSpawnedCallback_;
    EnemyCallback enemySpawnedCallback_;
    EnemyCallback enemyKilledCallback_;
    std::optional<WavesPack::WaveData> data_;
    int currentSpawnedEnemyCount_ = 0;
    int allSpawnedEnemyCount_ = 0;
    std::vector<Spawned> spawnedEnemies_;
    float timeOut_ = 0;
    int lastRouteNumber_ = -1;
    std::map<int, int> dictionaryGroupeToRoute_;
    bool allSpawned_ = false;
    bool ended_ = false;
};

}  // namespace tarnvale
