#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/WaveDifficulty.h"
#include "levels/WavesPack.h"
#include "platform/engine/Static.h"
#include "units/EnemyData.h"

namespace tarnvale {

// A recipe for one wave: its enemies for one difficulty, the hero levels it
// suits and the time it leaves before the next wave.
class WavePreset {
public:
    // What a wave needs of an enemy model, read once per model from its
    // template and kept while packs are built.
    struct CachedTemplate {
        std::shared_ptr<const engine::Template> model;
        std::shared_ptr<const engine::Template> preferences;
        float visualRange = 0;
        int maxHealth = 0;
    };
    // A model drawn for a type, with the chest drawn with it.
    struct EnemyTemplate {
        const CachedTemplate* cached = nullptr;
        std::string chestId;
    };

    // Fewer than two numbers in the level range are the caller's to refuse
    // (see ParseLevels).
    WavePreset(std::string presetName, std::string_view presetGroup, int minHeroLevel, int maxHeroLevel,
               float intervalToNextWave, std::string_view difficulty, std::vector<EnemyData> enemies);

    // "min-max" as two whole numbers; nothing when it does not read so.
    static std::optional<std::pair<int, int>> ParseLevels(std::string_view heroLevelsInterval);

    WavesPack::WaveData GetWaveData(int number) const;
    static std::optional<WavesPack::EnemyData> GetEnemy(const EnemyData& preferences);
    static std::optional<WavesPack::EnemyData> GetEnemy(const std::string& type, int group, float timeToNext);
    static std::optional<EnemyTemplate> GetEnemyTemplate(std::string_view type);
    static void ClearCachedTemplates() { cachedTemplates_.Get().clear(); }

    bool IsSupportHeroLevel(int heroLevel) const { return minHeroLevel_ <= heroLevel && heroLevel <= maxHeroLevel_; }
    WaveDifficulty Difficulty() const;
    const std::string& TypeAndDifficulty() const { return groupAndDifficulty_; }
    const std::string& Name() const { return name_; }
    int MinHeroLevel() const { return minHeroLevel_; }
    int MaxHeroLevel() const { return maxHeroLevel_; }
    float TimeToNextWave() const { return timeToNextWave_; }
    const std::vector<EnemyData>& EnemiesPreference() const { return enemiesPreference_; }

private:
    std::string name_;
    std::string groupAndDifficulty_;
    int minHeroLevel_ = 0;
    int maxHeroLevel_ = 0;
    float timeToNextWave_ = 0;
    std::vector<EnemyData> enemiesPreference_;

    static inline engine::Static<std::map<std::string, CachedTemplate, std::less<>>> cachedTemplates_{};
};

}  // namespace tarnvale
