/*
 * Turns a requested destination into waypoints and walks the object along them, one navigation
 * frame at a time. MoveTo only stores the request; Step plans it on the grid under the object and
 * then moves in the same call, so a fresh path is followed at once. The waypoint list drives the
 * movement: while it is empty the unit stands still, and both arrival and Stop empty it. Outcomes
 * are appended to the caller's message list instead of being raised here, so no listener runs in
 * the middle of a step.
 */
#include "platform/nav/PathSteering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/nav/Navigation.h"

namespace tarnvale::nav {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PathSteering::Settings, maxSpeed, maxAngularSpeed)
TARNVALE_REGISTER_COMPONENT(PathSteering);

namespace {

// Brings an angle into -pi to pi so that a turn goes the short way round. With heading 3.0 and
// wanted -3.0 the difference is -6.0, which becomes about 0.28: a small turn across the seam, not
// nearly a full circle.
float WrapAngle(float radians) {
    constexpr float kPi = std::numbers::pi_v<float>;
    while (radians > kPi) radians -= 2 * kPi;
    while (radians < -kPi) radians += 2 * kPi;
    return radians;
}

bool IsFinite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// Joining is what gets Step called in the navigation frame.
void PathSteering::OnCreate() { Navigation::Join(*this); }

// Only the speed is zeroed. The path and a pending request stay, so movement can go on from the
// same waypoint later.
void PathSteering::OnDisable() { SetSpeed(0); }

void PathSteering::MoveTo(const engine::Vector3& destination) {
    // A refused destination leaves the current path and any earlier request as they were.
    if (!IsFinite(destination)) {
        engine::Log::Error("PathSteering: MoveTo on '" + GetGameObject().Name() +
                           "' ignored: the destination is not a finite point");
        return;
    }
    // A second call before the next Step overwrites the first. The old path stays readable until
    // Plan drops it.
    pending_ = destination;
}

// Clears the request as well as the path, or the next Step would plan it and set off again. It
// raises no message; Move also uses it when the grid goes out of service.
void PathSteering::Stop() {
    pending_.reset();
    waypoints_.clear();
    next_ = 0;
    gridOwner_.Reset();
    SetSpeed(0);
}

std::optional<engine::Vector3> PathSteering::Destination() const {
    // The pending request is newer than the path, so it wins while both exist.
    if (pending_) return pending_;
    if (!waypoints_.empty()) return waypoints_.back();
    return std::nullopt;
}

// Runs once, so a sibling added after the first Step is not picked up.
void PathSteering::FindLinks() {
    linked_ = true;
    engine::GameObject& object = GetGameObject();
    unit_ = object.GetComponent<NavigationUnit>();
    steerable_ = object.GetComponent<SteerableUnit>();
    body_ = object.GetComponent<engine::Rigidbody>();
    for (const auto& component : object.Components()) {
        // SpeedDefinition is an interface and not a component type, hence the cast over all
        // components; the first match wins. The Ref to its component is kept beside the raw
        // pointer to tell when that pointer has died.
        if (auto* speed = dynamic_cast<SpeedDefinition*>(component.get())) {
            speedOwner_ = component.get();
            speed_ = speed;
            break;
        }
    }
}

// The one place the speed is written, which keeps the steerable unit's figure in step with this
// one.
void PathSteering::SetSpeed(float speed) {
    currentSpeed_ = speed;
    if (SteerableUnit* steerable = steerable_.Get()) steerable->ReportSpeed(speed);
}

void PathSteering::Report(std::vector<NavigationMessage>& messages, NavigationEvent code,
                          const engine::Vector3& destination) {
    messages.push_back(NavigationMessage{engine::Ref<engine::GameObject>(GetGameObject()), code, destination});
}

void PathSteering::Step(float deltaTime, std::vector<NavigationMessage>& messages) {
    // Links come first because Plan reads the unit's attributes and Move reads the speeds and the
    // body.
    if (!linked_) FindLinks();
    if (pending_) Plan(messages);
    Move(deltaTime, messages);
}

void PathSteering::Plan(std::vector<NavigationMessage>& messages) {
    const engine::Vector3 destination = *pending_;
    // The request is used up before planning, so a failed plan is reported once and not retried
    // every frame. The old path goes too, whatever the outcome.
    pending_.reset();
    waypoints_.clear();
    next_ = 0;
    gridOwner_.Reset();
    const engine::Vector3 from = GetTransform().Position();
    NavGrid* owner = Navigation::GridOwnerAt(from);
    if (owner == nullptr) {
        SetSpeed(0);
        Report(messages, NavigationEvent::OutsideGrid, destination);
        return;
    }
    const NavigationUnit* unit = unit_.Get();
    // Without a unit component no attribute is held against the object.
    const AttributeMask mask = unit != nullptr ? unit->Attributes() : kAllAttributes;
    switch (owner->GetGrid()->FindPath(from, destination, mask, waypoints_)) {
        // The owner is kept only with a usable path, as Move checks it each frame. The speed is
        // left to Move, which follows in the same Step.
        case PathOutcome::Found: gridOwner_ = owner; return;
        case PathOutcome::NoRoute:
            SetSpeed(0);
            Report(messages, NavigationEvent::NoRouteExists, destination);
            return;
        case PathOutcome::DestinationBlocked:
            SetSpeed(0);
            Report(messages, NavigationEvent::DestinationBlocked, destination);
            return;
        case PathOutcome::OutsideGrid:
            SetSpeed(0);
            Report(messages, NavigationEvent::OutsideGrid, destination);
            return;
    }
}

void PathSteering::Move(float deltaTime, std::vector<NavigationMessage>& messages) {
    if (waypoints_.empty()) {
        // Writes the zero only on a change, so an idle steering does not touch the steerable unit
        // every frame.
        if (currentSpeed_ != 0) SetSpeed(0);
        return;
    }
    const NavGrid* owner = gridOwner_.Get();
    if (owner == nullptr || owner->GetGrid() == nullptr || !owner->GetGrid()->IsEnabled()) {
        // The grid went out of service under the unit: it halts where it is.
        Stop();
        return;
    }
    engine::Transform& transform = GetTransform();
    engine::Vector3 position = transform.Position();
    // The heading is read from the object once and then kept here; later rotations of the
    // transform are not read back. A forward vector pointing straight up or down has no heading
    // and counts as 0, towards +Z.
    if (!headingKnown_) {
        const engine::Vector3 forward = transform.Forward();
        heading_ = (forward.x != 0 || forward.z != 0) ? std::atan2(forward.x, forward.z) : 0.0f;
        headingKnown_ = true;
    }
    // The Ref is tested before speed_ is used, since the raw pointer can outlive its component.
    const bool ownSpeeds = speed_ == nullptr || !speedOwner_;
    const float maxSpeed = std::max(0.0f, ownSpeeds ? settings_.maxSpeed : speed_->maximumSpeed());
    const float maxTurn =
        std::max(0.0f, ownSpeeds ? settings_.maxAngularSpeed : speed_->maximumAngularSpeed()) * deltaTime;

    // Height is left out here and in the movement below, so the object keeps its own Y.
    const auto flatDistance = [](const engine::Vector3& a, const engine::Vector3& b) {
        return std::hypot(b.x - a.x, b.z - a.z);
    };
    // Points already underfoot are skipped first, since a direction taken to them would be
    // meaningless.
    constexpr float kThere = 1e-4f;
    while (next_ < waypoints_.size() && flatDistance(position, waypoints_[next_]) < kThere) ++next_;

    float moved = 0;
    if (next_ < waypoints_.size()) {
        const engine::Vector3& target = waypoints_[next_];
        const float wanted = std::atan2(target.x - position.x, target.z - position.z);
        const float error = WrapAngle(wanted - heading_);
        const float turn = std::clamp(error, -maxTurn, maxTurn);
        heading_ = WrapAngle(heading_ + turn);
        // Full speed when facing the path, none while facing away from it.
        const float along = std::max(0.0f, std::cos(error - turn));
        // The speed follows the angle left after this frame's turn. At 6 radians per second and
        // 0.02 s the turn is at most 0.12; an error of 1.12 leaves 1.0, whose cosine is about
        // 0.54, so a maximum speed of 5 gives a budget of about 0.054.
        float budget = maxSpeed * along * deltaTime;
        // Distance left over at a waypoint is spent on the next leg. With a budget of 0.10 and a
        // point 0.04 away, the unit lands on the point and goes 0.06 further, so it neither cuts
        // the corner nor pauses there.
        while (budget > 0 && next_ < waypoints_.size()) {
            const engine::Vector3& point = waypoints_[next_];
            const float distance = flatDistance(position, point);
            if (distance <= budget) {
                position.x = point.x;
                position.z = point.z;
                budget -= distance;
                moved += distance;
                ++next_;
            } else {
                // Here distance is greater than a positive budget, so the division cannot be by
                // zero.
                const float t = budget / distance;
                position.x += (point.x - position.x) * t;
                position.z += (point.z - position.z) * t;
                moved += budget;
                budget = 0;
            }
        }
        if (moved > 0) {
            transform.SetPosition(position);
            // The body gets the same position, so that it and the transform do not disagree.
            if (engine::Rigidbody* body = body_.Get()) body->SetPosition(position);
        }
    }
    if (next_ < waypoints_.size()) {
        // The speed comes from the distance really covered; a frame of zero length reads as 0.
        SetSpeed(deltaTime > 0 ? moved / deltaTime : 0);
    } else {
        // Standing at the destination.
        SetSpeed(0);
        // Copied before the list is cleared. Arrival reports the path's last point, while the
        // failures in Plan report the point asked for.
        const engine::Vector3 reached = waypoints_.back();
        waypoints_.clear();
        next_ = 0;
        gridOwner_.Reset();
        Report(messages, NavigationEvent::DestinationReached, reached);
    }
}

}  // namespace tarnvale::nav
