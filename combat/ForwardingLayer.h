#pragma once

#include "combat/IParametersContainer.h"
#include "combat/Stat.h"

namespace tarnvale {

// A layer that answers every stat, the stored ones too, as another layer
// does at the moment of the read, and writes the stored ones there: for a
// chain whose innermost layer is replaced while the chain lives. Without a
// target it reads zero, false and None and drops the writes.
class ForwardingLayer : public IParametersContainer {
public:
#define TARNVALE_FORWARD_READ(name, type, initial)          \
    type name() override {                                  \
        IParametersContainer* target = Target();            \
        return target != nullptr ? target->name() : type{}; \
    }
#define TARNVALE_FORWARD_STORED(name, type, initial)                           \
    TARNVALE_FORWARD_READ(name, type, initial)                                 \
    void Set##name(type value) override {                                      \
        if (IParametersContainer* target = Target()) target->Set##name(value); \
    }
    TARNVALE_STATS(TARNVALE_FORWARD_READ, TARNVALE_FORWARD_STORED, TARNVALE_FORWARD_READ, TARNVALE_FORWARD_READ,
                   TARNVALE_STAT_SKIP)
#undef TARNVALE_FORWARD_STORED
#undef TARNVALE_FORWARD_READ

protected:
    // The layer answered for now; nullptr when there is none.
    virtual IParametersContainer* Target() const = 0;
};

}  // namespace tarnvale
