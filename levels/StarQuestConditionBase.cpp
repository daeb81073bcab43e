/*
 * Gives star conditions their shared text lookup and their access to the level's statistics.
 */
#include "levels/StarQuestConditionBase.h"

#include "foundation/tools/Console.h"
#include "profile/LocalizationExtentions.h"
#include "statistics/StarStatisticsManager.h"

namespace tarnvale {

std::string StarQuestConditionBase::Description() const {
    if (base_.description.empty()) return {};
    return LocalizationExtentions::Localized(base_.description);
}

// The kind is the caller's class name; it goes into the warning so that the log tells which
// condition could not be judged.
const StarStatisticsManager* StarQuestConditionBase::Statistics(const char* kind) {
    const StarStatisticsManager* statistics = StarStatisticsManager::ExistingInstance();
    if (statistics == nullptr) Console::Warning(kind, "IsDone()", "no star statistics in the scene; not met");
    return statistics;
}

}  // namespace tarnvale
