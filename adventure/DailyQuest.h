#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "adventure/DailyQuestConditionBase.h"
#include "items/Price.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "statistics/GameSessionStatistics.h"

namespace tarnvale {

// Which quests may stand together: never two current quests of one type.
enum class QuestType : std::int32_t { KillEnemies = 0, WinTheHero = 1, Other = 2 };
inline constexpr QuestType kQuestTypes[] = {QuestType::KillEnemies, QuestType::WinTheHero, QuestType::Other};

// One quest of the catalogue: its award and the chain of conditions that
// decides when it is done.
class DailyQuest final : public engine::Component {
public:
    using NeedRemoveFromQueue = std::function<void(DailyQuest&)>;
    using TryReplaceAtQueue = std::function<std::string(DailyQuest&)>;

    struct Settings {
        std::string id = "<enter id>";
        std::string title = "<enter title>";
        // Scene data keeps "type" for the component's kind.
        QuestType questType = QuestType::Other;
        std::string iconName;
        PriceTypeEnum awardType = PriceTypeEnum::Gold;
        int award = 0;
        engine::Ref<DailyQuestConditionBase> condition;
        EpisodeEnum validEpisode = EpisodeEnum::Any;
        int validStage = 0;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    const std::string& Id() const { return settings_.id; }
    const std::string& Title() const { return settings_.title; }
    QuestType Type() const { return settings_.questType; }
    const std::string& IconName() const { return settings_.iconName; }
    int Award() const { return settings_.award; }
    PriceTypeEnum AwardType() const { return settings_.awardType; }
    EpisodeEnum ValidEpisode() const { return settings_.validEpisode; }
    int ValidStage() const { return settings_.validStage; }

    void Init(NeedRemoveFromQueue needRemove, TryReplaceAtQueue tryReplace);
    bool IsDone() const;
    // The mean of the chain's fractions, from 0 to 1.
    float Progress() const;
    int CurrentProgress() const;
    int TargetProgress() const;
    std::string Description() const;
    // Pays the award of a done quest and takes it off the list.
    [[nodiscard]] bool TryGetAward();
    void GetAward();
    // Skips the quest: the id of the quest that replaces it, or "".
    std::string TryReplace();

protected:
    void OnCreate() override;

private:
    DailyQuestConditionBase* Condition() const;

    Settings settings_;
    bool conditionUsable_ = true;
    // Kept for the whole run: a quest collected, drawn again and collected
    // again still leaves the list each time.
    NeedRemoveFromQueue needRemoveCallback_;
    TryReplaceAtQueue tryReplaceCallback_;
};

}  // namespace tarnvale
