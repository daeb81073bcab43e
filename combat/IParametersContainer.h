#pragma once

#include <array>

#include "combat/DamageTypeEnum.h"
#include "combat/Stat.h"

namespace tarnvale {

// One layer of a unit's effective stats. Every read walks inwards from the
// layer it is asked of, so nothing is cached and the answer always reflects
// the members present right now. Health and Mana are stored per layer; the
// unit only reads and writes those of its outermost one.
//
// The reads are the stat table's: float Strength(), int MaxHealth(),
// DamageTypeEnum DamageType(), bool IsStun() and so on, each answering the
// stat's default until a layer works it out; a stored stat also has its
// write (SetHealth, SetMana), which every layer keeps itself.
class IParametersContainer {
public:
    virtual ~IParametersContainer() = default;

#define TARNVALE_CONTRACT_READ(name, type, initial) \
    virtual type name() { return initial; }
#define TARNVALE_CONTRACT_STORED(name, type, initial) \
    virtual type name() = 0;                          \
    virtual void Set##name(type value) = 0;
    TARNVALE_STATS(TARNVALE_CONTRACT_READ, TARNVALE_CONTRACT_STORED, TARNVALE_CONTRACT_READ, TARNVALE_CONTRACT_READ,
                   TARNVALE_STAT_SKIP)
#undef TARNVALE_CONTRACT_STORED
#undef TARNVALE_CONTRACT_READ

    // Any stat by its key, through its read, as StatNumber gives it. Armor,
    // which no layer reads, answers its default; a key outside the table is
    // logged and answers 0.
    double Get(Stat stat);
};

// A layer that keeps its stored stats itself: 0 when it is made, and
// written and read here only.
class StoredStatsLayer : public IParametersContainer {
public:
#define TARNVALE_STORED_HERE(name, type, initial)                                         \
    type name() override { return StatFromNumber<type>(stored_[StatIndex(Stat::name)]); } \
    void Set##name(type value) override { stored_[StatIndex(Stat::name)] = StatNumber(value); }
    TARNVALE_STATS(TARNVALE_STAT_SKIP, TARNVALE_STORED_HERE, TARNVALE_STAT_SKIP, TARNVALE_STAT_SKIP, TARNVALE_STAT_SKIP)
#undef TARNVALE_STORED_HERE

private:
    std::array<double, kStatCount> stored_{};
};

}  // namespace tarnvale
