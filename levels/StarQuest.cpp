/*
 * Turns a quest's three condition references into star flags, a count and texts, resolving each
 * reference and asking its condition at the moment of the call, so no result is stored here and
 * later answers can differ.
 */
#include "levels/StarQuest.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StarQuest::Settings, id, firstStarCondition, secondStarCondition,
                                                thirdStarCondition)
TARNVALE_REGISTER_COMPONENT(StarQuest);

std::array<bool, 3> StarQuest::StarGetted() const {
    return {IsFirstStarGetted(), IsSecondStarGetted(), IsThirdStarGetted()};
}

int StarQuest::StarsCount() const {
    int count = 0;
    // A missing condition yields false: with the first and third met and no second set, the flags
    // are {true, false, true} and the count is 2.
    for (const bool star : StarGetted()) count += star ? 1 : 0;
    return count;
}

std::array<StarQuestConditionBase*, 3> StarQuest::Condition() const {
    return {settings_.firstStarCondition.Get(), settings_.secondStarCondition.Get(),
            settings_.thirdStarCondition.Get()};
}

StarQuestConditionBase* StarQuest::StarCondition(int index) const {
    switch (index) {
        case 1: return settings_.secondStarCondition.Get();
        case 2: return settings_.thirdStarCondition.Get();
        default: return settings_.firstStarCondition.Get();
    }
}

std::array<std::string, 3> StarQuest::Description() const {
    return {FirstStarDescription(), SecondStarDescription(), ThirdStarDescription()};
}

}  // namespace tarnvale
