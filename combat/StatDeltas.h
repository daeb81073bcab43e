#pragma once

#include "combat/Stat.h"

namespace tarnvale {

// What a member of a stat layer (a boost, a thing, a status effect, an
// ability) adds to the inner layer's values, and its flags: for each summed
// stat of the table a delta taken against the inner layer's value of it
// (GetStrength(baseValue) ... GetArmor(baseValue)), and IsImmortal, IsStun,
// IsInvisible. None and false unless a kind overrides them.
class StatDeltas {
public:
    virtual ~StatDeltas() = default;

#define TARNVALE_MEMBER_DELTA(name, type, initial) \
    virtual type Get##name(type /*baseValue*/) { return type{}; }
#define TARNVALE_MEMBER_FLAG(name, type, initial) \
    virtual bool name() { return false; }
    TARNVALE_STATS(TARNVALE_MEMBER_DELTA, TARNVALE_STAT_SKIP, TARNVALE_STAT_SKIP, TARNVALE_MEMBER_FLAG,
                   TARNVALE_MEMBER_DELTA)
#undef TARNVALE_MEMBER_FLAG
#undef TARNVALE_MEMBER_DELTA
};

}  // namespace tarnvale
