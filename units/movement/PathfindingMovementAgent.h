#pragma once

#include <optional>

#include "platform/nav/NavigationMessage.h"
#include "platform/nav/NavigationUnit.h"
#include "platform/nav/PathSteering.h"
#include "platform/nav/SteerableUnit.h"
#include "units/movement/BaseMovementAgent.h"
#include "units/movement/OneSpeed.h"

namespace tarnvale {

// Hands the proxy's travelling to the grid's path steering, at most one new
// destination per interval, and steps a blocked unit a little toward its goal.
class PathfindingMovementAgent : public BaseMovementAgent {
public:
    static constexpr float SET_NEW_DESTINATION_INTERVAL = 0.3f;

    // The same authored fields as the base's.
    struct Settings : BaseMovementAgent::Settings {};
    void Configure(const Settings& settings) { BaseMovementAgent::Configure(settings); }

    float CurrentSpeed() override;
    float MaxSpeed() override;
    // NaN counts as 0; the turning speed follows the move speed.
    void SetMaxSpeed(float value) override;
    void Release() override;
    void MoveTo(const engine::Vector3& position) override;
    [[nodiscard]] bool MoveToDestination(const engine::Vector3& position) override;
    [[nodiscard]] bool BlinkTo(const engine::Vector3& position) override;
    void Pause() override;
    void Resume() override;
    void Stop() override;

    virtual void Handle(const nav::NavigationMessage& message);
    [[nodiscard]] virtual bool MoveToWalkableDestination(const engine::Vector3& position);
    std::optional<engine::Vector3> GetWalkablePosition(const engine::Vector3& position);
    [[nodiscard]] bool CanSetNewDestination() const { return elapsedTime_ > SET_NEW_DESTINATION_INTERVAL; }

    nav::NavigationUnit* ProxyUnit();
    OneSpeed* ProxySpeed();
    nav::PathSteering* ProxySteerForPath();
    nav::SteerableUnit* ProxySteerableUnit();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override {}

private:
    template <typename T>
    T* FindOnProxy(engine::Ref<T>& cache);
    // The interval is over and the person can move: a new order may be taken.
    [[nodiscard]] bool TakesNewDestination();

    engine::Ref<nav::NavigationUnit> proxyUnit_;
    engine::Ref<OneSpeed> proxySpeed_;
    engine::Ref<nav::PathSteering> proxySteerForPath_;
    engine::Ref<nav::SteerableUnit> proxySteerableUnit_;
    float elapsedTime_ = 0;
};

}  // namespace tarnvale
