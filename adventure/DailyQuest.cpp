/*
 * Decides when a daily quest is done, pays its award and hands its removal or replacement to
 * callbacks. OnCreate corrects the settings and settles whether the condition chain can be walked;
 * from then on the done test and the progress figures reach the chain through Condition, which
 * answers null for a looping chain. The counts come from the statistics record kept under the
 * quest's id. Collecting runs in a fixed order: test, pay, callback, then reset of that record.
 */
#include "adventure/DailyQuest.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "profile/DailyQuestDoneReasonChange.h"
#include "profile/LocalizationExtentions.h"
#include "profile/PlayersManager.h"
#include "social/AnalyticsManager.h"
#include "statistics/DailyStatisticsManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyQuest::Settings, id, title, questType, iconName, awardType, award,
                                                condition, validEpisode, validStage)
TARNVALE_REGISTER_COMPONENT(DailyQuest);

void DailyQuest::OnCreate() {
    // An enum with a fixed underlying type can hold a number outside its named values, so the
    // range is tested on the plain int.
    const int type = static_cast<int>(settings_.questType);
    if (type < 0 || type > static_cast<int>(QuestType::Other)) {
        Console::Error("DailyQuest", "OnCreate()", settings_.id, "has an unknown type", type, "; read as Other");
        settings_.questType = QuestType::Other;
    }
    if (settings_.award < 0) {
        Console::Error("DailyQuest", "OnCreate()", settings_.id, "has a negative award", settings_.award,
                       "; it pays nothing");
        settings_.award = 0;
    }
    const DailyQuestConditionBase* first = settings_.condition.Get();
    if (first == nullptr) {
        Console::Error("DailyQuest", "OnCreate()", settings_.id, "has no condition; it is never done");
        return;
    }
    // Must come before the walk below, which stops only at a null next condition and would never
    // end on a loop.
    if (DailyQuestConditionBase::HasLoop(first)) {
        Console::Error("DailyQuest", "OnCreate()", settings_.id,
                       "has a condition chain that comes back on itself; it is never done");
        // Condition answers null from now on, so the recursive calls on the chain never start.
        conditionUsable_ = false;
        return;
    }
    for (const DailyQuestConditionBase* at = first; at != nullptr; at = at->NextCondition()) {
        if (at->OwnTarget() <= 0) {
            Console::Warning("DailyQuest", "OnCreate()", settings_.id, "has a condition target of", at->OwnTarget(),
                             "; that condition counts as reached");
        }
    }
}

DailyQuestConditionBase* DailyQuest::Condition() const {
    return conditionUsable_ ? settings_.condition.Get() : nullptr;
}

void DailyQuest::Init(NeedRemoveFromQueue needRemove, TryReplaceAtQueue tryReplace) {
    needRemoveCallback_ = std::move(needRemove);
    tryReplaceCallback_ = std::move(tryReplace);
}

bool DailyQuest::IsDone() const {
    const DailyQuestConditionBase* condition = Condition();
    return condition != nullptr && condition->IsDoneFor(settings_.id);
}

float DailyQuest::Progress() const {
    const DailyQuestConditionBase* condition = Condition();
    if (condition == nullptr) return 0.0f;
    // ProgressFor sums one fraction per condition and Count is at least 1, so this is the mean: 3
    // of 10 kills and a finished second condition give (0.3 + 1) / 2 = 0.65.
    return condition->ProgressFor(settings_.id) / static_cast<float>(condition->Count());
}

int DailyQuest::CurrentProgress() const {
    const DailyQuestConditionBase* condition = Condition();
    return condition != nullptr ? condition->CurrentProgressFor(settings_.id) : 0;
}

int DailyQuest::TargetProgress() const {
    const DailyQuestConditionBase* condition = Condition();
    return condition != nullptr ? condition->TargetProgress() : 0;
}

std::string DailyQuest::Description() const {
    const DailyQuestConditionBase* condition = Condition();
    return LocalizationExtentions::Localized(condition != nullptr ? condition->Description() : std::string());
}

bool DailyQuest::TryGetAward() {
    if (!IsDone()) return false;
    GetAward();
    if (needRemoveCallback_) needRemoveCallback_(*this);
    // Runs after the callback and still reads this quest's id, so the callback must leave the
    // quest alive.
    DailyStatisticsManager::Reset(settings_.id);
    return true;
}

// Pays without asking IsDone; TryGetAward is the path that tests first.
void DailyQuest::GetAward() {
    PlayersManager* players = PlayersManager::Instance();
    switch (settings_.awardType) {
        case PriceTypeEnum::Gold:
            if (players != nullptr) {
                // The reason is built before CreditGold runs, so it carries the balance from
                // before the credit.
                players->CreditGold(settings_.award,
                                    DailyQuestDoneReasonChange(players->Gold(), settings_.award, settings_.id));
            }
            break;
        case PriceTypeEnum::Rune:
            if (players != nullptr) {
                players->CreditRune(settings_.award,
                                    DailyQuestDoneReasonChange(players->Rune(), settings_.award, settings_.id));
            }
            break;
        case PriceTypeEnum::Real:
            // No money can be paid out: reported, nothing credited.
            Console::Warning("DailyQuest", "GetAward()", settings_.id, "has a Real award; nothing is credited");
            break;
    }
    nlohmann::ordered_json properties;
    properties["questId"] = settings_.id;
    properties["awardType"] = ToString(settings_.awardType);
    properties["award"] = settings_.award;
    AnalyticsManager::LogEvent("Daily quest get award", properties, AnalyticsPlugins::Both);
}

std::string DailyQuest::TryReplace() {
    // Without a callback the answer is an empty string; the quest's record is reset either way.
    std::string replacement = tryReplaceCallback_ ? tryReplaceCallback_(*this) : std::string();
    DailyStatisticsManager::Reset(settings_.id);
    return replacement;
}

}  // namespace tarnvale
