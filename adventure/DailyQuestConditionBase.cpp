/*
 * Walks a chain of conditions against one quest's statistics record and combines the answers into
 * done, summed fraction, current and target. The record is fetched by quest id and turned into a
 * number through the kind's CountedValue. Apart from HasLoop, the walks stop only at a null next
 * condition or an early answer, so a chain has to pass HasLoop before they are used.
 */
#include "adventure/DailyQuestConditionBase.h"

#include <algorithm>
#include <vector>

#include "statistics/DailyStatistics.h"
#include "statistics/DailyStatisticsManager.h"

namespace tarnvale {

void DailyQuestConditionBase::ConfigureBase(const Settings& settings) {
    description_ = settings.description;
    nextCondition_ = settings.nextCondition;
}

const DailyStatistics& DailyQuestConditionBase::Record(std::string_view dailyQuestId) {
    return DailyStatisticsManager::StatisticsPerDailyQuest(dailyQuestId);
}

bool DailyQuestConditionBase::IsDoneFor(std::string_view dailyQuestId) const {
    if (!OwnTest(CountedValue(Record(dailyQuestId)))) return false;
    const DailyQuestConditionBase* next = NextCondition();
    return next == nullptr || next->IsDoneFor(dailyQuestId);
}

float DailyQuestConditionBase::ProgressFor(std::string_view dailyQuestId) const {
    const int target = OwnTarget();
    const int counted = CountedValue(Record(dailyQuestId));
    // A target of 0 or less is reached; no division by it.
    const float own = target <= 0 ? 1.0f : std::min(1.0f, static_cast<float>(counted) / static_cast<float>(target));
    const DailyQuestConditionBase* next = NextCondition();
    // Counts of 12 and 1 against targets of 10 and 4 sum to 1 + 0.25 = 1.25; the cap keeps the
    // surplus 2 from hiding the unfinished next condition.
    return own + (next != nullptr ? next->ProgressFor(dailyQuestId) : 0.0f);
}

int DailyQuestConditionBase::CurrentProgressFor(std::string_view dailyQuestId) const {
    const DailyQuestConditionBase* next = NextCondition();
    const int nextCurrent = next != nullptr && IsChained() ? next->CurrentProgressFor(dailyQuestId) : 0;
    const int own = OwnCurrent(CountedValue(Record(dailyQuestId)), nextCurrent);
    // When the kind has already mixed nextCurrent into own, adding it again would count it twice:
    // target 5, counted 3 and next 4 give 5, not 9.
    return NextInsideCurrent() ? own : own + nextCurrent;
}

int DailyQuestConditionBase::TargetProgress() const {
    const DailyQuestConditionBase* next = NextCondition();
    return OwnTarget() + (next != nullptr && IsChained() ? next->TargetProgress() : 0);
}

int DailyQuestConditionBase::Count() const {
    int count = 1;
    for (const DailyQuestConditionBase* next = NextCondition(); next != nullptr; next = next->NextCondition()) ++count;
    return count;
}

bool DailyQuestConditionBase::HasLoop(const DailyQuestConditionBase* first) {
    std::vector<const DailyQuestConditionBase*> seen;
    for (const DailyQuestConditionBase* at = first; at != nullptr; at = at->NextCondition()) {
        // For A, B, then A again, the third step finds A in seen.
        if (std::find(seen.begin(), seen.end(), at) != seen.end()) return true;
        seen.push_back(at);
    }
    return false;
}

}  // namespace tarnvale
