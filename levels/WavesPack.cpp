/*
 * Hands out a level's waves in order and, from each wave, its enemies, both through an index that
 * starts at -1 and is raised before the read. The pack gives away copies of its wave records, so
 * enemies are drawn from the copy while the pack's own record stays at its start. With a loop set,
 * the pack rewinds after its last wave and sets new strength coefficients before the replay.
 */
#include "levels/WavesPack.h"

#include <algorithm>

#include "levels/WavesPackLoopPath.h"

namespace tarnvale {

// ---- EnemyData ---------------------------------------------------------------

WavesPack::EnemyData::EnemyData(std::string type, int group, std::shared_ptr<const engine::Template> templateEnemy,
                                std::shared_ptr<const engine::Template> preferences, std::string chestId,
                                EnemyCost costs, float visualRange, int maxHealth, float toNextSpawn)
    : template_(std::move(templateEnemy)),
      preferences_(std::move(preferences)),
      intervalToNextSpawn_(toNextSpawn),
      dropChestId_(std::move(chestId)),
      type_(std::move(type)),
      group_(group),
      costs_(costs),
      visualRange_(visualRange),
      maxHealth_(maxHealth) {}

WavesPack::EnemyData WavesPack::EnemyData::Copy(int targetGroup) const {
    EnemyData copy = *this;
    copy.group_ = targetGroup;
    return copy;
}

void WavesPack::EnemyData::InitCoef(float coef) {
    if (preferences_) parametersCoef_ = coef;
}

// Afterwards MaxHealth and VisualRange read 0 and InitCoef does nothing, as all three test
// preferences_.
void WavesPack::EnemyData::Release() {
    template_.reset();
    preferences_.reset();
}

// ---- WaveData ----------------------------------------------------------------

WavesPack::WaveData::WaveData(WaveDifficulty difficulty, float toNextWave, int index, std::string preset)
    : index_(index), delayBeforeNextWave_(toNextWave), waveDifficulty_(difficulty), presetId_(std::move(preset)) {}

void WavesPack::WaveData::Add(EnemyData enemy) {
    enemies_.push_back(std::move(enemy));
    enemiesCount_ = static_cast<int>(enemies_.size());
}

void WavesPack::WaveData::Clear() {
    enemies_.clear();
    enemiesCount_ = 0;
}

std::optional<WavesPack::EnemyData> WavesPack::WaveData::GetNextEnemyData() {
    // An empty wave is done from the start: its index -1 already equals size - 1.
    if (IsDone()) return std::nullopt;
    ++currentEnemyIndex_;
    return enemies_[static_cast<std::size_t>(currentEnemyIndex_)].Copy();
}

int WavesPack::WaveData::UnusedEnemies() const {
    // With 5 enemies and index 1, two are out and 3 remain. Release empties the list but keeps the
    // index, so the outer max stops a negative count.
    return std::max(0, static_cast<int>(enemies_.size()) - std::max(0, currentEnemyIndex_ + 1));
}

int WavesPack::WaveData::UnusedHealth() const {
    if (IsDone()) return 0;
    int health = 0;
    for (std::size_t i = static_cast<std::size_t>(currentEnemyIndex_ + 1); i < enemies_.size(); ++i) {
        health += enemies_[i].MaxHealth();
    }
    return health;
}

int WavesPack::WaveData::AllHealth() const {
    int health = 0;
    for (const EnemyData& enemy : enemies_) health += enemy.MaxHealth();
    return health;
}

void WavesPack::WaveData::SetParametersCoef(float coef) {
    for (EnemyData& enemy : enemies_) enemy.InitCoef(coef);
}

void WavesPack::WaveData::ApplyTrouble(float spawnTimeCoef) {
    // Scales the present intervals, so calls compound: 0.5 applied twice leaves a quarter.
    for (EnemyData& enemy : enemies_) enemy.SetIntervalToNextSpawn(enemy.IntervalToNextSpawn() * spawnTimeCoef);
}

void WavesPack::WaveData::Release() {
    for (EnemyData& enemy : enemies_) enemy.Release();
    enemies_.clear();
}

// ---- WavesPack ---------------------------------------------------------------

void WavesPack::InitLoop(WavesPackLoopPath* loopPath) {
    // Only waves already added get the base coefficient below; a later Add leaves its wave as it
    // came.
    loopPath_ = loopPath;
    if (loopPath == nullptr) return;
    for (WaveData& wave : waves_) wave.SetParametersCoef(loopPath->BaseCoef());
}

std::optional<WavesPack::WaveData> WavesPack::GetNextWaveData() {
    if (IsDone()) {
        WavesPackLoopPath* loop = loopPath_.Get();
        if (loop == nullptr || waves_.empty()) return std::nullopt;
        currentWaveIndex_ = -1;
        // CalculateCoef runs once per wave, not per pass: base 1, step 0.1 and three waves give
        // 1.1, 1.2, 1.3, then 1.4 to 1.6 on the next pass.
        for (WaveData& wave : waves_) wave.SetParametersCoef(loop->CalculateCoef());
    }
    ++currentWaveIndex_;
    return waves_[static_cast<std::size_t>(currentWaveIndex_)];
}

// Counts one pass; replays by the loop add nothing.
int WavesPack::EnemiesCount() const {
    int count = 0;
    for (const WaveData& wave : waves_) count += wave.CountOfEnemies();
    return count;
}

}  // namespace tarnvale
