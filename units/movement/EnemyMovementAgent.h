/*
 * Declares an agent with two movement modes held in one field, moveControlType_. The two Init
 * calls set the mode and hand control of the proxy over; the overrides then read it through
 * IsManual, so a caller can use the same movement calls in both modes.
 */
#pragma once

#include <cstdint>

#include "units/movement/PathfindingMovementAgent.h"

namespace tarnvale {

// An enemy's agent: path steering while this client drives the enemy, easing
// toward positions from outside while it mirrors one the game server drives.
class EnemyMovementAgent final : public PathfindingMovementAgent {
public:
    enum class MoveControlType : std::int32_t {
        Pathfinding = 0,
        Manual = 1,
    };

    struct Settings : BaseMovementAgent::Settings {};
    // The derived Settings adds no fields, so passing it on as the base type loses nothing.
    void Configure(const Settings& settings) { BaseMovementAgent::Configure(settings); }

    MoveControlType ControlType() const { return moveControlType_; }
    void InitPathfindingMoveControlType();
    void InitManualMoveControlType();

    float CurrentSpeed() override;
    float MaxSpeed() override;
    void SetMaxSpeed(float value) override;
    void MoveTo(const engine::Vector3& position) override;
    [[nodiscard]] bool MoveToDestination(const engine::Vector3& position) override;
    [[nodiscard]] bool MoveToWalkableDestination(const engine::Vector3& position) override;
    [[nodiscard]] bool BlinkTo(const engine::Vector3& position) override;
    void Pause() override;
    void Resume() override;
    void Stop() override;

protected:
    void OnUpdate() override;
    void OnPhysicsStep() override;

private:
    [[nodiscard]] bool IsManual() const { return moveControlType_ == MoveControlType::Manual; }

    // Path steering applies until InitManualMoveControlType is called.
    MoveControlType moveControlType_ = MoveControlType::Pathfinding;
};

}  // namespace tarnvale
