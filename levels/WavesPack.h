#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "levels/WaveDifficulty.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "units/EnemyCost.h"

namespace tarnvale {

class WavesPackLoopPath;

// The numbered waves of one level, handed out in turn to the waves manager.
class WavesPack final : public engine::Component {
public:
    // One enemy of a wave. The templates are shared data and never written:
    // what differs per enemy (chest, strength) lives here.
    class EnemyData {
    public:
        EnemyData() = default;
        // costs and the class's sight and health come with the template's cached reading.
        EnemyData(std::string type, int group, std::shared_ptr<const engine::Template> templateEnemy,
                  std::shared_ptr<const engine::Template> preferences, std::string chestId, EnemyCost costs,
                  float visualRange, int maxHealth, float toNextSpawn);

        EnemyData Copy() const { return *this; }
        EnemyData Copy(int targetGroup) const;
        // Sets the strength the unit is made with; nothing without preferences.
        void InitCoef(float coef);
        void Release();

        const engine::Template* Template() const { return template_.get(); }
        const std::shared_ptr<const engine::Template>& TemplatePtr() const { return template_; }
        const engine::Template* Preferences() const { return preferences_.get(); }
        int Group() const { return group_; }
        const EnemyCost& Costs() const { return costs_; }
        const std::optional<std::vector<std::string>>& CastIds() const { return castIds_; }
        void SetCastIds(std::vector<std::string> castIds) { castIds_ = std::move(castIds); }
        const std::string& ChestId() const { return dropChestId_; }
        const std::string& Type() const { return type_; }
        float IntervalToNextSpawn() const { return intervalToNextSpawn_; }
        void SetIntervalToNextSpawn(float value) { intervalToNextSpawn_ = value; }
        float VisualRange() const { return preferences_ ? visualRange_ : 0.0f; }
        int MaxHealth() const { return preferences_ ? maxHealth_ : 0; }
        float ParametersCoef() const { return parametersCoef_; }

    private:
        std::shared_ptr<const engine::Template> template_;
        std::shared_ptr<const engine::Template> preferences_;
        std::optional<std::vector<std::string>> castIds_;
        float intervalToNextSpawn_ = 1.0f;
        std::string dropChestId_;
        std::string type_;
        int group_ = 1;
        EnemyCost costs_;
        float visualRange_ = 0;
        int maxHealth_ = 0;
        float parametersCoef_ = 1.0f;
    };

    // One wave: its enemies in spawning order and the hand-out position.
    class WaveData {
    public:
        WaveData(WaveDifficulty difficulty, float toNextWave, int index, std::string preset);

        void Add(EnemyData enemy);
        void SetDelay(float delay) { delayBeforeNextWave_ = delay; }
        void Clear();
        // A copy of the next enemy; nothing once every enemy was handed out.
        std::optional<EnemyData> GetNextEnemyData();
        bool IsDone() const { return currentEnemyIndex_ >= static_cast<int>(enemies_.size()) - 1; }
        int CountOfEnemies() const { return enemiesCount_; }
        float DelayBeforeNextWave() const { return delayBeforeNextWave_; }
        const std::vector<EnemyData>& Enemies() const { return enemies_; }
        int Index() const { return index_; }
        const std::string& PresetId() const { return presetId_; }
        WaveDifficulty Difficulty() const { return waveDifficulty_; }
        int UnusedEnemies() const;
        int UnusedHealth() const;
        int AllHealth() const;
        void SetParametersCoef(float coef);
        // Multiplies every spawn interval (a spawn-time trouble's factor).
        void ApplyTrouble(float spawnTimeCoef);
        // Forgets the enemies; the count stays for the statistics.
        void Release();

    private:
        std::vector<EnemyData> enemies_;
        int index_ = 0;
        float delayBeforeNextWave_ = 10.0f;
        WaveDifficulty waveDifficulty_ = WaveDifficulty::Easy;
        std::string presetId_;
        int enemiesCount_ = 0;
        int currentEnemyIndex_ = -1;
    };

    void Add(WaveData wave) { waves_.push_back(std::move(wave)); }
    void InitLoop(WavesPackLoopPath* loopPath);
    // A fresh copy of the next wave's record, so the pack's own records stay
    // whole and a wave handed out again by the loop plays all its enemies;
    // nothing when the pack is done and has no loop.
    std::optional<WaveData> GetNextWaveData();
    bool IsDone() const { return currentWaveIndex_ >= static_cast<int>(waves_.size()) - 1; }
    int CountOfWaves() const { return static_cast<int>(waves_.size()); }
    int CurrentWaveIndex() const { return currentWaveIndex_; }
    const std::vector<WaveData>& Waves() const { return waves_; }
    int EnemiesCount() const;

private:
    std::vector<WaveData> waves_;
    int currentWaveIndex_ = -1;
    engine::Ref<WavesPackLoopPath> loopPath_;
};

}  // namespace tarnvale
