#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "profile/ReasonChange.h"

namespace tarnvale {

class GamePerson;
class Timer;
class Wave;
class WavesPack;

// Drives a defence level: builds the level's wave pack from the scenario
// table and the presets, starts the first wave a while after the game
// starts, counts down to each next one, and tells the level how the waves go.
class WavesManager final : public SingletonComponent<WavesManager> {
public:
    struct Settings {
        std::string wavesScenarioPath;
        float startDelay = 0;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // The gold reason of calling a wave early.
    class ForceRunWaveReasonChange final : public ReasonChange {
    public:
        ForceRunWaveReasonChange(int currentValue, int changeAmount) : ReasonChange(currentValue, changeAmount) {}
        std::string Serialize() const override { return SerializeAs("WavesManager+ForceRunWaveReasonChange"); }
    };

    static inline engine::StaticEvent<void(Wave&)> OnStartWave;
    static inline engine::StaticEvent<void(Wave&, GamePerson&)> OnSpawnEnemy;
    static inline engine::StaticEvent<void(Wave&)> OnAllSpawned;
    static inline engine::StaticEvent<void(int)> OnUpdateTimeToNextWave;
    static inline engine::StaticEvent<void(Wave&, GamePerson&)> OnKillEnemy;
    static inline engine::StaticEvent<void(int, int)> OnAllEnemiesKilledPerGroup;
    static inline engine::StaticEvent<void(Wave&)> OnEndWave;
    static inline engine::StaticEvent<void()> OnWavePackEnd;

    // Builds the level's pack from the scenario column of that name, or from
    // the named tutorial presets when some are given.
    void Init(const std::string& wavesPackName, const std::optional<std::vector<std::string>>& tutorialPresets);
    void ManualRunNextWave();
    // Calls the next wave now; time left on the countdown is paid in gold.
    void ForceRunNextWave();
    void PreloadEnemies();
    void RunNextWave();
    void StopWaves();
    void ResumeWaves();
    void ReleaseActivetedWave();

    bool ManualMode() const { return manualMode_; }
    void SetManualMode(bool value) { manualMode_ = value; }
    int EnemiesCount() const;
    int UnusedEnemiesCount() const;
    int ActivatedWaveNumber() const;
    int WavesCount() const;
    std::vector<Wave*> ActivetedWaves() const;
    WavesPack* Pack() const { return wavesPack_.Get(); }
    float TimeToNextWave() const { return timeToNextWave_; }
    bool IsCountdownRunning() const { return static_cast<bool>(intervalTimer_); }
    int WavesSpawnedCount() const { return wavesSpawnedCount_; }
    // Enemies of a group in a wave not yet killed; nothing for a pair never counted.
    std::optional<int> LivingCount(int group, int waveIndex) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void StartWave();
    engine::Routine StartWaveAfterDelay(float delay);
    engine::Routine RunNextWaveNextFrame();
    void RunTimerToNextWave(float delay);
    void UpdateTimeToNextWave(float remaining);
    void EndTimeToNextWave();
    void WaveEnded(Wave& wave);
    void AllSpawned(Wave& wave);
    void SpawnEnemy(Wave& wave, GamePerson& enemy);
    void KillEnemy(Wave& wave, GamePerson& enemy);

    Settings settings_;
    engine::Ref<WavesPack> wavesPack_;
    std::vector<engine::Ref<Wave>> activetedWaves_;
    engine::Ref<Timer> intervalTimer_;
    engine::ListenHandle onTimerTick_;
    engine::ListenHandle onTimerOut_;
    engine::ListenHandle onPrepareToRelease_;
    float timeToNextWave_ = 0;
    int wavesSpawnedCount_ = 0;
    std::map<std::pair<int, int>, int> countEnemiesByGroups_;
    bool manualMode_ = false;
};

}  // namespace tarnvale
