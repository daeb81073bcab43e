#pragma once

#include <string>
#include <utility>

#include "profile/ReasonChange.h"

namespace tarnvale {

// A grant from the cheats panel; the field describes the cheat.
class CheatsReasonChange final : public ReasonChange {
public:
    CheatsReasonChange(int currentValue, int changeAmount, std::string id)
        : ReasonChange(currentValue, changeAmount), id_(std::move(id)) {}

    std::string Serialize() const override { return SerializeAs("CheatsReasonChange", id_); }

    const std::string& Id() const { return id_; }

private:
    std::string id_;
};

}  // namespace tarnvale
