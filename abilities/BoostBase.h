#pragma once

#include "abilities/StatDeltas.h"
#include "platform/engine/Component.h"

namespace tarnvale {

// A pre-level boost carried by the hero for the whole level. The base
// changes nothing and counts all the time; the kinds override what they touch.
class BoostBase : public engine::Component, public StatDeltas {
public:
    virtual bool IsActive() { return true; }
};

}  // namespace tarnvale
