#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class DailyStatistics;

// One condition of a daily quest; the conditions of a quest form a chain.
// A condition counts nothing itself: it reads the quest's own statistics
// record, which the daily statistics fill from every finished game.
class DailyQuestConditionBase : public engine::Component {
public:
    struct Settings {
        std::string description;
        engine::Ref<DailyQuestConditionBase> nextCondition;
    };

    // Its own test and every next condition's.
    bool IsDoneFor(std::string_view dailyQuestId) const;
    // The sum of the chain's fractions, each from 0 to 1.
    float ProgressFor(std::string_view dailyQuestId) const;
    int CurrentProgressFor(std::string_view dailyQuestId) const;
    int TargetProgress() const;

    const std::string& Description() const { return description_; }
    DailyQuestConditionBase* NextCondition() const { return nextCondition_.Get(); }
    // The chain's length.
    int Count() const;
    // A chain that comes back to one of its conditions would never end.
    static bool HasLoop(const DailyQuestConditionBase* first);
    // The target this condition alone asks for.
    virtual int OwnTarget() const = 0;

protected:
    void ConfigureBase(const Settings& settings);
    // The counted value m of the quest's record.
    virtual int CountedValue(const DailyStatistics& record) const = 0;
    // m reaches the target; a target of 0 or less counts as reached.
    virtual bool OwnTest(int counted) const { return OwnTarget() <= 0 || counted >= OwnTarget(); }
    // Chained kinds add the next condition's current and target.
    virtual bool IsChained() const = 0;
    // What this condition reports as current, given m and the next's current.
    virtual int OwnCurrent(int counted, int /*nextCurrent*/) const { return counted; }
    // Whether the next condition's current is inside OwnCurrent already.
    virtual bool NextInsideCurrent() const { return false; }

private:
    static const DailyStatistics& Record(std::string_view dailyQuestId);

    std::string description_;
    engine::Ref<DailyQuestConditionBase> nextCondition_;
};

}  // namespace tarnvale
