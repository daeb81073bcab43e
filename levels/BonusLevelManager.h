#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "levels/UsableSkillsContainer.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class StarQuestConditionBase;
class Timer;

// A bonus stage's timed goal: the first condition of the stage's star quest
// becomes the goal, the stage's time limit counts down from the game's
// start, and the goal is reported done or failed once.
class BonusLevelManager final : public SingletonComponent<BonusLevelManager> {
public:
    static constexpr const char* kSkillsTable = "bonus_stage_skills_preferences";

    struct Settings {
        // The HUD's progress bar label.
        std::string progressBarKey;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static inline engine::StaticEvent<void()> OnStageDone;
    static inline engine::StaticEvent<void()> OnStageFail;
    static inline engine::StaticEvent<void()> OnTimerOver;
    static inline engine::StaticEvent<void()> OnTimerStart;
    static inline engine::StaticEvent<void(float)> OnQuestProgressUpdate;

    // The presets of the table's rows: a row with an empty first cell waits,
    // and a row with one closes a preset of the waiting rows and itself.
    static std::vector<UsableSkillsContainer> ReadSkillsPresets(std::span<const std::uint8_t> table);
    // The first preset of that id; nullptr, logged, when there is none.
    const UsableSkillsContainer* GetSkillContainer(std::string_view presetId) const;
    const std::vector<UsableSkillsContainer>& SkillsContainer() const { return skillsContainer_; }

    Timer* ActiveTimer();
    int StageTimerInSeconds() const { return levelTimerInSeconds_; }
    const std::string& ProgressBarKey() const { return settings_.progressBarKey; }
    const StarQuestConditionBase* CurrentQuest() const { return currentQuest_.Get(); }
    // Done or failed: later events change nothing.
    [[nodiscard]] bool IsFinished() const { return finished_; }

    // Each whole second of the game's clock.
    void UpdateTimer();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    enum class Goal { None, KillAllNeutrals, LightAllFireplaces, ActivateAllTraps, WinGame };

    void SetUpGoal();
    void GameStarted();
    void TimerOver();
    void ReportProgress(float progress);
    void StageDone();
    void StageFail();
    void DropGoal();

    Settings settings_;
    std::vector<UsableSkillsContainer> skillsContainer_;
    int levelTimerInSeconds_ = 0;
    std::string starQuestId_;
    engine::Ref<StarQuestConditionBase> currentQuest_;
    Goal goal_ = Goal::None;
    bool finished_ = false;
    engine::Ref<Timer> activeTimer_;
    engine::ListenHandle secondTick_;
    std::vector<engine::ListenHandle> goalHandles_;
};

}  // namespace tarnvale
