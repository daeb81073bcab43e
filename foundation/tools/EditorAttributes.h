#pragma once

namespace tarnvale {

// Field markers the scene editor read; they change nothing at run time and
// stay only so authored settings keep saying what their fields are.
struct EnumFlagsAttribute {};
struct ButtonAttribute {};
struct MinMaxRangeAttribute {
    MinMaxRangeAttribute(float minLimitValue, float maxLimitValue) : minLimit(minLimitValue), maxLimit(maxLimitValue) {}
    float minLimit;
    float maxLimit;
};

}  // namespace tarnvale
