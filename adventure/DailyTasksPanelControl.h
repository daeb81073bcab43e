#pragma once

#include <string>
#include <vector>

#include "adventure/DailyQuest.h"
#include "adventure/DailyTaskInfo.h"
#include "adventure/DailyTaskItem.h"
#include "adventure/StateData.h"
#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventListener.h"

namespace tarnvale {

// The daily tasks screen: one row per current quest with collect or skip;
// the rows slide together and the frame shrinks as quests leave, and the
// screen closes itself when none is left. Holds nothing between shows.
class DailyTasksPanelControl final : public PanelControl {
public:
    static constexpr float kMoveSeconds = 0.25f;
    static constexpr float kRefillSeconds = 0.5f;
    static constexpr float kFirstInfoDelay = 0.5f;
    static constexpr float kInfoStep = 0.25f;

    struct Settings : PanelControl::Settings {
        // Entry k is the frame for k + 1 rows.
        std::vector<StateData> itemStates;
        std::vector<engine::Ref<DailyTaskItem>> items;
        // Row slots from the top, siblings of the rows.
        std::vector<engine::Ref<engine::Transform>> itemPositions;
        std::vector<engine::Ref<DailyTaskInfo>> tasks;
        engine::Ref<ui::EventListener> backBtn;
    };
    void Configure(const Settings& settings);

    void Show() override;
    void Init() override;
    void ShowTasksInfo();
    void UpdateItemPositions(bool immediately);
    void AwardGetted(DailyQuest& quest);
    void TaskSkiped(DailyQuest& quest, const std::string& newQuestId, DailyTaskItem& row);
    void ClickQuestInfo(DailyTaskInfo& info);
    void Back();

    const std::vector<StateData>& ItemStates() const { return settings_.itemStates; }

protected:
    void OnStart() override;

private:
    engine::Routine WaitAndInit(float delay, std::string questId, engine::Ref<DailyTaskItem> row);
    void FillRow(DailyTaskItem& row, DailyQuest& quest);
    void HideInfoFrom(const DailyQuest& quest);
    static int CurrentQuestCount();
    // The layout for `count` rows; nullptr (logged) when the data has none.
    StateData* StateFor(int count);

    Settings settings_;
    std::vector<engine::ListenHandle> infoClicks_;
};

TARNVALE_UI_DECLARE_SETTINGS(DailyTasksPanelControl::Settings);

}  // namespace tarnvale
