#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class StarStatisticsManager;

// One condition of a stage star: it counts nothing itself and asks the
// level's statistics afresh each time it is judged.
class StarQuestConditionBase : public engine::Component {
public:
    struct Settings {
        // Localisation key of the condition's text.
        std::string description;
        // A further condition; nothing judges it with the star.
        engine::Ref<StarQuestConditionBase> nextCondition;
    };
    void Configure(const Settings& settings) { base_ = settings; }

    [[nodiscard]] virtual bool IsDone() const = 0;
    // The localised text; empty for an empty key.
    std::string Description() const;
    StarQuestConditionBase* NextCondition() const { return base_.nextCondition.Get(); }

protected:
    // The level's statistics, or nullptr (logged once per judging) when the
    // scene has none: a condition without them is not met.
    static const StarStatisticsManager* Statistics(const char* kind);

    Settings base_;
};

}  // namespace tarnvale
