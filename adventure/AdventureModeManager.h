#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "adventure/StageInfo.h"
#include "adventure/StageSettings.h"
#include "adventure/StageSettingsContainer.h"
#include "foundation/flow/GameStateEnum.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Static.h"
#include "profile/ReasonChange.h"

namespace tarnvale {

class AltarHero;

// The adventure in the menu and in every adventure level: the stage
// catalogue read from "level_preferences", the player's progress through
// it, the stage chosen on the map, and in a level the stage's course from
// the intro camera move to the reward and the end panel.
class AdventureModeManager final : public SingletonComponent<AdventureModeManager> {
public:
    static constexpr int NUMBER_OF_EPISODES = 7;
    static constexpr int NUMBER_OF_STARS = 3;
    static constexpr const char* kTableName = "level_preferences";
    static constexpr const char* kSelectedStageKey = "selectedStage";
    static constexpr const char* kDefaultSelectedStage = "1|1|0";

    // The gold paid at a win, as the profile records it.
    class GameOverReasonChange final : public ReasonChange {
    public:
        GameOverReasonChange(int currentValue, int changeAmount, int episode, int stage, GameResultEnum result)
            : ReasonChange(currentValue, changeAmount), episode_(episode), stage_(stage), result_(result) {}
        std::string Serialize() const override {
            return SerializeAs("AdventureModeManager+GameOverReasonChange", episode_, stage_, ToString(result_));
        }

    private:
        int episode_;
        int stage_;
        GameResultEnum result_;
    };

    // Raised after a win's bookkeeping, with the won stage as it now stands.
    static inline engine::StaticEvent<void(const StageInfo&)> OnEpisodWinned;
    // A better completion record was stored: its lowest star count.
    static inline engine::StaticEvent<void(int)> OnCompleteAdventure;

    // ---- the catalogue ----
    // Reads the table into the process's rows, anew. A repeated id, or an
    // id that could not stand in the stored progress, is logged and left out.
    static void LoadPreferences();
    // The catalogue, built on first use from the rows; a row that does not
    // read is logged and left out.
    const std::vector<StageSettings>& Stages() const;
    std::optional<StageSettings> GetStageSettings(int episode, int stage, StageType type) const;
    std::optional<StageSettings> GetStageSettings(const StageInfo& info) const;
    // The catalogue's own entry, or nullptr.
    const StageSettings* FindStage(int episode, int stage, StageType type) const;
    std::vector<StageSettings> GetStagesSettingsByEpisode(int episode) const;
    std::vector<std::string> StageIds() const;
    // A bonus stage's own number; a normal stage's place among the normal
    // ones (from 1); 0 for a stage not in the catalogue.
    int GetStageNumber(int episode, int stage, StageType type) const;

    // ---- progress ----
    // A stage absent from the catalogue reads three unset stars.
    StageInfo GetStageInfo(int episode, int stage, StageType type) const;
    StageInfo GetStageInfo(const StageSettings& stage) const;
    std::vector<StageInfo> GetStagesInfoByEpisod(int episode) const;
    std::vector<StageInfo> StagesInfo() const;
    // The selected stage's view (the first stage's when none is selected).
    StageInfo CurrentEpisodeInfo() const;
    int GetStarsAmount() const;
    int GetPassedStages() const;
    std::string GetActualStage() const;
    // The lowest star count of the stored completion record.
    static int AdventureGameStars();
    // Stores a better completion record once every stage is open.
    void CompleteAdventure();

    // ---- the selected stage ----
    // The stage chosen on the map, or none. Choosing another one stores it
    // under "selectedStage" as episode|stage|type.
    static std::optional<StageSettings> SelectedStage();
    static void SetSelectedStage(const StageSettings& stage);
    // The selected stage, or the first of the catalogue when none is selected.
    std::optional<StageSettings> CurrentEpisodeSettings() const;
    // The scene manager's current stage; the selected one in a scene without
    // a manager (a test ground).
    static std::optional<StageSettings> CurrentStage();
    // The same stage in place, for what advances its cursors (the next
    // scenario dialog); nullptr when there is none.
    StageSettings* CurrentEpisodeSettingsInPlace();

    RewardContainer& CurrentReward() { return currentReward_; }
    const RewardContainer& CurrentReward() const { return currentReward_; }
    bool LockFailStage() const { return lockFailStage_; }
    void SetLockFailStage(bool locked) { lockFailStage_ = locked; }
    int EnemiesInLevel() const { return enemiesInLevel_; }

    // ---- the level's course (handlers of the scene's events) ----
    void StageDone();
    void StageFail(AltarHero& altar);
    void StageFail();
    void StartAfterMoveCamera();
    void GameOver();

    // What a win pays for going from `lastStars` to `currentStars`.
    int GetRewardGold(const std::vector<bool>& lastStars, const std::vector<bool>& currentStars) const;
    int GetRewardExperience(const std::vector<bool>& lastStars, const std::vector<bool>& currentStars) const;
    // Gives every other hero a share of the experience won.
    void UpdateAllHeroExpirience(int obtainedExperience);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void BuildCatalogue() const;
    bool InLevel() const;
    void StartGame();
    void GameWined();
    void GameLosed();
    void GameLosedAfterDialogEvent();
    void ShowEndGamePanel();
    void GetFirstPassedStageReward();
    RewardContainer GenerateReward();
    void Lose();
    void SendProfileIfConnected();
    engine::Routine ShowEndGamePanelAfter(float seconds);

    mutable std::vector<StageSettings> stages_;
    mutable bool isInit_ = false;
    RewardContainer currentReward_;
    int enemiesInLevel_ = 0;
    bool lockFailStage_ = false;
    bool inLevel_ = false;
    // The stage's end, once: a second win or loss after it pays nothing.
    bool stageEnded_ = false;
    engine::ListenHandle stageDone_;
    engine::ListenHandle altarDestroyed_;
    engine::ListenHandle gameOver_;
    engine::ListenHandle moveOver_;
    engine::ListenHandle winSession_;
    engine::ListenHandle loseSession_;

    // The process's rows of "level_preferences", in table order.
    static inline engine::Static<std::vector<std::pair<std::string, StageSettingsContainer>>> preferences_{};
    static inline engine::Static<std::optional<StageSettings>> selectedStage_{std::nullopt};
};

}  // namespace tarnvale
