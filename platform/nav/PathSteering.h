#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Rigidbody.h"
#include "platform/nav/NavGrid.h"
#include "platform/nav/NavigationMessage.h"
#include "platform/nav/NavigationUnit.h"
#include "platform/nav/SpeedDefinition.h"
#include "platform/nav/SteerableUnit.h"

namespace tarnvale::nav {

// Takes its object along a grid path to a destination. A destination asked
// for is planned in the next navigation frame of the engine (the same frame
// when asked before it); the object then moves along the path at its maximum
// speed, slowing while it turns its heading towards the path at its maximum
// angular speed, and stays on the path's straight pieces throughout. Speeds
// come from a speed definition on the object when there is one. Arrival, no
// route and a blocked destination are reported as navigation messages. A
// disabled steering keeps its path and holds still. Its sibling parts (unit,
// steerable unit, speed definition, rigid body) are looked up once, at its
// first navigation frame.
class PathSteering final : public engine::Component {
public:
    struct Settings {
        float maxSpeed = 5.0f;
        float maxAngularSpeed = 6.0f;  // radians per second
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // Heads for the destination, replacing any current path.
    void MoveTo(const engine::Vector3& destination);
    // Drops the path and any pending destination; the unit halts.
    void Stop();

    bool HasPath() const { return !waypoints_.empty(); }
    bool IsPlanning() const { return pending_.has_value(); }
    const std::vector<engine::Vector3>& Waypoints() const { return waypoints_; }
    std::optional<engine::Vector3> Destination() const;
    // Heading in the XZ plane, radians from +Z towards +X.
    float Heading() const { return heading_; }
    float CurrentSpeed() const { return currentSpeed_; }

    // The navigation frame: plans a pending destination, then moves. A
    // message it gives rise to is appended to `messages`.
    void Step(float deltaTime, std::vector<NavigationMessage>& messages);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void FindLinks();
    void Plan(std::vector<NavigationMessage>& messages);
    void Move(float deltaTime, std::vector<NavigationMessage>& messages);
    void Report(std::vector<NavigationMessage>& messages, NavigationEvent code, const engine::Vector3& destination);
    void SetSpeed(float speed);

    Settings settings_;
    std::optional<engine::Vector3> pending_;
    std::vector<engine::Vector3> waypoints_;
    std::size_t next_ = 0;
    float heading_ = 0;
    bool headingKnown_ = false;
    float currentSpeed_ = 0;
    engine::Ref<NavGrid> gridOwner_;  // the grid the path was planned on

    bool linked_ = false;
    engine::Ref<engine::Component> speedOwner_;
    SpeedDefinition* speed_ = nullptr;  // valid while speedOwner_ is alive
    engine::Ref<NavigationUnit> unit_;
    engine::Ref<SteerableUnit> steerable_;
    engine::Ref<engine::Rigidbody> body_;
};

}  // namespace tarnvale::nav
