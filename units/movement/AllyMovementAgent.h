#pragma once

#include "units/movement/BaseMovementAgent.h"

namespace tarnvale {

// The cooperative partner's hero: the base's easing toward positions from outside.
class AllyMovementAgent final : public BaseMovementAgent {
public:
    struct Settings : BaseMovementAgent::Settings {};
    void Configure(const Settings& settings) { BaseMovementAgent::Configure(settings); }

    engine::Transform* Proxy() const { return ProxyTransform(); }
};

}  // namespace tarnvale
