#pragma once

#include <string>
#include <utility>

#include "profile/ReasonChange.h"

namespace tarnvale {

// The reward of a finished daily quest; the field is the quest's id.
class DailyQuestDoneReasonChange final : public ReasonChange {
public:
    DailyQuestDoneReasonChange(int currentValue, int changeAmount, std::string id)
        : ReasonChange(currentValue, changeAmount), id_(std::move(id)) {}

    std::string Serialize() const override { return SerializeAs("DailyQuestDoneReasonChange", id_); }

    const std::string& Id() const { return id_; }

private:
    std::string id_;
};

}  // namespace tarnvale
