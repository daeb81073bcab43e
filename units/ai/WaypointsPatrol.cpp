/*
 * Leads a unit along a route by choosing a point, putting it in memory and running a move node.
 * The move node's state drives the choice: a finished or unstarted leg asks NextPoint for a
 * target, a failed one gets a new target, and a running one is left alone. Progress is kept in
 * memory under NextPointKey, not in the node, so SelectWaypoint can set where the patrol begins.
 */
#include "units/ai/WaypointsPatrol.h"

#include <cmath>

#include "foundation/tools/Console.h"
#include "platform/engine/Random.h"
#include "units/ai/Mind.h"
#include "units/ai/MoveToPoint.h"
#include "units/ai/NodeData.h"
#include "units/ai/Route.h"

namespace tarnvale {

const MemoryKey& WaypointsPatrol::NextPointKey() {
    // A local static is built at the first call, so the key does not depend on the order in which
    // globals are initialized.
    static const MemoryKey key(kNextPointKey);
    return key;
}

void WaypointsPatrol::StartAction(Mind& mind) {
    if (!route_) route_ = mind.Memory()->GetItem<Route*>(routeName_);
    Node::StartAction(mind);
}

bool WaypointsPatrol::NextPoint(Mind& mind, int index, engine::Vector3& point) {
    if (!route_ || route_->GetCount() == 0) {
        // Once per node: a unit without a route would report it every frame.
        if (!reportedNoRoute_) Console::Log("route == null");
        reportedNoRoute_ = true;
        point = mind.Body().Position();
        return false;
    }
    const int count = route_->GetCount();
    int chosen = index;
    switch (mode_) {
        case PatrolMode::Once:
            // With four points, index 3 is still walked to and stores 4; the next call sees 4 and
            // ends the patrol.
            if (index >= count) {
                point = route_->GetPoint(count - 1);
                return false;
            }
            break;
        // Adding count keeps negative indexes in range: with four points, 4 becomes 0 and -1
        // becomes 3.
        case PatrolMode::Loop: chosen = ((index % count) + count) % count; break;
        case PatrolMode::PinPong:
            chosen = static_cast<int>(engine::PingPong(static_cast<float>(index), static_cast<float>(count)));
            break;
        case PatrolMode::Random: chosen = engine::Random::Range(0, count); break;
        default: break;
    }
    point = route_->GetPoint(chosen);
    mind.Memory()->SetItem(NextPointKey(), chosen + 1);
    return true;
}

NodeActionResult WaypointsPatrol::In(Mind& mind) {
    FSMmemory& memory = *mind.Memory();
    // Without a move node the leg reads as None, so each tick picks a point anew.
    const NodeActionResult leg = move_ ? move_->State() : NodeActionResult::None;
    if (leg == NodeActionResult::None || leg == NodeActionResult::Success) {
        engine::Vector3 point{0, 0, 0};
        if (NextPoint(mind, memory.GetItem<std::int32_t>(NextPointKey()), point)) {
            // The target is written once per leg, because GetPoint may give a different spot
            // around the point at each call.
            memory.SetItem(variableName_, point);
            state_ = NodeActionResult::Running;
        } else {
            state_ = NodeActionResult::Success;
        }
    } else if (leg == NodeActionResult::Failure) {
        // The stored index already points past the leg that failed.
        if (route_) memory.SetItem(variableName_, route_->GetPoint(memory.GetItem<std::int32_t>(NextPointKey())));
        state_ = NodeActionResult::Running;
    }
    // Running the move node after the target is written lets it use the new point in this same
    // tick.
    if (move_) Node::RunNode(*move_, mind);
    return state_;
}

Node::NodePtr WaypointsPatrol::Clone() const {
    auto copy = CloneAs<WaypointsPatrol>();
    copy->routeName_ = routeName_;
    copy->variableName_ = variableName_;
    copy->mode_ = mode_;
    // The cast gives null when the copy has no such node or the node is of another kind.
    if (move_) copy->move_ = dynamic_cast<MoveToPoint*>(copy->FindNodeById(move_->StoredId()));
    return copy;
}

void WaypointsPatrol::WriteOwnKeys(nlohmann::ordered_json& object) const {
    object["routeName"] = routeName_.Text();
    object["variableName"] = variableName_.Text();
    object["mode"] = static_cast<std::int32_t>(mode_);
    if (move_) object["moveNode"] = move_->StoredId();
}

// The move node is stored as an id and is not linked here, so move_ is still null on return.
Node::NodePtr WaypointsPatrol::Deserialize(const NodeData& data) {
    auto node = std::make_shared<WaypointsPatrol>();
    node->ReadFrame(data);
    node->routeName_ = data.Key("routeName");
    node->variableName_ = data.Key("variableName");
    node->mode_ = static_cast<PatrolMode>(data.Int("mode", static_cast<int>(PatrolMode::Once), 0, 3));
    return node;
}

}  // namespace tarnvale
