#pragma once

#include <array>
#include <string>

#include "levels/StarQuestConditionBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// The three star conditions of one stage, named by the stage's quest id.
// A star whose condition is missing is not earned and shows no text.
class StarQuest final : public engine::Component {
public:
    struct Settings {
        std::string id = "<enter id>";
        engine::Ref<StarQuestConditionBase> firstStarCondition;
        engine::Ref<StarQuestConditionBase> secondStarCondition;
        engine::Ref<StarQuestConditionBase> thirdStarCondition;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    const std::string& Id() const { return settings_.id; }
    StarQuestConditionBase* FisrtStarQuestCondition() const { return settings_.firstStarCondition.Get(); }

    [[nodiscard]] bool IsFirstStarGetted() const { return IsDone(settings_.firstStarCondition.Get()); }
    [[nodiscard]] bool IsSecondStarGetted() const { return IsDone(settings_.secondStarCondition.Get()); }
    [[nodiscard]] bool IsThirdStarGetted() const { return IsDone(settings_.thirdStarCondition.Get()); }
    // The three in star order, judged now.
    std::array<bool, 3> StarGetted() const;
    int StarsCount() const;

    std::array<StarQuestConditionBase*, 3> Condition() const;
    // The second for 1, the third for 2, the first for any other index.
    StarQuestConditionBase* StarCondition(int index) const;

    std::string FirstStarDescription() const { return DescriptionOf(settings_.firstStarCondition.Get()); }
    std::string SecondStarDescription() const { return DescriptionOf(settings_.secondStarCondition.Get()); }
    std::string ThirdStarDescription() const { return DescriptionOf(settings_.thirdStarCondition.Get()); }
    std::array<std::string, 3> Description() const;

private:
    static bool IsDone(const StarQuestConditionBase* condition) { return condition != nullptr && condition->IsDone(); }
    static std::string DescriptionOf(const StarQuestConditionBase* condition) {
        return condition != nullptr ? condition->Description() : std::string();
    }

    Settings settings_;
};

}  // namespace tarnvale
