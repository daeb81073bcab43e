#pragma once

#include "units/movement/MovementAgent.h"

namespace tarnvale {

// The agent of something that never moves: it stands where it was placed
// and refuses every destination.
class StationaryMovementAgent final : public MovementAgent {
public:
    // The same authored fields as the steering agent's.
    struct Settings : MovementAgent::Settings {};
    void Configure(const Settings& settings) { MovementAgent::Configure(settings); }

    engine::Vector3 Destination() override { return Position(); }
    float CurrentSpeed() override { return 0; }
    float MaxSpeed() override { return 0; }
    [[nodiscard]] bool SetDestination(const engine::Vector3& /*position*/) override { return false; }
    [[nodiscard]] bool SetWalkableDestination(const engine::Vector3& /*position*/) override { return false; }

protected:
    void OnUpdate() override {}
};

}  // namespace tarnvale
