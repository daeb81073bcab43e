#include "profile/ReasonChange.h"

#include <algorithm>

namespace tarnvale {

std::string ReasonChange::Serialize() const {
    return std::to_string(currentValue_) + "," + std::to_string(changeAmount_);
}

std::string ReasonChange::FieldText(std::string text) {
    std::erase_if(text, [](char c) { return c == ',' || c == ';'; });
    return text;
}

}  // namespace tarnvale
