#pragma once

#include "units/movement/PathfindingMovementAgent.h"

namespace tarnvale {

// The hero's agent: the path-finding agent as it is; the hero reads the
// proxy's navigation unit through the proxy.
class HeroMovementAgent final : public PathfindingMovementAgent {
public:
    struct Settings : BaseMovementAgent::Settings {};
    void Configure(const Settings& settings) { BaseMovementAgent::Configure(settings); }

    engine::Transform* Proxy() const { return ProxyTransform(); }
};

}  // namespace tarnvale
