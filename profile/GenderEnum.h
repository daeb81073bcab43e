#pragma once

#include <cstdint>
#include <string>

namespace tarnvale {

enum class GenderEnum : std::int32_t {
    Male = 0,
    Female = 1,
};

inline std::string ToString(GenderEnum gender) {
    switch (gender) {
        case GenderEnum::Male: return "Male";
        case GenderEnum::Female: return "Female";
    }
    return std::to_string(static_cast<std::int32_t>(gender));
}

}  // namespace tarnvale
